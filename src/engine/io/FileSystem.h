#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Small file helpers shared by the engine and the game. None of them throws.
class FileSystem {
public:
    /// Reads a whole file as bytes; nullopt when it cannot be read.
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    /// Reads a whole file as text; nullopt when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);
    /// Writes a file so that a crash at any point leaves either the old or the new contents: a temp
    /// file beside it is written, flushed to disk and renamed over the target. Creates folders.
    static bool WriteAtomic(const std::string& path, std::string_view contents);
    /// WriteAtomic that says why it failed in `error` instead of logging it, for callers that retry.
    static bool WriteAtomic(const std::string& path, std::string_view contents, std::string& error);
    /// Writes in place (no temp file), flushing to disk; for formats with their own redundancy.
    static bool WriteInPlace(const std::string& path, std::string_view contents);
    /// Whether a file or folder exists.
    static bool Exists(const std::string& path);
    /// Whether a folder exists.
    static bool IsDirectory(const std::string& path);
    /// Creates a folder and its parents.
    static bool CreateDirectories(const std::string& path);
    /// Deletes a file (or an empty folder).
    static bool Remove(const std::string& path);
    /// Deletes a folder and everything in it.
    static bool RemoveAll(const std::string& path);
    /// Renames a file.
    static bool Rename(const std::string& from, const std::string& to);
    /// Moves a damaged file aside as "<path>.damaged", "<path>.damaged.1", ... and returns the new path.
    static std::string KeepAside(const std::string& path);
    /// Keeps a copy of a file under the same names as KeepAside, leaving the file where it is; returns
    /// the copy's path, or empty when none could be made.
    static std::string KeepCopyAside(const std::string& path);
    /// The names of the entries of a folder, sorted (none when it cannot be listed).
    static std::vector<std::string> List(const std::string& folder);
    /// The names of the entries of a folder, sorted; false, with the reason ("Permission denied") in
    /// `error`, when the folder cannot be listed (absent, not a folder, no access).
    static bool TryList(const std::string& folder, std::vector<std::string>& names, std::string& error);
    /// Joins two path parts with one slash.
    static std::string Join(std::string_view a, std::string_view b);
    /// The size of a file, or -1.
    static int64_t Size(const std::string& path);
};

}  // namespace engine
