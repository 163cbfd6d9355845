/*
 * Reads lines, key=value tables and CSV records from a byte buffer held in memory. The
 * constructors drop a leading UTF-8 byte order mark, and Open loads the whole file before it
 * builds a reader. ReadLine, ReadDictionary and ReadCSV move the same offset, so each goes on
 * where the last one stopped. The cell splitting sits in csv::ReadRecord, which works on a buffer
 * and offset passed in by its caller.
 */
#include "core/text/ByteReader.h"

#include <fstream>
#include <iterator>

namespace {

std::vector<uint8_t> FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

// Left in place, the mark would become part of the first key or cell.
void DropByteOrderMark(std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes.erase(bytes.begin(), bytes.begin() + 3);
    }
}

bool IsLineEnd(uint8_t ch) {
    return ch == '\n' || ch == '\r';
}

std::string Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    // The cast to unsigned keeps UTF-8 bytes, which are negative where char is signed, from
    // counting as white space.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

namespace csv {

std::string UnescapeLineBreaks(std::string text) {
    size_t at = 0;
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        // Steps past the line break just put in, so the search goes on behind it.
        ++at;
    }
    return text;
}

bool ReadRecord(const std::vector<uint8_t>& buffer, size_t& offset, std::vector<std::string>& cells) {
    cells.clear();
    const size_t max = buffer.size();
    // Skips the line end on which the previous record stopped, and blank lines with it, so these
    // yield no records. Tabs at the start of a record go too.
    while (offset < max && buffer[offset] < 32)
        ++offset;
    if (offset >= max) return false;

    std::string cell;
    bool lastWasComma = false;
    while (offset < max) {
        uint8_t ch = buffer[offset];
        if (IsLineEnd(ch)) break;
        // A quote opens a quoted cell only as the cell's first character; in ab"c it is plain
        // text.
        if (cell.empty() && ch == '"') {
            // Quoted cell: up to the closing quote, over commas and line ends.
            ++offset;
            while (offset < max) {
                ch = buffer[offset];
                if (ch == '"') {
                    // A doubled quote stands for one quote and does not close the cell: "a""b"
                    // gives a"b.
                    if (offset + 1 < max && buffer[offset + 1] == '"') {
                        cell += '"';
                        offset += 2;
                        continue;
                    }
                    ++offset;
                    break;
                }
                if (ch == '\r') {
                    // One break for a CR LF pair, as for a lone CR or LF.
                    cell += '\n';
                    ++offset;
                    if (offset < max && buffer[offset] == '\n') ++offset;
                    continue;
                }
                cell += static_cast<char>(ch);
                ++offset;
            }
            // Anything between the closing quote and the next comma stays with the cell.
            while (offset < max && buffer[offset] != ',' && !IsLineEnd(buffer[offset])) {
                cell += static_cast<char>(buffer[offset++]);
            }
            cells.push_back(UnescapeLineBreaks(std::move(cell)));
            cell.clear();
            lastWasComma = false;
            if (offset < max && buffer[offset] == ',') {
                ++offset;
                lastWasComma = true;
                // A comma right before the line end opens no cell.
            }
            continue;
        }
        if (ch == ',') {
            // Two commas in a row give an empty cell: the line a,,b, has the three cells a, an
            // empty one and b.
            cells.push_back(UnescapeLineBreaks(std::move(cell)));
            cell.clear();
            lastWasComma = true;
            ++offset;
            continue;
        }
        cell += static_cast<char>(ch);
        lastWasComma = false;
        ++offset;
    }
    // The last cell; an empty one after a trailing comma is not a cell.
    if (!cell.empty()) {
        cells.push_back(UnescapeLineBreaks(std::move(cell)));
    } else if (!lastWasComma && cells.empty()) {
        cells.emplace_back();
    }
    return true;
}

}  // namespace csv

ByteReader::ByteReader(std::vector<uint8_t> bytes) : mBuffer(std::move(bytes)) {
    DropByteOrderMark(mBuffer);
}

ByteReader::ByteReader(std::string_view text) : ByteReader(FromText(text)) {}

std::optional<ByteReader> ByteReader::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return ByteReader(std::move(bytes));
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    const size_t max = mBuffer.size();
    if (skipEmptyLines) {
        // Skips blank lines, the LF that a CR LF pair leaves behind, and control bytes such as
        // tabs at the start of a line.
        while (mOffset < max && mBuffer[mOffset] < 32)
            ++mOffset;
    }
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    size_t end = mOffset;
    while (end < max && !IsLineEnd(mBuffer[end]))
        ++end;
    std::string line(mBuffer.begin() + static_cast<std::ptrdiff_t>(mOffset),
                     mBuffer.begin() + static_cast<std::ptrdiff_t>(end));
    mOffset = end < max ? end + 1 : max;
    return line;
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dict;
    while (canRead()) {
        std::optional<std::string> line = ReadLine();
        if (!line) break;
        if (line->starts_with("//")) continue;
        // Splits at the first equals sign, so a=b=c gives the key a and the value b=c. Lines
        // without one, or with an empty side after trimming, are left out; for a repeated key the
        // last line wins.
        size_t eq = line->find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(std::string_view(*line).substr(0, eq));
        std::string value = Trim(std::string_view(*line).substr(eq + 1));
        if (key.empty() || value.empty()) continue;
        // Line breaks are unescaped after the trimming, so an escaped break at the end of a value
        // survives.
        dict[key] = csv::UnescapeLineBreaks(std::move(value));
    }
    return dict;
}

const std::vector<std::string>* ByteReader::ReadCSV() {
    if (!csv::ReadRecord(mBuffer, mOffset, mTemp)) return nullptr;
    // The cells live in mTemp, which the next call clears and refills, so a caller that needs them
    // longer has to copy them.
    return &mTemp;
}
