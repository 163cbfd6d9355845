#pragma once

namespace engine::ui {

/// Insets from the four edges of a rectangle.
struct RectOffset {
    /// From the left edge.
    int left = 0;
    /// From the right edge.
    int right = 0;
    /// From the top edge.
    int top = 0;
    /// From the bottom edge.
    int bottom = 0;
    /// left + right.
    int horizontal() const { return left + right; }
    /// top + bottom.
    int vertical() const { return top + bottom; }
};

}  // namespace engine::ui
