/*
 * Saves a byte buffer as one or more digest-guarded files and finds the newest one that still
 * verifies. No rotation state is held in memory: file names carry the slot numbers and last-write
 * times carry the age, so a save works out where to continue by listing the folder and checking
 * the copies. Save and Load both rest on GetFilesForPath for the newest-first order and on
 * ReadSlotFile, which parses the layout that Save builds. A change to that layout or to the
 * digest's input must therefore be made on both sides, and it makes existing files fail their
 * check.
 */
#include "core/store/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <set>

#include "core/store/CheckEncoding.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/Parse.h"

namespace Brantle::Common {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAllWritesFailed = "All attempts to write failed";
constexpr const char* kAllCorrupt = "File is corrupt along with all redundant files";
// Ticks (100 ns) from 0001-01-01 to the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// A bare file name has no parent, so "." stands in for it and the directory calls get a folder
// they can list.
std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string NameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts to unsigned char matter: std::tolower is undefined for negative values, which
        // a plain char can hold for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The secret comes first, then the data, with no separator. Save and ReadSlotFile both build their
// digest here, so the order must stay as it is for existing copies to verify.
std::vector<uint8_t> Digest(std::span<const uint8_t> secretBytes, std::span<const uint8_t> data) {
    std::vector<uint8_t> buffer;
    buffer.reserve(secretBytes.size() + data.size());
    buffer.insert(buffer.end(), secretBytes.begin(), secretBytes.end());
    buffer.insert(buffer.end(), data.begin(), data.end());
    return CheckEncoding::ComputeSHA1(buffer);
}

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// One file found on disk, with what is needed to order it by age. A slot of -1 marks the plain
// file, and ticks use the DateTime scale, so a larger value is newer.
struct Copy {
    std::string path;
    int64_t ticks;
    int slot;
};

// Copies written within one tick of a coarse file clock tie. The ones a save wrote form a run of
// consecutive slots that may wrap to 0 ({3, 4, 0, 1}); the run's last slot was written last. Slots
// are ranked from the latest; the plain file (not in rotation) ranks after them.
void OrderTiedCopies(std::vector<Copy>& tied) {
    // The set sorts the slots, which the search for a gap relies on, and leaves out the plain
    // file's -1.
    std::set<int> slots;
    for (const Copy& c : tied)
        if (c.slot >= 0) slots.insert(c.slot);
    std::vector<int> order(slots.begin(), slots.end());  // ascending
    size_t wrapEnd = order.size();                       // ascending order: no wrap
    // A wrap can only have happened if slot 0 is among the tied copies. For {0, 1, 3, 4} the gap
    // lies between 1 and 3, so wrapEnd becomes 2 and the order, latest first, is 1, 0, 4, 3. For
    // {1, 2, 3} wrapEnd stays 3 and the order is 3, 2, 1.
    if (!order.empty() && order.front() == 0) {
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            if (order[i + 1] - order[i] > 1) {
                wrapEnd = i + 1;  // 0..order[i] were written after the slots above the gap
                break;
            }
        }
    }
    // Latest first: the wrapped low slots descending, then the high slots descending.
    std::vector<int> latestFirst;
    // The test runs before the decrement, so the unsigned index visits 0 and then stops instead of
    // wrapping round.
    for (size_t i = wrapEnd; i-- > 0;)
        latestFirst.push_back(order[i]);
    for (size_t i = order.size(); i-- > wrapEnd;)
        latestFirst.push_back(order[i]);
    // A lower rank means written later. The plain file gets the size of the list, one past the
    // last slot's rank, which puts it behind the slots.
    auto rank = [&](const Copy& c) {
        if (c.slot < 0) return static_cast<int>(latestFirst.size());
        return static_cast<int>(std::find(latestFirst.begin(), latestFirst.end(), c.slot) -
                                latestFirst.begin());
    };
    std::stable_sort(tied.begin(), tied.end(), [&](const Copy& a, const Copy& b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        // Equal ranks fall back to the path, so the result does not depend on the order in which
        // the folder was listed.
        return a.path < b.path;
    });
}

