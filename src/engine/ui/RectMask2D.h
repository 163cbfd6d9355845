#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

/// Clips the graphics below it to its rectangle (less the padding), without needing a graphic:
/// touches outside it do not reach them, and graphics wholly outside it do not show.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    /// Insets of the clip rectangle: left, bottom, right, top.
    const Vector4& padding() const { return padding_; }
    void SetPadding(const Vector4& value) { padding_ = value; }
    /// The clip rectangle on the screen.
    Rect screenClipRect() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    Vector4 padding_;
};

}  // namespace engine::ui
