#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color32.h"

namespace engine {

/// How a texture repeats outside [0, 1].
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

/// A texture: a size and a name. Pixels live in the derived classes.
class Texture : public Object {
public:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height) {}
    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

/// A CPU-side RGBA32 image (the headless engine keeps every texture in memory).
class Texture2D : public Texture {
public:
    Texture2D() = default;
    /// A black, transparent image of the given size (negative sizes are taken as 0).
    Texture2D(int width, int height);
    /// Resizes, clearing the pixels.
    void Reinitialize(int width, int height);
    /// The pixel at (x, y) with (0, 0) at the bottom left; clamped at the edges.
    Color32 GetPixel32(int x, int y) const;
    /// Sets a pixel (ignored outside the image).
    void SetPixel32(int x, int y, Color32 c);
    /// All pixels, row by row from the bottom.
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    /// Replaces all pixels (the count must match, else it is refused with a log line).
    bool SetPixels32(const std::vector<Color32>& pixels);
    /// Does nothing in a headless engine; kept so callers read as on a device.
    void Apply() {}

private:
    std::vector<Color32> pixels_;
};

}  // namespace engine