// The slot of the newest copy that verifies, after copies dated in the future are moved back; -1
// when none does. A copy that a failed or cut-short write left behind never steers the rotation,
// so the next save cannot land on the newest good copy.
int MostRecentGoodSlot(const std::string& path, std::span<const uint8_t> secretBytes) {
    FileUtil::GetMostRecentSlot(path, true);  // for its moving back of copies dated in the future
    // The plain file is included. If it is the newest copy that verifies, the result is -1 and the
    // rotation starts at slot 0. The walk stops at the first copy that verifies, so older ones are
    // not read.
    for (const std::string& file : FileUtil::GetFilesForPath(path, false)) {
        if (FileUtil::TryLoadFile(file, secretBytes)) return FileUtil::GetSlotForPath(file);
    }
    return -1;
}

// Picks the files one save writes. With redundancy 1, slots 5 and the newest good copy in slot 4,
// the targets are "<path>.0" and "<path>.1". The plain file is chosen only when redundancy is not
// positive and slots is below 1.
std::vector<std::string> TargetsFor(const std::string& path, int redundancy, int slots,
                                    std::span<const uint8_t> secretBytes) {
    std::vector<std::string> targets;
    if (redundancy <= 0 && slots < 1) {
        targets.push_back(path);
        return targets;
    }
    int slot = MostRecentGoodSlot(path, secretBytes);
    for (int i = 0; i < redundancy + 1; ++i) {
        // Also brings a slot beyond the current limit back into range: a copy in slot 7 with slots
        // 5 is followed by slot 0.
        slot = slot + 1 < slots ? slot + 1 : 0;
        targets.push_back(path + "." + std::to_string(slot));
    }
    return targets;
}

// Writes the lowest byte first whatever the machine's byte order, as ReadInt32 expects: 20 becomes
// the bytes 20, 0, 0, 0. Shifting the unsigned form keeps the sign bit out of the arithmetic.
void AppendInt32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// Leaves `value` untouched when fewer than four bytes are left. The bytes are widened to unsigned
// before the shift, because shifting a large top byte by 24 as a signed int could run into the
// sign bit.
bool ReadInt32(std::FILE* f, int32_t& value) {
    uint8_t b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                 static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    return true;
}

// Reads up to `count` bytes, never more than the file still holds: a damaged length field cannot
// make the reader allocate more than the file's size.
std::vector<uint8_t> ReadUpTo(std::FILE* f, int64_t count, int64_t& remaining) {
    // A count of 1,000,000 with 50 bytes remaining reads 50. The lower bound of 0 covers
    // `remaining` going negative, which can happen if the file grows after its size was taken.
    const int64_t take = std::max<int64_t>(0, std::min(count, remaining));
    std::vector<uint8_t> bytes(static_cast<size_t>(take));
    const size_t got = take > 0 ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
    // Trimmed to what arrived, so a short read shows up as missing bytes and not as trailing
    // zeros.
    bytes.resize(got);
    remaining -= static_cast<int64_t>(got);
    return bytes;
}

}  // namespace

