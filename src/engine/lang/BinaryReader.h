#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Reads what BinaryWriter wrote from a byte span it views (the bytes must outlive it). A read past
/// the end or of a malformed value sets the failed flag, logs once and returns zero/empty; every read
/// after a failure returns zero/empty too.
class BinaryReader {
public:
    /// A reader at the start of `data`.
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

    /// One byte; any non-zero byte is true.
    bool ReadBool();
    /// Four bytes, little-endian.
    int32_t ReadInt32();
    /// Eight bytes, little-endian.
    int64_t ReadInt64();
    /// The IEEE single bits, little-endian.
    float ReadFloat();
    /// The IEEE double bits, little-endian.
    double ReadDouble();
    /// 1-5 bytes of 7-bit groups.
    int Read7BitEncodedInt();
    /// Byte count (7-bit encoded) and that many bytes.
    std::string ReadString();

    /// Bytes consumed so far.
    size_t Position() const { return position_; }
    /// Bytes left to read.
    size_t Remaining() const { return data_.size() - position_; }
    /// Whether a read has failed.
    bool Failed() const { return failed_; }

private:
    bool ReadLittleEndian(int byteCount, const char* what, uint64_t& bits);
    void Fail(const char* what);

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace engine
