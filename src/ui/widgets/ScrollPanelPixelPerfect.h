#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
namespace ui {
class ScrollRect;
}
}  // namespace engine

/// Keeps its transform and scroll view at hand; the pixel snapping it was meant for is not settled,
/// so it does nothing each frame.
class ScrollPanelPixelPerfect : public engine::Behaviour {
public:
    float _pixelFactor = 1.0f;
    engine::Transform* _transform = nullptr;
    engine::ui::ScrollRect* dragPanel = nullptr;

    void Awake() override;
};
