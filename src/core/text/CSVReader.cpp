/*
 * Walks one byte buffer with a single offset shared by record and line reads, so each read goes on
 * where the last one stopped.
 */
#include "core/text/CSVReader.h"

#include <algorithm>

#include "core/text/ByteReader.h"

const std::vector<std::string>* CSVReader::ReadLine() {
    if (!csv::ReadRecord(mBuffers, mOffset, mTemp)) return nullptr;
    return &mTemp;
}

std::optional<std::string> CSVReader::ReadLine(bool skipEmptyLines) {
    const size_t max = mBuffers.size();
    if (skipEmptyLines) {
        while (mOffset < max && mBuffers[mOffset] < 32)
            ++mOffset;
    }
    if (mOffset >= max) return std::nullopt;
    size_t end = mOffset;
    while (end < max && mBuffers[end] != '\n' && mBuffers[end] != '\r')
        ++end;
    std::string line = ReadLine(static_cast<int>(mOffset), static_cast<int>(end - mOffset));
    // Passes one end byte only: after a CR LF line the offset rests on the LF, which the next call
    // skips if skipEmptyLines is set.
    mOffset = end < max ? end + 1 : max;
    return line;
}

std::string CSVReader::ReadLine(int index, int count) const {
    const int size = static_cast<int>(mBuffers.size());
    const int from = std::clamp(index, 0, size);
    // With 10 bytes, index 8 and count 5 give the last two bytes.
    const int to = std::clamp(from + std::max(count, 0), from, size);
    return std::string(mBuffers.begin() + from, mBuffers.begin() + to);
}
