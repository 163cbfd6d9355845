#include "core/store/CheckEncoding.h"

#include "engine/crypto/Digest.h"

std::vector<uint8_t> CheckEncoding::ComputeSHA1(std::span<const uint8_t> data) {
    const auto digest = engine::Digest::Sha1(data.data(), data.size());
    return std::vector<uint8_t>(digest.begin(), digest.end());
}

std::vector<uint8_t> CheckEncoding::ComputeSHA1(std::string_view text, Encoding /*encoding*/) {
    // Texts are held as UTF-8 already, so their bytes are the UTF-8 encoding.
    const auto digest = engine::Digest::Sha1(text);
    return std::vector<uint8_t>(digest.begin(), digest.end());
}
