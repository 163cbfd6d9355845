#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/Color.h"

namespace engine {

/// A colour with 8-bit channels. Converting from Color clamps each channel to [0, 1] and rounds
/// to the nearest step (halves up), so Color32 -> Color -> Color32 is lossless. `==` is exact.
struct Color32 {
    /// Red.
    std::uint8_t r = 0;
    /// Green.
    std::uint8_t g = 0;
    /// Blue.
    std::uint8_t b = 0;
    /// Alpha (255 opaque).
    std::uint8_t a = 0;

    /// Transparent black.
    constexpr Color32() = default;
    /// A colour from its channels.
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    /// A float colour quantised (clamped, rounded to nearest).
    constexpr Color32(const Color& c)
        : r(Quantize(c.r)), g(Quantize(c.g)), b(Quantize(c.b)), a(Quantize(c.a)) {}

    /// The float colour, each channel divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    /// One float channel in [0, 1] (clamped) as the nearest 8-bit step; NaN gives 0.
    static constexpr std::uint8_t Quantize(float channel) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(channel == channel ? channel : 0.0f) * 255.0f + 0.5f);
    }
};

/// Exact equality of every channel.
constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
/// Exact inequality.
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

}  // namespace engine

/// Hashes a Color32 by its packed RGBA value.
template <>
struct std::hash<engine::Color32> {
    /// The four channels as one 32-bit value.
    std::size_t operator()(const engine::Color32& c) const noexcept {
        return std::hash<std::uint32_t>{}(static_cast<std::uint32_t>(c.r) << 24 |
                                          static_cast<std::uint32_t>(c.g) << 16 |
                                          static_cast<std::uint32_t>(c.b) << 8 | c.a);
    }
};
