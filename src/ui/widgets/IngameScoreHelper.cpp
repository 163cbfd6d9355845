/*
 * Shows a multiplier with one or two digit sprites and animates the badge's scale and background
 * width. GoToLarge and GoToNormal start Change_C, a single timed blend from the present values.
 * StartAnimating starts Animate_C, which repeats a shrinking sweep until isAnimating is cleared
 * and then calls GoToNormal. Awake has to run first, while the badge is at its resting size,
 * because it records the scale and width that the way back uses.
 */
#include "ui/widgets/IngameScoreHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/GameStats.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<IngameScoreHelper>("IngameScoreHelper")
        .RequireTransform("RectTransform")
        .Field("scoreBg", &IngameScoreHelper::scoreBg)
        .Field("multipleTrans", &IngameScoreHelper::multipleTrans)
        .Field("tensSpr", &IngameScoreHelper::tensSpr)
        .Field("unitsSpr", &IngameScoreHelper::unitsSpr)
        .Field("digitalFormat", &IngameScoreHelper::digitalFormat)
        .Field("scoreBoosterLarge", &IngameScoreHelper::scoreBoosterLarge)
        .Field("large", &IngameScoreHelper::large)
        .Field("bgLargeWidth", &IngameScoreHelper::bgLargeWidth)
        .Field("duration", &IngameScoreHelper::duration);
    return true;
}();

}  // namespace

void IngameScoreHelper::Awake() {
    origin = Scale();
    originWidth = Width();
    isAnimating = false;
}

float IngameScoreHelper::Scale() const {
    // Reading x is enough, as SetScale writes the same value to all three axes.
    return multipleTrans != nullptr ? multipleTrans->localScale().x : 1.0f;
}

void IngameScoreHelper::SetScale(float s) {
    if (multipleTrans != nullptr) multipleTrans->SetLocalScale(Vector3(s, s, s));
}

float IngameScoreHelper::Width() const {
    return scoreBg != nullptr ? scoreBg->sizeDelta().x : 0.0f;
}

void IngameScoreHelper::SetWidth(float w) {
    if (scoreBg != nullptr) scoreBg->SetSizeDelta(Vector2(w, scoreBg->sizeDelta().y));
}

std::string IngameScoreHelper::DigitSprite(int digit) const {
    std::string name = digitalFormat;
    const size_t at = name.find("{0}");
    // The three characters of the first placeholder are replaced: "A_sz{0}" with 7 gives "A_sz7".
    // A format without one comes back unchanged for every digit.
    if (at != std::string::npos) name.replace(at, 3, std::to_string(digit));
    return name;
}

void IngameScoreHelper::SetDigital(int multiple) {
    Multiple = multiple;
    // Meant for 0 to 99: 23 shows 2 and 3, while 7 goes into the tens image and the units image is
    // hidden.
    if (multiple > 9) {
        // The bare-name lookup matters here: ImageEx::SetSprite with one string would split
        // "A_sz2" at its underscore and search an atlas "A".
        if (tensSpr != nullptr) ImageEx::SetSpriteWithBuffer(tensSpr, DigitSprite(multiple / 10));
        if (unitsSpr != nullptr) {
            unitsSpr->gameObject()->SetActive(true);
            ImageEx::SetSpriteWithBuffer(unitsSpr, DigitSprite(multiple % 10));
        }
    } else {
        if (tensSpr != nullptr) ImageEx::SetSpriteWithBuffer(tensSpr, DigitSprite(multiple));
        if (unitsSpr != nullptr) unitsSpr->gameObject()->SetActive(false);
    }
}

void IngameScoreHelper::GoToScoreBoosterLarge(float lerpFactor) {
    // Sets the scale at once, so the caller supplies the steps: with origin 1 and the default 1.2,
    // a factor of 0.5 gives 1.1. The factor is not clamped.
    SetScale(origin + (scoreBoosterLarge - origin) * lerpFactor);
}

void IngameScoreHelper::GoToLarge() {
    StartRoutine(Change_C(Scale(), large, Width(), bgLargeWidth, duration, nullptr));
}

void IngameScoreHelper::GoToNormal() {
    // The booster's width is the large width scaled down in proportion: 1.2 / 1.5 * 280 = 224 with
    // the defaults.
    if (GameStats::Instance().scoreBoosterActivated())
        StartRoutine(Change_C(Scale(), scoreBoosterLarge, Width(), scoreBoosterLarge / large * bgLargeWidth,
                              duration, nullptr));
    else
        StartRoutine(Change_C(Scale(), origin, Width(), originWidth, duration, nullptr));
}

Routine IngameScoreHelper::Change_C(float start, float end, float startWidth, float endWidth, float time,
                                    std::function<void()> complete) {
    for (float factor = 0.0f; factor < 1.0f;) {
        SetScale(start + (end - start) * factor);
        SetWidth(startWidth + (endWidth - startWidth) * factor);
        co_await NextFrame();
        // A time of zero or less finishes after one frame instead of dividing by it.
        factor += time > 0.0f ? Time::deltaTime() / time : 1.0f;
    }
    // The loop leaves without drawing the last step: at a quarter per frame it draws 0, 0.25, 0.5
    // and 0.75, so the exact end values are written here.
    SetScale(end);
    SetWidth(endWidth);
    if (complete) complete();
}

void IngameScoreHelper::StartAnimating() {
    const float s = Scale();
    StartRoutine(Animate_C(s, s - 0.2f, 0.5f, [this] { GoToNormal(); }));
}

Routine IngameScoreHelper::Animate_C(float start, float end, float time, std::function<void()> complete) {
    isAnimating = true;
    // The flag is read between sweeps only, so clearing it lets the current sweep run out before
    // complete is called.
    while (isAnimating) {
        SetScale(start);
        for (float factor = 1.0f; factor > 0.0f;) {
            co_await NextFrame();
            // The step also scales with the drop, so start must lie above end for the factor to
            // fall. A drop of 0.2 at time 0.5 lowers it by 0.4 a second.
            factor -= time > 0.0f ? Time::deltaTime() / time * (start - end) : 1.0f;
            SetScale(end + (start - end) * std::max(0.0f, factor));
        }
        SetScale(end);
    }
    if (complete) complete();
}

void IngameScoreHelper::Reset() {
    SetWidth(originWidth);
    SetScale(1.0f);
    isAnimating = false;
}
