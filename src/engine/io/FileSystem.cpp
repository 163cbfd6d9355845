/*
 * Wraps file and folder access so that failures come back as return values, with no exceptions
 * from the file system calls. Replacing a file goes through a temporary neighbour that is synced
 * and then renamed over the target, so a reader finds either the old contents or the new. Damaged
 * files can be moved or copied to a free name beside the original. Folder listings come back
 * sorted.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

// Reads in blocks until nothing more comes, so the size need not be known beforehand. An empty
// file gives an empty vector, while nullopt means it could not be opened or read.
std::optional<std::vector<uint8_t>> FileSystem::ReadBytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    std::vector<uint8_t> data;
    uint8_t buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before the file is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return data;
}

std::optional<std::string> FileSystem::ReadText(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {

// write may take fewer bytes than asked, so the loop goes on from where it stopped: if 6 of 10
// bytes are taken, the next call offers the last 4. On false, errno holds the cause.
bool WriteAll(int fd, std::string_view contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The folder part of a path, written into `out` (as the parent path would give it); false when it
// does not fit. Built in place: a save in the middle of a run asks for no memory.
bool FolderOf(const std::string& path, char (&out)[PATH_MAX]) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        out[0] = '\0';
        return true;
    }
    // "/a.txt" keeps its slash and gives "/", while "saves/a.txt" gives "saves". The length must
    // stay below the buffer size to leave room for the terminating zero.
    const size_t length = slash == 0 ? 1 : slash;
    if (length >= sizeof out) return false;
    std::memcpy(out, path.data(), length);
    out[length] = '\0';
    return true;
}

// A rename changes the folder's own data, so the folder is synced too, to make the new name last
// through a power loss. Failures are ignored, as the file is already in place by then.
void SyncFolderOf(const std::string& path) {
    char parent[PATH_MAX];
    if (!FolderOf(path, parent)) return;
    const int dfd = ::open(parent[0] == '\0' ? "." : parent, O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool FileSystem::WriteAtomic(const std::string& path, std::string_view contents) {
    std::string error;
    if (WriteAtomic(path, contents, error)) return true;
    Debug::LogError(error);
    return false;
}

// Writes path + ".tmp", syncs it, then renames it over the target. Until the rename the old file
// is untouched, and a failure removes the temporary file. `error` is set only when the result is
// false.
bool FileSystem::WriteAtomic(const std::string& path, std::string_view contents, std::string& error) {
    char parent[PATH_MAX];
    char temp[PATH_MAX];
    constexpr std::string_view kTempSuffix = ".tmp";
    if (!FolderOf(path, parent) || path.size() + kTempSuffix.size() >= sizeof temp) {
        error = "Cannot write " + path + ": " + std::strerror(ENAMETOOLONG);
        return false;
    }
    // The usual case, a folder that exists, costs only a stat; create_directories, which builds
    // path objects, runs only when it is missing. Its error is not examined because the open below
    // then fails and reports the cause.
    struct stat folder {};
    if (parent[0] != '\0' && (::stat(parent, &folder) != 0 || !S_ISDIR(folder.st_mode))) {
        std::error_code ec;
        fs::create_directories(parent, ec);
    }
    // The temporary file sits in the target's folder, since rename cannot cross file systems.
    std::memcpy(temp, path.data(), path.size());
    std::memcpy(temp + path.size(), kTempSuffix.data(), kTempSuffix.size());
    temp[path.size() + kTempSuffix.size()] = '\0';
    const int fd = ::open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = "Cannot write " + std::string(temp) + ": " + std::strerror(errno);
        return false;
    }
    // Keeps the first failure's errno, which the later close could overwrite. The rename runs only
    // if write, sync and close all succeeded.
    int cause = 0;
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) cause = errno;
    if (::close(fd) != 0 && cause == 0) cause = errno;
    if (cause == 0 && ::rename(temp, path.c_str()) != 0) cause = errno;
    if (cause != 0) {
        error = "Cannot write " + path + ": " + std::strerror(cause);
        ::unlink(temp);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

// Truncates and rewrites the file itself, needing no second file; if writing stops part-way, the
// old contents are gone. Callers that must keep them use WriteAtomic.
bool FileSystem::WriteInPlace(const std::string& path, std::string_view contents) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileSystem::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// create_directories returns false when the folder already exists, so success is judged by whether
// a folder is there afterwards.
bool FileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

// False also when there was nothing to remove, whereas RemoveAll counts a missing path as success.
bool FileSystem::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool FileSystem::RemoveAll(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec;
}

// On POSIX systems, an existing file at `to` is replaced.
bool FileSystem::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

namespace {

// Finds the first free name: for "a.sav" it tries "a.sav.damaged", then "a.sav.damaged.1", then
// "a.sav.damaged.2". Earlier kept files are thus not overwritten.
std::string AsideName(const std::string& path) {
    std::string target = path + ".damaged";
    for (int i = 1; FileSystem::Exists(target); ++i)
        target = path + ".damaged." + std::to_string(i);
    return target;
}

}  // namespace

// Moves the file, so `path` no longer exists afterwards. An empty result means the move failed.
std::string FileSystem::KeepAside(const std::string& path) {
    const std::string target = AsideName(path);
    if (!Rename(path, target)) return std::string();
    return target;
}

// Leaves the original in place and returns the new name, or an empty string on failure. After a
// successful link both names share the same bytes: WriteAtomic on `path` leaves the kept one alone
// because it swaps in a new file, while WriteInPlace would change both.
std::string FileSystem::KeepCopyAside(const std::string& path) {
    const std::string target = AsideName(path);
    // A second name for the same file costs no space, so it works on a full disk too.
    if (::link(path.c_str(), target.c_str()) == 0) {
        SyncFolderOf(target);
        return target;
    }
    // Where linking fails, for instance on a file system without hard links, a real copy is made.
    const std::optional<std::vector<uint8_t>> bytes = ReadBytes(path);
    std::string error;
    if (!bytes ||
        !WriteAtomic(target, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                     error))
        return std::string();
    return target;
}

// Drops the error, so an unreadable folder looks like an empty one; TryList tells them apart.
std::vector<std::string> FileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::string error;
    TryList(folder, names, error);
    return names;
}

// Replaces `names` with bare file names. If reading breaks off part-way, the result is false but
// the names found so far remain.
bool FileSystem::TryList(const std::string& folder, std::vector<std::string>& names, std::string& error) {
    names.clear();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Folder iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

// Puts exactly one slash at the seam: "a/" and "/b" give "a/b". An empty `a` returns `b`
// unchanged, leading slash included, and an empty `b` gives "a/".
std::string FileSystem::Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    while (!b.empty() && b.front() == '/')
        b.remove_prefix(1);
    out += b;
    return out;
}

// Returns -1 on failure, so 0 always means an empty file.
int64_t FileSystem::Size(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

}  // namespace engine
