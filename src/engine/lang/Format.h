#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/lang/FormatArg.h"

namespace engine {

/// Composite formatting as the original's String.Format: items "{index[,alignment][:format]}", with
/// "{{" and "}}" for braces. A bad pattern (unbalanced brace, index past the arguments, a format the
/// argument does not understand) logs a warning and returns the pattern unchanged.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Composite formatting with the arguments passed directly: Format("{0} of {1:N0}", done, total).
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

}  // namespace engine
