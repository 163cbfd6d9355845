/*
 * Converts ints and strings to and from a compact byte form, appending to a vector and reading
 * from a span at a caller-held position. A string is its byte count as a 7-bit encoded int
 * followed by the raw bytes, so both string functions build on the int ones.
 */
#include "engine/lang/BinaryEncoding.h"

#include <climits>

#include "engine/core/Debug.h"

namespace engine {

void Write7BitEncodedInt(std::vector<uint8_t>& out, int value) {
    // Unsigned, so the right shift brings in zeros and the loop ends: 300 gives AC 02, and -1
    // gives FF FF FF FF 0F.
    uint32_t bits = static_cast<uint32_t>(value);
    while (bits >= 0x80) {
        out.push_back(static_cast<uint8_t>(bits | 0x80));
        bits >>= 7;
    }
    out.push_back(static_cast<uint8_t>(bits));
}

bool Read7BitEncodedInt(std::span<const uint8_t> data, size_t& position, int& value) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 5; ++i) {
        // The first test keeps the subtraction from wrapping when the position is already past the
        // end.
        if (position > data.size() || i >= data.size() - position) return false;
        uint8_t byte = data[position + i];
        if (i == 4) {
            // The fifth byte holds the top four bits and must end the number.
            if (byte > 0x0F) return false;
            bits |= static_cast<uint32_t>(byte) << 28;
            position += 5;
            value = static_cast<int>(bits);
            return true;
        }
        bits |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            position += i + 1;
            value = static_cast<int>(bits);
            return true;
        }
    }
    return false;
}

void WriteString(std::vector<uint8_t>& out, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        Debug::LogError("WriteString: text of " + std::to_string(text.size()) +
                        " bytes is too long, written empty");
        text = {};
    }
    Write7BitEncodedInt(out, static_cast<int>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

bool ReadString(std::span<const uint8_t> data, size_t& position, std::string& text) {
    // A local position leaves the caller's unchanged if the length can be read but the bytes fall
    // short.
    size_t at = position;
    int length = 0;
    if (!Read7BitEncodedInt(data, at, length) || length < 0) return false;
    if (static_cast<size_t>(length) > data.size() - at) return false;
    text.assign(reinterpret_cast<const char*>(data.data() + at), static_cast<size_t>(length));
    position = at + static_cast<size_t>(length);
    return true;
}

}  // namespace engine
