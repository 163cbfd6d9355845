#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"

using namespace engine;

namespace {

std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(DigestTest, PublishedVectors) {
    struct Case {
        const char* input;
        const char* sha1;
        const char* md5;
    };
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1", "8215ef0796a20bcaaae116d3876c664a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Digest::Sha1Hex(c.input), c.sha1) << c.input;
        EXPECT_EQ(Digest::Md5Hex(c.input), c.md5) << c.input;
    }
}

TEST(DigestTest, AesVectorsAndRoundTrip) {
    // FIPS-197 appendix C.1: AES-128 on one block (ECB, no padding block compared).
    const auto key = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("00112233445566778899aabbccddeeff");
    const auto cipher = Aes::Encrypt(plain, key, {}, Aes::Mode::Ecb);
    ASSERT_EQ(cipher.size(), 32u);  // one block plus the padding block
    EXPECT_EQ(Digest::ToHex(cipher.data(), 16), "69c4e0d86a7b0430d8cdb78070b4c55a");

    // NIST SP 800-38A F.2.1 (CBC-AES128), first block.
    const auto k2 = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto p2 = Hex("6bc1bee22e409f96e93d7e117393172a");
    const auto c2 = Aes::Encrypt(p2, k2, iv);
    EXPECT_EQ(Digest::ToHex(c2.data(), 16), "7649abac8119b246cee98e9b12e9197d");
    std::vector<uint8_t> back;
    ASSERT_TRUE(Aes::Decrypt(c2, k2, iv, back));
    EXPECT_EQ(back, p2);
    std::vector<uint8_t> wrong = k2;
    wrong[0] ^= 1;
    std::vector<uint8_t> junk;
    EXPECT_FALSE(Aes::Decrypt(c2, wrong, iv, junk) && junk == p2);
    EXPECT_TRUE(Aes::Encrypt(p2, Hex("0011"), iv).empty());
}

TEST(DigestTest, Base64RoundTripAndRejects) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(Base64::Decode(c.encoded, bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.plain);
    }
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(Base64::Decode("Zm9", bytes));
    EXPECT_FALSE(Base64::Decode("Zm9*", bytes));
}

}  // namespace
