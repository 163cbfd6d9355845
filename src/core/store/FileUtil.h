#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/collections/OrderedDictionary.h"
#include "core/store/FileResult.h"
#include "core/util/EnumLookup.h"
#include "engine/lang/BinaryReader.h"
#include "engine/lang/BinaryWriter.h"
#include "engine/lang/DateTime.h"

namespace Brantle::Common {

/// The slot file store: one byte buffer kept on disk in rotating copies ("<path>.<slot>"), each
/// guarded by a SHA-1 digest over a secret text followed by the data; a load takes the newest copy
/// that verifies. Each copy is written to a temporary file and renamed into its slot, so a failed
/// write (a full disk, a crash) leaves every existing copy whole, and the rotation starts after the
/// newest copy that verifies. Also the binary records of enum-keyed tables and plain file helpers. Nothing
/// throws: failures come back as FileError values with the store's fixed messages.
class FileUtil {
public:
    /// Writes `data[offset, offset + length)` (length -1: to the end) as redundancy + 1 copies in the
    /// slots after the newest one that verifies (wrapping at `slots`), or as the plain file when neither
    /// redundancy nor slots are asked for; then the same for `alternatePath` when it is not empty.
    /// Fails only on bad arguments or when no copy could be written ("All attempts to write failed").
    static FileError Save(const std::string& path, std::span<const uint8_t> data, std::string_view secret,
                          int offset, int length, int redundancy, int slots,
                          const std::string& alternatePath = {}, int alternateRedundancy = 0,
                          int alternateSlots = 0);
    /// The data of the newest copy that verifies (of `path`, then of `alternatePath`, then of the plain
    /// files when only slots count). Fails with "File is corrupt along with all redundant files" when
    /// copies exist but none verifies, and with FileNotFound when there is no copy at all.
    static FileResult<std::vector<uint8_t>> Load(const std::string& path, std::string_view secret,
                                                 const std::string& alternatePath = {},
                                                 bool useLastModifiedPathIfNoSlots = false);
    /// The data of one copy if its digest verifies; nullopt for a missing, short, damaged or unreadable
    /// file.
    static std::optional<std::vector<uint8_t>> TryLoadFile(const std::string& path,
                                                           std::span<const uint8_t> secretBytes);
    /// What reading one copy found.
    enum class CopyState {
        Verified,    // read whole, and its digest holds
        Damaged,     // read, but short or failing its digest
        Unreadable,  // there, but it could not be opened or read (access, I/O): it may well be whole
        Missing      // not there (any more)
    };
    /// Reads one copy into `data` (verified copies only); `reason` says why it is not Verified.
    static CopyState ReadSlotFile(const std::string& path, std::span<const uint8_t> secretBytes,
                                  std::vector<uint8_t>& data, std::string& reason);
    /// Removes the temporary files that writes of `path`'s copies cut short left behind (a crash, a
    /// kill); no load ever reads them.
    static void RemoveLeftoverTemporaries(const std::string& path);
    /// The slot number of the newest copy of `path` (-1 for the plain file or when there is none).
    /// With fixTimestamps, copies dated in the future are first moved back so the newest stands one
    /// minute before now.
    static int GetMostRecentSlot(const std::string& path, bool fixTimestamps);
    /// The number after the last dot of a file name, or -1 when there is none.
    static int GetSlotForPath(std::string_view path);
    /// The existing copies of `path` (plain file unless slotsOnly, and slot files), newest first.
    /// Copies with equal times are ordered by rotation, the one written later first.
    static std::vector<std::string> GetFilesForPath(const std::string& path, bool slotsOnly);
    /// True when both are absent, or both present with the same bytes.
    static bool ArraysAreEqual(const std::optional<std::vector<uint8_t>>& a,
                               const std::optional<std::vector<uint8_t>>& b);

    /// Writes an enum-to-text table: count, then (member name, text) pairs in table order. A key
    /// without a declared name fails with "Key is not enum constant"; what was written stays written.
    template <class Map>
    static FileError WriteEnumStringDictionary(engine::BinaryWriter& writer, const Map& dict);
    /// Reads an enum-to-text table; pairs whose name the enum does not declare are dropped.
    template <engine::EnumNames E, class Map = OrderedDictionary<E, std::string>>
    static FileResult<Map> ReadEnumStringDictionary(engine::BinaryReader& reader);
    /// Writes an enum-to-integer table: count, then (member name, Int32) pairs in table order.
    template <class Map>
    static FileError WriteEnumToIntOfDict(engine::BinaryWriter& writer, const Map& dict);
    /// Reads an enum-to-integer table (names matched without regard to case); a name that is not a
    /// member fails the whole read.
    template <engine::EnumNames E, class Map = OrderedDictionary<E, int>>
    static FileResult<Map> ReadEnumFromIntOfDict(engine::BinaryReader& reader);
    /// Writes a text-to-text table: count, then (key, value) pairs.
    template <class Map>
    static FileError WriteStringStringDictionary(engine::BinaryWriter& writer, const Map& dict);
    /// Reads a text-to-text table; a later duplicate key replaces an earlier one.
    template <class Map = OrderedDictionary<std::string, std::string>>
    static FileResult<Map> ReadStringStringDictionary(engine::BinaryReader& reader);

