#pragma once

#include <utility>

#include "core/store/FileError.h"

namespace Brantle::Common {

/// A value read by the file store, or the reason it could not be read.
template <class T>
struct FileResult {
    /// The value (default-constructed when the read failed).
    T value{};
    /// Why the read failed; ok() on success.
    FileError error;

    /// Whether the read succeeded.
    bool ok() const { return error.ok(); }
    /// A successful result.
    static FileResult Success(T v) { return FileResult{std::move(v), FileError()}; }
    /// A failed result.
    static FileResult Failure(FileError e) { return FileResult{T{}, std::move(e)}; }
};

}  // namespace Brantle::Common
