#pragma once

namespace engine::ui {

/// A component that sets the sizes of rectangles (its children's or its own) during a layout pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Sets the horizontal sizes and positions.
    virtual void SetLayoutHorizontal() = 0;
    /// Sets the vertical sizes and positions.
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine::ui