    /// Creates or truncates `filename` and writes all of `bytes`.
    static FileError WriteAllBytes(const std::string& filename, std::span<const uint8_t> bytes);
    /// Reads a whole file into a buffer of the file's length.
    static FileResult<std::vector<uint8_t>> ReadAllBytes(const std::string& filename);
    /// Reads until `buffer` is full; a read that gives no bytes before that is an end-of-stream error.
    static FileError ReadFully(std::istream& stream, std::span<uint8_t> buffer);
    /// The last-write time of a file in UTC (MinValue when it does not exist).
    static engine::DateTime GetLastWriteTimeUtc(const std::string& fileInfo);
    /// Sets the last-write time of a file, given in UTC; false when it cannot be set.
    static bool SetLastWriteTimeUtc(const std::string& fileInfo, engine::DateTime time);

private:
    static FileError EndOfRecord();
    static FileError NegativeCount();
};

template <class Map>
FileError FileUtil::WriteEnumStringDictionary(engine::BinaryWriter& writer, const Map& dict) {
    writer.WriteInt32(static_cast<int32_t>(dict.size()));
    for (const auto& [key, value] : dict) {
        const char* name = EnumLookup::DeclaredName(key);
        if (name == nullptr) return FileError(FileError::Kind::IO, "Key is not enum constant");
        writer.WriteString(name);
        writer.WriteString(value);
    }
    return FileError();
}

template <engine::EnumNames E, class Map>
FileResult<Map> FileUtil::ReadEnumStringDictionary(engine::BinaryReader& reader) {
    const int32_t count = reader.ReadInt32();
    if (reader.Failed()) return FileResult<Map>::Failure(EndOfRecord());
    if (count < 0) return FileResult<Map>::Failure(NegativeCount());
    Map dict;
    // A damaged count cannot make this loop long: every pair consumes bytes, and the reader fails
    // at the end of the buffer.
    for (int32_t i = 0; i < count; ++i) {
        std::string name = reader.ReadString();
        std::string value = reader.ReadString();
        if (reader.Failed()) return FileResult<Map>::Failure(EndOfRecord());
        E key{};
        if (EnumLookup::FindByName(name, key)) dict[key] = std::move(value);
    }
    return FileResult<Map>::Success(std::move(dict));
}

template <class Map>
FileError FileUtil::WriteEnumToIntOfDict(engine::BinaryWriter& writer, const Map& dict) {
    writer.WriteInt32(static_cast<int32_t>(dict.size()));
    for (const auto& [key, value] : dict) {
        const char* name = EnumLookup::DeclaredName(key);
        if (name == nullptr) return FileError(FileError::Kind::IO, "Key is not enum constant");
        writer.WriteString(name);
        writer.WriteInt32(static_cast<int32_t>(value));
    }
    return FileError();
}

template <engine::EnumNames E, class Map>
FileResult<Map> FileUtil::ReadEnumFromIntOfDict(engine::BinaryReader& reader) {
    const int32_t count = reader.ReadInt32();
    if (reader.Failed()) return FileResult<Map>::Failure(EndOfRecord());
    if (count < 0) return FileResult<Map>::Failure(NegativeCount());
    Map dict;
    for (int32_t i = 0; i < count; ++i) {
        std::string name = reader.ReadString();
        const int32_t value = reader.ReadInt32();
        if (reader.Failed()) return FileResult<Map>::Failure(EndOfRecord());
        E key{};
        if (!EnumLookup::FindByNameIgnoringCase(name, key)) {
            return FileResult<Map>::Failure(
                FileError(FileError::Kind::Argument, "Requested value '" + name + "' was not found."));
        }
        dict[key] = value;
    }
    return FileResult<Map>::Success(std::move(dict));
}

template <class Map>
FileError FileUtil::WriteStringStringDictionary(engine::BinaryWriter& writer, const Map& dict) {
    writer.WriteInt32(static_cast<int32_t>(dict.size()));
    for (const auto& [key, value] : dict) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
    return FileError();
}

template <class Map>
FileResult<Map> FileUtil::ReadStringStringDictionary(engine::BinaryReader& reader) {
    const int32_t count = reader.ReadInt32();
    if (reader.Failed()) return FileResult<Map>::Failure(EndOfRecord());
    if (count < 0) return FileResult<Map>::Failure(NegativeCount());
    Map dict;
    for (int32_t i = 0; i < count; ++i) {
        std::string key = reader.ReadString();
        std::string value = reader.ReadString();
        if (reader.Failed()) return FileResult<Map>::Failure(EndOfRecord());
        dict[std::move(key)] = std::move(value);
    }
    return FileResult<Map>::Success(std::move(dict));
}

}  // namespace Brantle::Common
