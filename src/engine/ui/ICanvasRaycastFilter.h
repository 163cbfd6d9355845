#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// A component that can stop touches at a screen point from reaching the graphics on its object and
/// below it (canvas groups, masks).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// Whether a touch at `screenPoint` may hit what lies under this component; `eventCamera` is the
    /// camera of a world-space canvas (null in screen space).
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine::ui
