#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Reads CSV records by the rules of the localisation reader (see ByteReader), on its own cell list.
class CSVReader {
public:
    /// A reader over `buffers`.
    explicit CSVReader(std::vector<uint8_t> buffers) : mBuffers(std::move(buffers)) {}

    /// Whether bytes remain.
    bool canRead() const { return mOffset < mBuffers.size(); }
    /// The cells of the next record, or null at the end; the list is reused by the next call.
    const std::vector<std::string>* ReadLine();
    /// One line of text (the bytes below 32 before it skipped with `skipEmptyLines`); nullopt at the end.
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    /// The UTF-8 text of `count` bytes from `index` (clamped to the buffer).
    std::string ReadLine(int index, int count) const;

private:
    std::vector<uint8_t> mBuffers;
    size_t mOffset = 0;
    std::vector<std::string> mTemp;
};
