#pragma once

#include <memory>

#include "character/FadeData.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

/// A full-screen fade to a colour and back: the tint goes from 1 (picture) to 0 (colour) over the
/// fade-in, holds, and returns to 1 over the fade-out; the component is disabled at rest.
class CameraFade : public engine::Behaviour {
public:
    /// 0 fading in, 2 holding, 1 fading out, 3 done.
    enum { kFadingIn = 0, kFadingOut = 1, kHolding = 2, kDone = 3 };

    std::shared_ptr<engine::Shader> shader;
    FadeData defaultFadeData;
    std::shared_ptr<engine::Material> material;
    int state = kDone;
    float fadeupDuration = 0.3f;
    float ingDuration = 0.3f;
    float fadedownDuration = 0.3f;
    /// Progress of the current phase.
    float factor = 0.0f;

    /// Makes the material and rests disabled.
    void Awake() override;
    /// Advances the fade one frame.
    void Update() override;

    void SetToAndThenBack(const engine::Color& color, float fadeup, float ing, float fadedown);
    void SetToAndThenBack(const FadeData& fadeData);
    /// Uses the default fade and returns it.
    const FadeData& SetToAndThenBack();
    /// The tint now: 1 shows the picture unchanged, 0 the colour.
    float Tint() const;

private:
    void Step(float dt);
    void SetTint(float tint);
};