FileError FileUtil::Save(const std::string& path, std::span<const uint8_t> data, std::string_view secret,
                         int offset, int length, int redundancy, int slots, const std::string& alternatePath,
                         int alternateRedundancy, int alternateSlots) {
    // A span always holds a buffer (possibly empty), so the "data" argument cannot be absent.
    if (path.empty()) return FileError(FileError::Kind::ArgumentNull, "Value cannot be null.", "path");
    // This needs its own check, since the one on the length would miss it: offset -1 with length
    // -1 and 10 bytes gives count 11, and offset + count is 10, which looks in range.
    if (offset < 0) {
        return FileError(FileError::Kind::ArgumentOutOfRange, "Offset must not be negative.", "offset");
    }
    const int64_t size = static_cast<int64_t>(data.size());
    // Computed in 64 bits so that offset + count cannot overflow. With 10 bytes and offset 4,
    // length -1 gives 6; offset 12 gives -2, which is refused below, as is a length under -1.
    const int64_t count = length == -1 ? size - offset : length;
    if (count < 0 || offset + count > size) {
        return FileError(FileError::Kind::ArgumentOutOfRange, "Length is outside the buffer.", "length");
    }
    const std::span<const uint8_t> range =
        data.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
    const std::vector<uint8_t> digest = Digest(BytesOf(secret), range);

    // Both lists of targets are settled before the first write, so the copies written by this save
    // cannot shift the rotation it is following.
    std::vector<std::string> targets = TargetsFor(path, redundancy, slots, BytesOf(secret));
    if (!alternatePath.empty()) {
        for (std::string& t : TargetsFor(alternatePath, alternateRedundancy, alternateSlots, BytesOf(secret)))
            targets.push_back(std::move(t));
    }
    // Reached when a negative redundancy is combined with at least one slot: redundancy + 1 is
    // then 0 or less, so the loop in TargetsFor adds nothing.
    if (targets.empty()) return FileError(FileError::Kind::IO, kAllWritesFailed);

    std::string contents;
    // The 8 stands for the two 4-byte length fields. The layout is digest length, digest, data
    // length, data, so 100 bytes of data with a 20-byte SHA-1 digest make a file of 128 bytes. The
    // digest covers the secret and the data but not the length fields.
    contents.reserve(8 + digest.size() + range.size());
    AppendInt32(contents, static_cast<int32_t>(digest.size()));
    contents.append(digest.begin(), digest.end());
    AppendInt32(contents, static_cast<int32_t>(range.size()));
    contents.append(range.begin(), range.end());

    // One written copy is enough for success. A caller that gets no error may still have fewer
    // copies than it asked for, and only the log tells which ones failed.
    int written = 0;
    for (const std::string& target : targets) {
        // Through a temporary file renamed into the slot: a write that fails (a full disk) or is cut
        // short leaves the copy it would replace whole.
        if (engine::FileSystem::WriteAtomic(target, contents)) {
            ++written;
        } else {
            engine::Debug::LogWarning("Cannot write save copy " + target);
        }
    }
    if (written == 0) return FileError(FileError::Kind::IO, kAllWritesFailed);
    return FileError();
}

FileResult<std::vector<uint8_t>> FileUtil::Load(const std::string& path, std::string_view secret,
                                                const std::string& alternatePath,
                                                bool useLastModifiedPathIfNoSlots) {
    using Result = FileResult<std::vector<uint8_t>>;
    if (path.empty())
        return Result::Failure(FileError(FileError::Kind::ArgumentNull, "Value cannot be null.", "path"));
    const std::span<const uint8_t> secretBytes = BytesOf(secret);
    // The flag has an effect only together with an alternate path; without one, plain files are
    // listed along with the slots as usual.
    const bool slotsOnly = !alternatePath.empty() && useLastModifiedPathIfNoSlots;

    // Separates the two failures at the end: copies that did not verify, or no copy to try.
    bool sawCandidate = false;
    auto tryAll = [&](const std::vector<std::string>& files) -> std::optional<std::vector<uint8_t>> {
        for (const std::string& file : files) {
            sawCandidate = true;
            if (auto bytes = TryLoadFile(file, secretBytes)) return bytes;
            engine::Debug::LogWarning("Save copy " + file + " does not verify; trying an older copy");
        }
        return std::nullopt;
    };

    // The copies of `path` are all tried before those of `alternatePath`, so an older good copy of
    // the first wins over a newer one of the second.
    if (auto bytes = tryAll(GetFilesForPath(path, slotsOnly))) return Result::Success(std::move(*bytes));
    if (!alternatePath.empty()) {
        if (auto bytes = tryAll(GetFilesForPath(alternatePath, slotsOnly)))
            return Result::Success(std::move(*bytes));
    }
    // The plain files were left out of the listings above and get their turn only now, after the
    // slot copies of both paths have failed.
    if (slotsOnly) {
        std::vector<Copy> plain;
        for (const std::string& p : {path, alternatePath}) {
            if (engine::FileSystem::Exists(p) && !engine::FileSystem::IsDirectory(p))
                plain.push_back({p, GetLastWriteTimeUtc(p).Ticks(), -1});
        }
        // The stable sort keeps `path` ahead of `alternatePath` when their times are equal.
        std::stable_sort(plain.begin(), plain.end(),
                         [](const Copy& a, const Copy& b) { return a.ticks > b.ticks; });
        for (const Copy& c : plain) {
            if (auto bytes = TryLoadFile(c.path, secretBytes)) return Result::Success(std::move(*bytes));
            engine::Debug::LogWarning("Save copy " + c.path + " does not verify");
        }
        if (!plain.empty()) return Result::Failure(FileError(FileError::Kind::IO, kAllCorrupt));
    }
    if (sawCandidate) return Result::Failure(FileError(FileError::Kind::IO, kAllCorrupt));
    return Result::Failure(FileError(FileError::Kind::FileNotFound, "Could not find file '" + path + "'."));
}

