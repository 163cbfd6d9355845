/*
 * Formats a FileError as text, adding the parameter's name when one is set.
 */
#include "core/store/FileError.h"

namespace Brantle::Common {

std::string FileError::ToString() const {
    if (ok()) return "no error";
    if (paramName.empty()) return message;
    return message + " (parameter '" + paramName + "')";
}

}  // namespace Brantle::Common
