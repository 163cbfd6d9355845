#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

/// A component that can stop touches at a screen point from reaching the graphics on its object and
/// below it (canvas groups, masks).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// Whether a touch at `screenPoint` may hit what lies under this component.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

}  // namespace engine::ui
