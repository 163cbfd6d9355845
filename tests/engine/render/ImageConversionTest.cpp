/*
 * Checks that PNG encoding and loading agree with each other, and with libpng as an independent
 * reader. Pattern makes test images for the round trip, while DecodeTopDown looks at row order,
 * which a matching flip in encoder and loader would hide. The remaining tests feed in broken,
 * oversized or empty input and expect a refusal, a log entry and, for loading, an untouched
 * target.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct ImageConversionTest : testsupport::EngineTest {};

// The four channels vary differently with x and y, so swapped axes or channels and a lost alpha
// show up: pixel (4, 2) is (160, 120, 102, 183). On larger images the casts wrap modulo 256.
Texture2D Pattern(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y,
                         Color32(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
                                 static_cast<uint8_t>((x + y) * 17), static_cast<uint8_t>(255 - x * y * 9)));
    return t;
}

/// Decodes a PNG with libpng directly, rows from the top as the file stores them.
std::vector<uint8_t> DecodeTopDown(const std::vector<uint8_t>& png, int& w, int& h) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // Set after the header is read, because reading it fills in the file's own format. This value
    // asks for four bytes a pixel, and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> out(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) return {};
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return out;
}

TEST_F(ImageConversionTest, PngRoundTripKeepsSizeAndEveryPixel) {
    const Texture2D source = Pattern(5, 3);
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(source);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    // Starts at another size, so 5 x 3 can come only from the file.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
    EXPECT_EQ(loaded.width(), 5);
    EXPECT_EQ(loaded.height(), 3);
    EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
}

TEST_F(ImageConversionTest, TheTopRowOfTheTextureIsTheFirstRowOfTheFile) {
    Texture2D source(2, 2);
    source.SetPixel32(0, 1, Color32(10, 20, 30, 255));  // top left: y counts from the bottom
    source.SetPixel32(1, 0, Color32(200, 100, 50, 255));
    int w = 0, h = 0;
    const std::vector<uint8_t> rows = DecodeTopDown(ImageConversion::EncodeToPNG(source), w, h);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], 10);
    EXPECT_EQ(rows[1], 20);
    EXPECT_EQ(rows[2], 30);
    EXPECT_EQ(rows[12], 200);  // second row, second pixel: bottom right
}

TEST_F(ImageConversionTest, DamagedBytesFailCleanlyAndLeaveTheTextureAlone) {
    const std::vector<uint8_t> good = ImageConversion::EncodeToPNG(Pattern(16, 16));
    std::vector<std::vector<uint8_t>> damaged;
    damaged.push_back({});
    damaged.push_back({'<', 'h', 't', 'm', 'l', '>'});
    damaged.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 8));                // signature only
    damaged.push_back(std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));  // cut short
    std::vector<uint8_t> flipped = good;
    // The signature and the IHDR chunk take the first 33 bytes and IEND the last 12. Both stay
    // intact, so the header still reads well and the failure has to come from what lies between.
    for (size_t i = 40; i < flipped.size() - 12; i += 7)
        flipped[i] ^= 0x5a;  // pixel data scrambled
    damaged.push_back(flipped);
    for (size_t i = 0; i < damaged.size(); ++i) {
        Texture2D target = Pattern(2, 2);
        const auto before = target.GetPixels32();
        EXPECT_FALSE(ImageConversion::LoadImage(target, damaged[i])) << i;
        EXPECT_EQ(target.width(), 2) << i;
        EXPECT_EQ(target.GetPixels32(), before) << i;
    }
    EXPECT_TRUE(Logged("LoadImage"));
}

TEST_F(ImageConversionTest, AHeaderClaimingAHugeImageIsRefusedBeforeDecoding) {
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(Pattern(4, 4));
    // IHDR data starts after the signature (8), length (4) and type (4); width and height are
    // big-endian, and the chunk's CRC covers its type and data.
    auto put32 = [&](size_t at, uint32_t v) {
        png[at] = static_cast<uint8_t>(v >> 24);
        png[at + 1] = static_cast<uint8_t>(v >> 16);
        png[at + 2] = static_cast<uint8_t>(v >> 8);
        png[at + 3] = static_cast<uint8_t>(v);
    };
    put32(16, 100000);
    put32(20, 100000);
    // The 17 bytes are the type (4) and the header data (13), offsets 12 to 28. Without a matching
    // CRC the file could be turned down as corrupt, and the size limit would go untested.
    put32(29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
    Texture2D target(1, 1);
    EXPECT_FALSE(ImageConversion::LoadImage(target, png));
    EXPECT_EQ(target.width(), 1);
    EXPECT_TRUE(Logged("refused an image of 100000 x 100000"));
}

TEST_F(ImageConversionTest, AnEmptyTextureEncodesToNothing) {
    EXPECT_TRUE(ImageConversion::EncodeToPNG(Texture2D()).empty());
    EXPECT_TRUE(Logged("EncodeToPNG"));
}

}  // namespace
