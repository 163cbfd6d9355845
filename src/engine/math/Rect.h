#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned 2D rectangle from its (xMin, yMin) corner and size. A negative width or height
/// makes an inverted rectangle (xMax < xMin), which only the allowInverse tests normalise. `==` is
/// exact.
struct Rect {
    /// The xMin edge.
    float x = 0.0f;
    /// The yMin edge.
    float y = 0.0f;
    /// Width.
    float width = 0.0f;
    /// Height.
    float height = 0.0f;

    /// An empty rectangle at the origin.
    constexpr Rect() = default;
    /// A rectangle from corner and size.
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    /// A rectangle from corner and size.
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// The empty rectangle at the origin.
    static constexpr Rect zero() { return {}; }
    /// The rectangle spanning the given edges.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    /// Minimum-x edge.
    constexpr float xMin() const { return x; }
    /// Moves the minimum-x edge, keeping the maximum-x edge.
    constexpr void SetXMin(float value) {
        const float right = xMax();
        x = value;
        width = right - value;
    }
    /// Maximum-x edge.
    constexpr float xMax() const { return x + width; }
    /// Moves the maximum-x edge, keeping the minimum-x edge.
    constexpr void SetXMax(float value) { width = value - x; }
    /// Minimum-y edge.
    constexpr float yMin() const { return y; }
    /// Moves the minimum-y edge, keeping the maximum-y edge.
    constexpr void SetYMin(float value) {
        const float top = yMax();
        y = value;
        height = top - value;
    }
    /// Maximum-y edge.
    constexpr float yMax() const { return y + height; }
    /// Moves the maximum-y edge, keeping the minimum-y edge.
    constexpr void SetYMax(float value) { height = value - y; }
    /// Corner (x, y).
    constexpr Vector2 position() const { return {x, y}; }
    /// Moves the rectangle so that its corner is at value.
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    /// Size (width, height).
    constexpr Vector2 size() const { return {width, height}; }
    /// Sets the size, keeping the corner.
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    /// Centre point.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Moves the rectangle so that its centre is at value.
    constexpr void SetCenter(const Vector2& value) {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
    /// The (xMin, yMin) corner.
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    /// The (xMax, yMax) corner.
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    /// Sets every field.
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    /// Whether point is inside: min edges included, max edges excluded. With allowInverse, a
    /// rectangle of negative size is tested as its normalised form.
    constexpr bool Contains(const Vector2& point, bool allowInverse = false) const;
    /// Whether the two rectangles share some area (touching edges do not count). With
    /// allowInverse, rectangles of negative size are normalised first.
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const;

    /// The point at normalised coordinates (0..1 each, clamped) inside rect.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
        return {Mathf::Lerp(rect.x, rect.x + rect.width, normalized.x),
                Mathf::Lerp(rect.y, rect.y + rect.height, normalized.y)};
    }
    /// The normalised coordinates (0..1 each, clamped) of point within rect.
    static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
        return {Mathf::InverseLerp(rect.x, rect.x + rect.width, point.x),
                Mathf::InverseLerp(rect.y, rect.y + rect.height, point.y)};
    }

private:
    // The same area with non-negative width and height.
    static constexpr Rect Normalized(const Rect& r) {
        return MinMaxRect(Mathf::Min(r.x, r.xMax()), Mathf::Min(r.y, r.yMax()), Mathf::Max(r.x, r.xMax()),
                          Mathf::Max(r.y, r.yMax()));
    }
};

constexpr bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    if (allowInverse) return Normalized(*this).Contains(point);
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

constexpr bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (allowInverse) return Normalized(*this).Overlaps(Normalized(other));
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
}

/// Exact equality of every field.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
/// Exact inequality.
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace engine