std::optional<std::vector<uint8_t>> FileUtil::TryLoadFile(const std::string& path,
                                                          std::span<const uint8_t> secretBytes) {
    std::vector<uint8_t> data;
    std::string reason;
    // The state and the reason are dropped here. A caller that must tell a missing or unreadable
    // copy from a damaged one has to use ReadSlotFile.
    if (ReadSlotFile(path, secretBytes, data, reason) != CopyState::Verified) return std::nullopt;
    return data;
}

FileUtil::CopyState FileUtil::ReadSlotFile(const std::string& path, std::span<const uint8_t> secretBytes,
                                           std::vector<uint8_t>& data, std::string& reason) {
    // Cleared up front, so that a return before any data is read does not leave the caller's
    // earlier contents in place.
    data.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        // errno is saved at once, because later library calls may overwrite it. Only ENOENT counts
        // as missing; a refused permission, for example, is reported as unreadable.
        const int cause = errno;
        reason = std::strerror(cause);
        return cause == ENOENT ? CopyState::Missing : CopyState::Unreadable;
    }
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        std::fclose(f);
        reason = ec.message();
        return CopyState::Unreadable;
    }
    // Counts down the bytes not yet read and caps what the two length fields can make ReadUpTo
    // allocate.
    int64_t remaining = static_cast<int64_t>(size);
    bool verified = false;
    int32_t digestLength = 0;
    int32_t dataLength = 0;
    // A negative length cannot come from Save and ends the parse with `verified` still false, so
    // the copy is reported as damaged.
    if (ReadInt32(f, digestLength) && digestLength >= 0) {
        remaining -= 4;
        const std::vector<uint8_t> stored = ReadUpTo(f, digestLength, remaining);
        if (ReadInt32(f, dataLength) && dataLength >= 0) {
            remaining -= 4;
            // A length beyond the end of the file reads only what is there, and bytes after the
            // stated length are ignored. The digest decides whether the data read is whole.
            data = ReadUpTo(f, dataLength, remaining);
            // A stored digest of another size, an empty one included, compares unequal, so its
            // length needs no separate check.
            verified = ArraysAreEqual(Digest(secretBytes, data), stored);
        }
    }
    // A read that fails says nothing about the bytes on disk: the copy may be whole.
    const bool failed = std::ferror(f) != 0;
    // Taken before fclose, which may change errno.
    const int cause = errno;
    std::fclose(f);
    // Tested before `verified`, so that an I/O error is not reported as damage. The partly read
    // data is dropped in both cases.
    if (failed) {
        data.clear();
        reason = std::strerror(cause);
        return CopyState::Unreadable;
    }
    if (!verified) {
        data.clear();
        reason = "it fails its integrity check";
        return CopyState::Damaged;
    }
    return CopyState::Verified;
}

// Must not run while a save of the same path is under way, because that save's temporary file has
// a name matched here.
void FileUtil::RemoveLeftoverTemporaries(const std::string& path) {
    const std::string base = NameOf(path);
    const bool hasFolder = fs::path(path).has_parent_path();
    for (const std::string& name : engine::FileSystem::List(FolderOf(path))) {
        // "<base>.tmp" and "<base>.<slot>.tmp": what a write cut short left instead of renaming.
        if (name.size() < base.size() + 4 || name.compare(0, base.size(), base) != 0) continue;
        if (name.compare(name.size() - 4, 4, ".tmp") != 0) continue;
        // The size test above keeps this subtraction from going below zero. For base "save.dat",
        // the name "save.dat.3.tmp" leaves ".3" and "save.dat.tmp" leaves an empty middle; both
        // are accepted. "save.dat2.tmp" leaves "2", which has no dot, and is skipped.
        const std::string middle = name.substr(base.size(), name.size() - 4 - base.size());
        int slot = -1;
        if (!middle.empty() &&
            !(middle[0] == '.' && engine::TryParseInt(middle.substr(1), slot) && slot >= 0))
            continue;
        const std::string full = hasFolder ? (fs::path(path).parent_path() / name).string() : name;
        std::error_code ec;
        // symlink_status does not follow links, so a symbolic link with a matching name is left
        // alone.
        if (!fs::is_regular_file(fs::symlink_status(full, ec))) continue;
        if (engine::FileSystem::Remove(full))
            engine::Debug::Log("Removed " + full + ", left by a save that did not finish");
    }
}

