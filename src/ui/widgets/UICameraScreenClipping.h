#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
}

/// Clips a UI camera's viewport to a centred band, narrower for popups.
class UICameraScreenClipping : public engine::Behaviour {
public:
    /// Band widths in a 480-unit-wide reference.
    static constexpr int kPopupWidth = 265;
    static constexpr int kScreenWidth = 300;

    engine::Camera* _cam = nullptr;

    void Awake() override;
    void Start() override;
    /// Sets the viewport's x and width for a popup or a full screen (the camera keeps it within the
    /// screen).
    void CalculateClipping(bool popupSizedClip);
    /// The band for the current screen size: `viewport` with its x and width replaced.
    static engine::Rect ClippingRect(const engine::Rect& viewport, bool popupSizedClip);
};
