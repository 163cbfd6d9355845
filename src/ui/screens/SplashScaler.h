#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class RectTransform;
}

/// Keeps a splash image at a fixed aspect: its height is its width times `Y_SCALE`.
class SplashScaler : public engine::Behaviour {
public:
    /// The image.
    engine::ui::RectTransform* _textureToScale = nullptr;
    /// Scaled already.
    bool passed = false;
    /// Scale again at the next frame.
    bool repositionNow = false;
    /// The aspect factor.
    static constexpr float Y_SCALE = 1.775f;

    void Update() override;
};
