#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The original binary writer's integer and string forms. Readers take a position into a byte span,
// advance it only on success and never read past the end.

namespace engine {

/// Appends `value` in 7-bit groups, low first, the high bit marking that more follow (1-5 bytes;
/// a negative value takes five, as its unsigned 32-bit pattern).
void Write7BitEncodedInt(std::vector<uint8_t>& out, int value);
/// Reads a 7-bit encoded int at `position`; false on truncated input or more than 32 bits (over 5 bytes,
/// or a fifth byte above 0x0F).
bool Read7BitEncodedInt(std::span<const uint8_t> data, size_t& position, int& value);
/// Appends a string as its UTF-8 byte count (7-bit encoded) followed by the bytes.
void WriteString(std::vector<uint8_t>& out, std::string_view text);
/// Reads a string written by WriteString; false on a bad or negative length or one past the end.
bool ReadString(std::span<const uint8_t> data, size_t& position, std::string& text);

}  // namespace engine
