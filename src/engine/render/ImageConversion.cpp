/*
 * Converts textures to PNG bytes and back through libpng's png_image interface. Both directions
 * work on RGBA rows of Color32 and pass a negative stride, because the texture's rows start at the
 * bottom. Failures are logged and end in an empty vector or false, and LoadImage touches the
 * texture only once the whole picture has been decoded.
 */
#include "engine/render/ImageConversion.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes to match RGBA rows");

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int width = texture.width();
    const int height = texture.height();
    if (width <= 0 || height <= 0) {
        Debug::LogError("EncodeToPNG: the texture is empty");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const auto* pixels = reinterpret_cast<const uint8_t*>(texture.GetPixels32().data());
    // Texture rows run from the bottom, PNG rows from the top: a negative stride flips them.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // The first call has no buffer and only works out the byte count; the second writes into a
    // buffer of that size and reads size as the room available.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr)) {
        Debug::LogError(std::string("EncodeToPNG failed: ") + image.message);
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) {
        Debug::LogError(std::string("EncodeToPNG failed: ") + image.message);
        png_image_free(&image);
        return {};
    }
    // The second call stores the number of bytes written in size, so the vector is cut to it.
    out.resize(size);
    return out;
}

bool ImageConversion::LoadImage(Texture2D& texture, const uint8_t* data, size_t size, int maxSide) {
    if (data == nullptr || size == 0) {
        Debug::LogError("LoadImage: no image bytes");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        Debug::LogError(std::string("LoadImage: not a PNG image (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    const int64_t width = image.width;
    const int64_t height = image.height;
    // A caller can lower the limit but not raise it above kMaxSide.
    const int64_t side = std::min(maxSide, kMaxSide);
    // With the default limit, 16384 x 4096 is exactly kMaxPixels and passes, while 16384 x 4097 is
    // refused.
    if (width <= 0 || height <= 0 || width > side || height > side || width * height > kMaxPixels) {
        Debug::LogError("LoadImage: refused an image of " + std::to_string(width) + " x " +
                        std::to_string(height));
        png_image_free(&image);
        return false;
    }
    // Asking for RGBA makes libpng convert palette, grey and RGB files too, so one Color32 per
    // pixel is enough. It must be set before PNG_IMAGE_ROW_STRIDE, which reads the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(static_cast<size_t>(width * height));
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        Debug::LogError(std::string("LoadImage: damaged PNG image (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    texture.Reinitialize(static_cast<int>(width), static_cast<int>(height));
    texture.SetPixels32(pixels);
    return true;
}

}  // namespace engine
