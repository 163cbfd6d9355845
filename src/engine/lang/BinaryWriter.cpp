/*
 * Appends values to one growing byte vector, lowest byte first, with floating-point values stored
 * by bit pattern and variable-length forms left to the shared encoding functions. No type tags are
 * written, so a reader must ask for the same types in the same order.
 */
#include "engine/lang/BinaryWriter.h"

#include <bit>
#include <utility>

#include "engine/lang/BinaryEncoding.h"

namespace engine {

void BinaryWriter::WriteBool(bool value) {
    bytes_.push_back(value ? 1 : 0);
}
void BinaryWriter::WriteInt32(int32_t value) {
    WriteLittleEndian(static_cast<uint32_t>(value), 4);
}
void BinaryWriter::WriteInt64(int64_t value) {
    WriteLittleEndian(static_cast<uint64_t>(value), 8);
}
void BinaryWriter::WriteFloat(float value) {
    WriteLittleEndian(std::bit_cast<uint32_t>(value), 4);
}
void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<uint64_t>(value), 8);
}
void BinaryWriter::Write7BitEncodedInt(int value) {
    engine::Write7BitEncodedInt(bytes_, value);
}
void BinaryWriter::WriteString(std::string_view text) {
    engine::WriteString(bytes_, text);
}

std::vector<uint8_t> BinaryWriter::TakeBytes() {
    return std::exchange(bytes_, {});
}

// The narrowing cast keeps the lowest byte of each shift, so an Int32 of 258 gives 02 01 00 00.
void BinaryWriter::WriteLittleEndian(uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

}  // namespace engine
