#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Reads a UTF-8 text buffer line by line, as key = value pairs, or as CSV records. The localisation
/// table and the enum-keyed string tables share its CSV rules:
/// - cells are separated by ","; a cell that begins with a double quote runs to the closing quote
///   and may hold commas and line breaks, and a doubled quote inside it stands for one;
/// - the two characters backslash and n stand for a line break anywhere;
/// - a line ends at CR or at LF, and bytes below 32 before a record are skipped, so empty lines and
///   the LF of a CR LF pair never make records.
class ByteReader {
public:
    /// A reader over `bytes` (a leading UTF-8 byte-order mark is dropped).
    explicit ByteReader(std::vector<uint8_t> bytes);
    /// A reader over the bytes of `text`.
    explicit ByteReader(std::string_view text);
    /// A reader over a whole file, or nullopt when it does not read.
    static std::optional<ByteReader> Open(const std::string& path);

    /// Whether bytes remain.
    bool canRead() const { return mOffset < mBuffer.size(); }
    /// The next line (without its line end), skipping empty lines first; nullopt at the end.
    std::optional<std::string> ReadLine() { return ReadLine(true); }
    /// The next line; with `skipEmptyLines` the bytes below 32 before it are skipped first.
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    /// The key = value lines that remain: lines beginning with "//" are skipped, a line is split at
    /// its first "=" into two non-empty trimmed parts, backslash-n in a value is a line break, and a
    /// later key replaces an earlier one.
    std::unordered_map<std::string, std::string> ReadDictionary();
    /// The cells of the next CSV record, or null at the end. The list is shared: the next call reuses
    /// it.
    const std::vector<std::string>* ReadCSV();

private:
    std::vector<uint8_t> mBuffer;
    size_t mOffset = 0;
    std::vector<std::string> mTemp;
};

namespace csv {

/// Reads one CSV record of `buffer` from `offset` into `cells` (cleared first) and moves `offset`
/// past it; false at the end. The rules are those of ByteReader.
bool ReadRecord(const std::vector<uint8_t>& buffer, size_t& offset, std::vector<std::string>& cells);
/// `text` with every backslash-n turned into a line break.
std::string UnescapeLineBreaks(std::string text);

}  // namespace csv
