#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// The save-me offer's clock: a filled image and the whole seconds left.
class SaveMeAnimateClock : public engine::Behaviour {
public:
    engine::ui::Image* clockSprite = nullptr;
    engine::ui::Text* timeLabel = nullptr;

    /// Fills the image to `amount` (0..1) and shows the whole seconds it stands for.
    void FillSpriteAmount(float amount);
};
