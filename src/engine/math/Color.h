#pragma once

#include "engine/math/Vector4.h"

namespace engine {

/// A colour with float channels, normally in [0, 1] (higher for HDR). `==` is approximate (as for
/// Vector4); `Equals` is exact. Converts to and from Vector4 explicitly.
struct Color {
    /// Red.
    float r = 0.0f;
    /// Green.
    float g = 0.0f;
    /// Blue.
    float b = 0.0f;
    /// Alpha (1 opaque).
    float a = 0.0f;

    /// Transparent black.
    constexpr Color() = default;
    /// An opaque colour.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    /// A colour with alpha.
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    /// The channels of v as (r, g, b, a).
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    /// The channels as (x, y, z, w).
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    /// (1, 1, 1, 1).
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 0, 1).
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// (1, 0, 0, 1).
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0, 1, 0, 1).
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 0, 1, 1).
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// The warm yellow (1, 235/255, 4/255, 1) that common engines name yellow.
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    /// (0, 1, 1, 1).
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    /// (1, 0, 1, 1).
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// Same as gray.
    static constexpr Color grey() { return gray(); }
    /// (0, 0, 0, 0).
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    /// This colour, taken as sRGB, in linear space (alpha unchanged).
    Color linear() const;
    /// This colour, taken as linear, in sRGB gamma space (alpha unchanged).
    Color gamma() const;
    /// Exact channel-wise equality.
    constexpr bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    /// Interpolates every channel with t clamped to [0, 1].
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    /// Interpolates every channel, extrapolating outside [0, 1].
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    /// Hue, saturation and value, each in [0, 1], of an RGB colour (alpha ignored).
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    /// The opaque colour of hue (wrapping), saturation and value; hdr = false clamps to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

/// Channel-wise sum.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
/// Channel-wise difference.
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Channel-wise product (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every channel, alpha too, scaled.
constexpr Color operator*(const Color& c, float d) {
    return {c.r * d, c.g * d, c.b * d, c.a * d};
}
/// Every channel, alpha too, scaled.
constexpr Color operator*(float d, const Color& c) {
    return c * d;
}
/// Every channel, alpha too, divided.
constexpr Color operator/(const Color& c, float d) {
    return {c.r / d, c.g / d, c.b / d, c.a / d};
}
/// Adds in place.
constexpr Color& operator+=(Color& x, const Color& y) {
    return x = x + y;
}
/// Subtracts in place.
constexpr Color& operator-=(Color& x, const Color& y) {
    return x = x - y;
}
/// Tints in place.
constexpr Color& operator*=(Color& x, const Color& y) {
    return x = x * y;
}
/// Scales in place.
constexpr Color& operator*=(Color& c, float d) {
    return c = c * d;
}
/// Approximate equality: squared channel distance under 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
    return Vector4(x) == Vector4(y);
}
/// Negation of the approximate equality.
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

}  // namespace engine
