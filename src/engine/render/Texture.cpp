/*
 * Keeps a texture's pixels in one row-by-row array sized width times height. Reads outside the
 * image clamp to the edge, while writes there are dropped.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // An empty image has no edge to clamp to: the upper bound would be -1, below the lower one.
    if (pixels_.empty()) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In an image 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // Only the count is compared, so a 2x8 image accepts 4x4 pixels.
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("SetPixels32: expected " + std::to_string(pixels_.size()) + " pixels, got " +
                        std::to_string(pixels.size()));
        return false;
    }
    pixels_ = pixels;
    return true;
}

}  // namespace engine
