#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// Digests for the file store's integrity check.
class CheckEncoding {
public:
    /// The text encodings a text can be hashed in.
    enum class Encoding { UTF8 = 0 };

    /// The 20-byte SHA-1 digest of `data`.
    static std::vector<uint8_t> ComputeSHA1(std::span<const uint8_t> data);
    /// The SHA-1 digest of a text's bytes in `encoding` (UTF-8, the only one the game uses).
    static std::vector<uint8_t> ComputeSHA1(std::string_view text, Encoding encoding = Encoding::UTF8);
};
