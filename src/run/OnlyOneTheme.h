#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

/// The sky and glow of a scene with one fixed theme, applied without material copies.
class OnlyOneTheme : public engine::Behaviour {
public:
    engine::Color fogColor;
    engine::Color fogGradientTop;
    engine::Color fogGradientBottom;
    engine::Color fogSilhouetteColor;
    float fogGradientOffset = 0.0f;
    engine::Material* glowGold = nullptr;
    engine::Color glowGoldColor;
    float glowGoldFalloff = 200.0f;

    /// The theme object of the loaded scenes, or null.
    static OnlyOneTheme* _instance;

    /// Applies the theme and listens for resumes.
    void Awake() override;
    /// Stops listening for resumes.
    void OnDestroy() override;
    /// Sets the sky shader globals, unscaled.
    void SetShaderState();
};
