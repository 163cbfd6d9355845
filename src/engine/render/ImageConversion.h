#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

/// PNG encoding and decoding of textures (libpng underneath). Damaged input fails with a log line
/// and leaves the texture as it was.
class ImageConversion {
public:
    /// The largest width or height a decoded image may have.
    static constexpr int kMaxSide = 16384;
    /// The largest pixel count a decoded image may have.
    static constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;

    /// The texture as an RGBA PNG file; empty for an empty texture or on failure.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    /// Decodes a PNG into `texture`, which takes the image's size; false (texture unchanged) when
    /// the bytes are not a whole, sane PNG or a side is over `maxSide` (read from the header, before
    /// any pixel memory is taken).
    static bool LoadImage(Texture2D& texture, const uint8_t* data, size_t size, int maxSide = kMaxSide);
    /// LoadImage over a byte vector.
    static bool LoadImage(Texture2D& texture, const std::vector<uint8_t>& bytes) {
        return LoadImage(texture, bytes.data(), bytes.size());
    }
};

}  // namespace engine
