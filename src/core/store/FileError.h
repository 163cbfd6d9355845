#pragma once

#include <string>
#include <utility>

#include "engine/lang/EnumTable.h"

namespace Brantle::Common {

/// The failure of a file store operation: its kind, a fixed message and, for argument errors, the
/// parameter's name. A default FileError means success.
class FileError {
public:
    /// What kind of failure it is.
    enum class Kind {
        None = 0,
        ArgumentNull = 1,
        ArgumentOutOfRange = 2,
        Argument = 3,
        IO = 4,
        FileNotFound = 5,
        EndOfStream = 6
    };

    /// Success.
    FileError() = default;
    /// A failure of `kind` with `message` (and the parameter it concerns, if any).
    FileError(Kind kind, std::string message, std::string paramName = {})
        : kind(kind), message(std::move(message)), paramName(std::move(paramName)) {}

    /// Whether the operation succeeded.
    bool ok() const { return kind == Kind::None; }
    /// The message with the parameter name, for log lines.
    std::string ToString() const;

    /// The kind of failure (None on success).
    Kind kind = Kind::None;
    /// The fixed message of the failure.
    std::string message;
    /// The parameter an argument error names ("data", "path", "offset", "length").
    std::string paramName;
};

}  // namespace Brantle::Common

/// Names of the failure kinds.
template <>
struct engine::EnumTable<Brantle::Common::FileError::Kind> {
    using K = Brantle::Common::FileError::Kind;
    /// Kind names.
    static constexpr std::pair<K, const char*> entries[] = {{K::None, "None"},
                                                            {K::ArgumentNull, "ArgumentNull"},
                                                            {K::ArgumentOutOfRange, "ArgumentOutOfRange"},
                                                            {K::Argument, "Argument"},
                                                            {K::IO, "IO"},
                                                            {K::FileNotFound, "FileNotFound"},
                                                            {K::EndOfStream, "EndOfStream"}};
};
