#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

/// Returns to its authored place when enabled, 66 units lower on the tall-phone device type.
class SliderImage : public engine::Behaviour {
public:
    engine::Vector2 originAnchoredPosition;

    void Awake() override;
    void OnEnable() override;

private:
    engine::ui::RectTransform* rect_ = nullptr;
};
