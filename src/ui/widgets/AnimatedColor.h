#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Graphic;
}

/// Carries a colour an animation clip can drive onto the graphic of its object.
class AnimatedColor : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    engine::ui::Graphic* mGraphic = nullptr;

    void OnEnable() override;
    void LateUpdate() override;
};
