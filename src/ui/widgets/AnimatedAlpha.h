#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Graphic;
}

/// Carries an alpha an animation clip can drive onto the graphic of its object.
class AnimatedAlpha : public engine::Behaviour {
public:
    float alpha = 1.0f;
    engine::ui::Graphic* mGraphic = nullptr;

    void OnEnable() override;
    void LateUpdate() override;
};
