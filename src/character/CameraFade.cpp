/*
 * Runs a screen fade as a small state machine driven by frame time. Starting a fade enables the
 * component, stores colour and durations and takes the first step at once; Update then takes one
 * step a frame until the machine rests and disables the component. The phases share one progress
 * value, factor, and the result leaves through the tint value of the material.
 */
#include "character/CameraFade.h"

#include <algorithm>

#include "core/util/Shaders.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

// {"color": [r, g, b, a], "fadeInDuration": s, "onDuration": s, "fadeOutDuration": s}
bool ReadFadeData(CameraFade& fade, const SceneJson& v, LoadContext& ctx) {
    // Only a value that is not an object makes the read fail. An unknown key is reported, but the
    // other keys still count, and keys left out keep what defaultFadeData already holds.
    if (!v.is_object()) {
        ctx.Error("a fade is an object of its colour and durations");
        return false;
    }
    FadeData& d = fade.defaultFadeData;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "color")
            FieldCodec<Color>::Read(*it, d.color, ctx);
        else if (it.key() == "fadeInDuration")
            FieldCodec<float>::Read(*it, d.fadeInDuration, ctx);
        else if (it.key() == "onDuration")
            FieldCodec<float>::Read(*it, d.onDuration, ctx);
        else if (it.key() == "fadeOutDuration")
            FieldCodec<float>::Read(*it, d.fadeOutDuration, ctx);
        else
            ctx.Error("unknown key '" + it.key() + "' in a fade");
    }
    return true;
}

const bool registration = [] {
    ComponentRegistry::Register<CameraFade>("CameraFade")
        .Custom("defaultFadeData", ReadFadeData)
        .Field("fadeupDuration", &CameraFade::fadeupDuration)
        .Field("ingDuration", &CameraFade::ingDuration)
        .Field("fadedownDuration", &CameraFade::fadedownDuration);
    return true;
}();

// A phase of no length passes in one frame.
float Rate(float dt, float duration) {
    // The test also prevents a division by zero. With dt 0.02 and a duration of 0.3 one frame adds
    // about 0.067.
    return duration > 0.0f ? dt / duration : 1.0f;
}

}  // namespace

void CameraFade::Awake() {
    if (!material) material = std::make_shared<Material>(shader.get());
    SetEnabled(false);
}

void CameraFade::SetTint(float tint) {
    if (material) material->SetFloat(Shaders::Instance().TintValue, tint);
}

float CameraFade::Tint() const {
    return material ? material->GetFloat(Shaders::Instance().TintValue) : 1.0f;
}

void CameraFade::SetToAndThenBack(const Color& color, float fadeup, float ing, float fadedown) {
    SetEnabled(true);
    fadeupDuration = fadeup;
    ingDuration = ing;
    fadedownDuration = fadedown;
    // Covers a fade that is started before Awake has made the material.
    if (!material) material = std::make_shared<Material>(shader.get());
    material->SetColor(Shaders::Instance().Color, color);
    SetTint(1.0f);
    factor = 0.0f;
    state = kFadingIn;
    Step(Time::deltaTime());
}

void CameraFade::SetToAndThenBack(const FadeData& fadeData) {
    SetToAndThenBack(fadeData.color, fadeData.fadeInDuration, fadeData.onDuration, fadeData.fadeOutDuration);
}

const FadeData& CameraFade::SetToAndThenBack() {
    SetToAndThenBack(defaultFadeData);
    return defaultFadeData;
}

void CameraFade::Update() {
    Step(Time::deltaTime());
}

void CameraFade::Step(float dt) {
    switch (state) {
        case kFadingIn:
            if (factor < 1.0f) {
                factor += Rate(dt, fadeupDuration);
                // factor can overshoot on the last frame, and the tint must not drop below 0: 0.95
                // plus 0.1 gives tint 0, not -0.05.
                SetTint(factor > 1.0f ? 0.0f : 1.0f - factor);
            }
            if (factor >= 1.0f) {
                state = kHolding;
                factor = Rate(dt, ingDuration);  // the hold starts in the same frame
            }
            break;
        case kHolding:
            if (factor < 1.0f) factor += Rate(dt, ingDuration);
            if (factor >= 1.0f) {
                state = kFadingOut;
                // The fade-out begins in the frame the hold ends. Here factor is the tint itself,
                // hence the cap at 1.
                factor = std::min(Rate(dt, fadedownDuration), 1.0f);
                SetTint(factor);
            }
            break;
        case kFadingOut:
            if (factor < 1.0f) {
                factor = std::min(factor + Rate(dt, fadedownDuration), 1.0f);
                SetTint(factor);
            } else {
                // Reached one step after the tint got back to 1, so the component is still enabled
                // in the frame that restores the picture.
                factor = 0.0f;
                state = kDone;
                SetEnabled(false);
            }
            break;
        default:
            SetEnabled(false);
            break;
    }
}
