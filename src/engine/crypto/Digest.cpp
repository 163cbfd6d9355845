/*
 * Wraps OpenSSL's digest, AES and Base64 calls behind byte arrays, vectors and strings. The hex
 * forms hash a text and pass the raw digest on to ToHex. Both AES directions go through one
 * helper, Run, so they share the same checks and padding. A cipher context lives just for one Run.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/core/Debug.h"

namespace engine {

std::array<uint8_t, 20> Digest::Sha1(const uint8_t* data, size_t size) {
    std::array<uint8_t, 20> out{};
    unsigned int len = 0;
    EVP_Digest(data, size, out.data(), &len, EVP_sha1(), nullptr);
    return out;
}

std::array<uint8_t, 16> Digest::Md5(const uint8_t* data, size_t size) {
    std::array<uint8_t, 16> out{};
    unsigned int len = 0;
    EVP_Digest(data, size, out.data(), &len, EVP_md5(), nullptr);
    return out;
}

std::string Digest::ToHex(const uint8_t* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xF];
    }
    return out;
}

std::string Digest::Sha1Hex(std::string_view text) {
    const auto d = Sha1(text);
    return ToHex(d.data(), d.size());
}

std::string Digest::Md5Hex(std::string_view text) {
    const auto d = Md5(text);
    return ToHex(d.data(), d.size());
}

namespace {

// The key length alone chooses between AES-128, AES-192 and AES-256; a null result is how Run
// learns that the length is unsupported.
const EVP_CIPHER* CipherFor(size_t keySize, Aes::Mode mode) {
    const bool cbc = mode == Aes::Mode::Cbc;
    switch (keySize) {
        case 16:
            return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24:
            return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32:
            return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

// `out` is emptied before `in` is read, so the two must be different vectors. It is filled again
// only when the result is true.
bool Run(bool encrypt, const std::vector<uint8_t>& in, const std::vector<uint8_t>& key,
         const std::vector<uint8_t>& iv, Aes::Mode mode, std::vector<uint8_t>& out) {
    out.clear();
    const EVP_CIPHER* cipher = CipherFor(key.size(), mode);
    if (cipher == nullptr) {
        Debug::LogError("AES: the key must be 16, 24 or 32 bytes");
        return false;
    }
    if (mode == Aes::Mode::Cbc && iv.size() != 16) {
        Debug::LogError("AES: CBC needs a 16-byte IV");
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const unsigned char* ivp = mode == Aes::Mode::Cbc ? iv.data() : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), ivp, encrypt ? 1 : 0) != 1) return false;
    // Update and Final together write at most one 16-byte block beyond the input, so 32 spare
    // bytes are enough. Encrypting 20 bytes gives 16 from Update and 16 from Final, and the later
    // resize cuts the buffer from 52 to 32.
    out.resize(in.size() + 32);
    int n1 = 0, n2 = 0;
    // When decrypting, Final checks the padding, so it can fail after Update has already written
    // plaintext; that partial output is dropped.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n1 + n2));
    return true;
}

}  // namespace

std::vector<uint8_t> Aes::Encrypt(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key,
                                  const std::vector<uint8_t>& iv, Mode mode) {
    // Padding adds 1 to 16 bytes, so even an empty `plain` encrypts to 16 bytes, and an empty
    // result means failure.
    std::vector<uint8_t> out;
    Run(true, plain, key, iv, mode, out);
    return out;
}

bool Aes::Decrypt(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key,
                  const std::vector<uint8_t>& iv, std::vector<uint8_t>& plain, Mode mode) {
    return Run(false, cipher, key, iv, mode, plain);
}

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for every three bytes begun: 5 bytes give 4 * (7 / 3) = 8. EVP_EncodeBlock
    // also writes a closing zero, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '/' || c == '=';
        if (!ok) return false;
    }
    bytes.resize(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) {
        bytes.clear();
        return false;
    }
    // EVP_DecodeBlock counts each '=' as a zero byte. "TWE=" decodes to n = 3 with pad = 1,
    // leaving the 2 real bytes.
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    bytes.resize(static_cast<size_t>(n) - pad);
    return true;
}

}  // namespace engine