int FileUtil::GetMostRecentSlot(const std::string& path, bool fixTimestamps) {
    const std::vector<std::string> files = GetFilesForPath(path, false);
    if (files.empty()) return -1;
    if (fixTimestamps) {
        const engine::DateTime now = engine::Clock::UtcNow();
        // The list is newest first, so if this file is not in the future, none of the others is.
        const engine::DateTime newest = GetLastWriteTimeUtc(files.front());
        if (newest > now) {
            // A clock set back would leave the new copies older than these; move them all behind now.
            const engine::TimeSpan shift = (newest - now) + engine::TimeSpan::FromMinutes(1);
            // With now at 10:00 and copies at 10:05 and 10:02, the shift is 6 minutes and they
            // move to 9:59 and 9:56. Using one shift for all keeps their order, so `files` stays
            // valid for the return below.
            for (const std::string& file : files)
                SetLastWriteTimeUtc(file, GetLastWriteTimeUtc(file) - shift);
        }
    }
    return GetSlotForPath(files.front());
}

// The folder is cut off first so that a dot in a folder name is not taken for the slot's:
// "v1.2/save" gives -1, "save.dat.3" gives 3, and "save.dat" gives -1 because "dat" is not a
// number.
int FileUtil::GetSlotForPath(std::string_view path) {
    const std::string name = NameOf(path);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return -1;
    int slot = -1;
    if (!engine::TryParseInt(std::string_view(name).substr(dot + 1), slot)) return -1;
    return slot;
}

std::vector<std::string> FileUtil::GetFilesForPath(const std::string& path, bool slotsOnly) {
    const std::string folder = FolderOf(path);
    const std::string base = NameOf(path);
    // A folder that does not exist means no copies yet, which is not an error: a first save then
    // starts at slot 0.
    if (!engine::FileSystem::IsDirectory(folder)) return {};
    const std::string prefix = slotsOnly ? base + "." : base;
    const bool hasFolder = fs::path(path).has_parent_path();
    std::vector<Copy> copies;
    for (const std::string& name : engine::FileSystem::List(folder)) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // A path given without a folder yields bare names, so the results keep the form the caller
        // used.
        const std::string full = hasFolder ? (fs::path(path).parent_path() / name).string() : name;
        std::error_code ec;
        if (!fs::is_regular_file(full, ec)) continue;
        const int slot = GetSlotForPath(name);
        // For base "save", "save.2" passes by its slot and "save" by its name. "save.2.tmp" ends
        // in no number and is dropped, which keeps temporary files out of loads and rotation.
        if (!((!slotsOnly && EqualsIgnoringCase(name, base)) || slot >= 0)) continue;
        copies.push_back({full, GetLastWriteTimeUtc(full).Ticks(), slot});
    }
    // Brings equal times next to each other, which the grouping below depends on. The path only
    // makes this first order repeatable; OrderTiedCopies then decides within a tie.
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        if (a.ticks != b.ticks) return a.ticks > b.ticks;
        return a.path < b.path;
    });
    // Walks the runs of equal ticks and reorders each run of two or more in place. A run keeps its
    // size, so its neighbours are not disturbed.
    for (size_t start = 0; start < copies.size();) {
        size_t end = start + 1;
        while (end < copies.size() && copies[end].ticks == copies[start].ticks)
            ++end;
        if (end - start > 1) {
            std::vector<Copy> tied(copies.begin() + static_cast<std::ptrdiff_t>(start),
                                   copies.begin() + static_cast<std::ptrdiff_t>(end));
            OrderTiedCopies(tied);
            std::copy(tied.begin(), tied.end(), copies.begin() + static_cast<std::ptrdiff_t>(start));
        }
        start = end;
    }
    std::vector<std::string> out;
    out.reserve(copies.size());
    for (Copy& c : copies)
        out.push_back(std::move(c.path));
    return out;
}

bool FileUtil::ArraysAreEqual(const std::optional<std::vector<uint8_t>>& a,
                              const std::optional<std::vector<uint8_t>>& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    return *a == *b;
}

