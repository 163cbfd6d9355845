#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Builds a little-endian byte stream in the original binary writer's layout.
class BinaryWriter {
public:
    /// One byte, 1 or 0.
    void WriteBool(bool value);
    /// Four bytes, little-endian.
    void WriteInt32(int32_t value);
    /// Eight bytes, little-endian.
    void WriteInt64(int64_t value);
    /// The IEEE single bits, little-endian.
    void WriteFloat(float value);
    /// The IEEE double bits, little-endian.
    void WriteDouble(double value);
    /// 1-5 bytes of 7-bit groups.
    void Write7BitEncodedInt(int value);
    /// Byte count (7-bit encoded) and the UTF-8 bytes.
    void WriteString(std::string_view text);

    /// The bytes written so far.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    /// Hands over the bytes, leaving the writer empty.
    std::vector<uint8_t> TakeBytes();

private:
    void WriteLittleEndian(uint64_t bits, int byteCount);

    std::vector<uint8_t> bytes_;
};

}  // namespace engine
