/*
 * Decodes fixed-width and 7-bit encoded values in sequence from a byte span, with one position and
 * one sticky failure flag shared by the reads. Fixed-width reads go through a common little-endian
 * loop and then reinterpret the bits, while the variable-length ones call the free functions of
 * the same name. A caller can run a series of reads and check for failure once at the end.
 */
#include "engine/lang/BinaryReader.h"

#include <bit>

#include "engine/core/Debug.h"
#include "engine/lang/BinaryEncoding.h"

namespace engine {

bool BinaryReader::ReadBool() {
    uint64_t bits = 0;
    return ReadLittleEndian(1, "Bool", bits) && bits != 0;
}

int32_t BinaryReader::ReadInt32() {
    uint64_t bits = 0;
    if (!ReadLittleEndian(4, "Int32", bits)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

int64_t BinaryReader::ReadInt64() {
    uint64_t bits = 0;
    if (!ReadLittleEndian(8, "Int64", bits)) return 0;
    return static_cast<int64_t>(bits);
}

float BinaryReader::ReadFloat() {
    uint64_t bits = 0;
    if (!ReadLittleEndian(4, "Float", bits)) return 0;
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

double BinaryReader::ReadDouble() {
    uint64_t bits = 0;
    if (!ReadLittleEndian(8, "Double", bits)) return 0;
    return std::bit_cast<double>(bits);
}

int BinaryReader::Read7BitEncodedInt() {
    int value = 0;
    if (failed_) return 0;
    // The engine:: qualifier picks the free function, which the member of the same name would
    // otherwise hide.
    if (!engine::Read7BitEncodedInt(data_, position_, value)) {
        Fail("7-bit encoded int");
        return 0;
    }
    return value;
}

std::string BinaryReader::ReadString() {
    std::string text;
    if (failed_) return text;
    if (!engine::ReadString(data_, position_, text)) {
        Fail("String");
        text.clear();
    }
    return text;
}

// Tests the whole width before touching a byte: with 3 bytes left, a 4-byte read fails and the
// position stays put.
bool BinaryReader::ReadLittleEndian(int byteCount, const char* what, uint64_t& bits) {
    bits = 0;
    if (failed_) return false;
    if (Remaining() < static_cast<size_t>(byteCount)) {
        Fail(what);
        return false;
    }
    for (int i = 0; i < byteCount; ++i)
        bits |= static_cast<uint64_t>(data_[position_ + i]) << (8 * i);
    position_ += static_cast<size_t>(byteCount);
    return true;
}

void BinaryReader::Fail(const char* what) {
    Debug::LogWarning(std::string("BinaryReader: cannot read ") + what + " at byte " +
                      std::to_string(position_) + " of " + std::to_string(data_.size()));
    failed_ = true;
}

}  // namespace engine