// Writes the bare bytes, without the length fields and digest of a save copy, so the result is
// meant for ReadAllBytes and not for Load.
FileError FileUtil::WriteAllBytes(const std::string& filename, std::span<const uint8_t> bytes) {
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::FileSystem::WriteInPlace(filename, contents)) {
        return FileError(FileError::Kind::IO, "Cannot write file '" + filename + "'.");
    }
    return FileError();
}

FileResult<std::vector<uint8_t>> FileUtil::ReadAllBytes(const std::string& filename) {
    using Result = FileResult<std::vector<uint8_t>>;
    std::ifstream in(filename, std::ios::binary);
    std::error_code ec;
    // On some platforms opening a directory as a stream succeeds, so it is ruled out explicitly.
    // Any failure to open is reported as FileNotFound, whatever its cause.
    if (!in || fs::is_directory(filename, ec)) {
        return Result::Failure(
            FileError(FileError::Kind::FileNotFound, "Could not find file '" + filename + "'."));
    }
    const auto size = fs::file_size(filename, ec);
    if (ec) return Result::Failure(FileError(FileError::Kind::IO, "Cannot read file '" + filename + "'."));
    std::vector<uint8_t> buffer(static_cast<size_t>(size));
    // The buffer has the size measured a moment earlier. If the file shrinks in between, this ends
    // in an EndOfStream error; bytes appended in between are not read.
    if (FileError error = ReadFully(in, buffer); !error.ok()) return Result::Failure(std::move(error));
    return Result::Success(std::move(buffer));
}

// An empty buffer succeeds without touching the stream. On failure, the bytes read so far stay in
// the buffer.
FileError FileUtil::ReadFully(std::istream& stream, std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        stream.read(reinterpret_cast<char*>(buffer.data() + done),
                    static_cast<std::streamsize>(buffer.size() - done));
        const std::streamsize got = stream.gcount();
        if (got <= 0)
            return FileError(FileError::Kind::EndOfStream, "Unable to read beyond the end of the stream.");
        done += static_cast<size_t>(got);
        // A short read sets the end and fail flags, which would block the next read. Clearing them
        // allows another try: if 6 of 10 bytes came, the loop asks for the other 4, and a read
        // that gives none ends it with the error.
        if (!stream) stream.clear();
    }
    return FileError();
}

engine::DateTime FileUtil::GetLastWriteTimeUtc(const std::string& fileInfo) {
    struct stat st {};
    // Any failure of stat gives MinValue, not just a missing file, so such a file sorts as the
    // oldest copy.
    if (::stat(fileInfo.c_str(), &st) != 0) return engine::DateTime::MinValue();
    // A second is 10,000,000 ticks and a tick is 100 ns, so 1 s and 250 ns after the epoch adds
    // 10,000,002; the remainder below one tick is cut off.
    const int64_t ticks = kUnixEpochTicks + static_cast<int64_t>(st.st_mtim.tv_sec) * 10'000'000 +
                          static_cast<int64_t>(st.st_mtim.tv_nsec) / 100;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

bool FileUtil::SetLastWriteTimeUtc(const std::string& fileInfo, engine::DateTime time) {
    const int64_t sinceEpoch = time.Ticks() - kUnixEpochTicks;
    int64_t seconds = sinceEpoch / 10'000'000;
    int64_t rest = sinceEpoch % 10'000'000;
    // Division rounds toward zero, but tv_nsec must not be negative. One tick before the epoch
    // gives seconds 0 and rest -1, which becomes seconds -1 and rest 9,999,999.
    if (rest < 0) {
        rest += 10'000'000;
        --seconds;
    }
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;  // access time unchanged
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>(rest * 100);
    // A relative path is resolved against the current directory, and the flags value 0 follows
    // symbolic links, as stat does in GetLastWriteTimeUtc.
    return ::utimensat(AT_FDCWD, fileInfo.c_str(), times, 0) == 0;
}

// The table readers in the header share this error for a record that ends too early; its kind and
// text match those of ReadFully.
FileError FileUtil::EndOfRecord() {
    return FileError(FileError::Kind::EndOfStream, "Unable to read beyond the end of the stream.");
}

// The table readers return this for a count below zero, before they read any pair.
FileError FileUtil::NegativeCount() {
    return FileError(FileError::Kind::ArgumentOutOfRange, "Non-negative number required.", "capacity");
}

}  // namespace Brantle::Common
