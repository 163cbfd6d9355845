#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Message digests (OpenSSL underneath).
class Digest {
public:
    /// The 20-byte SHA-1 of `data`.
    static std::array<uint8_t, 20> Sha1(const uint8_t* data, size_t size);
    static std::array<uint8_t, 20> Sha1(std::string_view text) {
        return Sha1(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    /// The 16-byte MD5 of `data`.
    static std::array<uint8_t, 16> Md5(const uint8_t* data, size_t size);
    static std::array<uint8_t, 16> Md5(std::string_view text) {
        return Md5(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    /// SHA-1 as 40 lower-case hex digits.
    static std::string Sha1Hex(std::string_view text);
    /// MD5 as 32 lower-case hex digits.
    static std::string Md5Hex(std::string_view text);
    /// Bytes as lower-case hex digits.
    static std::string ToHex(const uint8_t* data, size_t size);
};

/// AES block encryption in CBC or ECB mode with PKCS#7 padding (OpenSSL underneath).
class Aes {
public:
    enum class Mode { Cbc, Ecb };
    /// Encrypts `plain` with a 16, 24 or 32-byte key (and a 16-byte IV for CBC); empty on failure.
    static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key,
                                        const std::vector<uint8_t>& iv, Mode mode = Mode::Cbc);
    /// Decrypts; returns false (and leaves `plain` empty) on a wrong key, IV, padding or length.
    static bool Decrypt(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key,
                        const std::vector<uint8_t>& iv, std::vector<uint8_t>& plain, Mode mode = Mode::Cbc);
};

/// Base64 text of bytes and back (standard alphabet, with padding).
class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    static std::string Encode(std::string_view bytes);
    /// Decodes; returns false on characters outside the alphabet or a bad length.
    static bool Decode(std::string_view text, std::vector<uint8_t>& bytes);
};

}  // namespace engine
