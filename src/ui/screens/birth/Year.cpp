/*
 * Draws a year as up to four digit sprites and moves the item between two poses. AnimateIn stores
 * the target and the timing, Update blends from currentState to targetState frame by frame, and
 * Apply writes the pose to the canvas group and transform. Here currentState is written only when
 * a move ends or is jumped, so it stays the starting pose throughout a move.
 */
#include "ui/screens/birth/Year.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lang/Format.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ImageEx.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<Year>("Year")
        .RequireTransform("RectTransform")
        .Field("thousand", &Year::thousand)
        .Field("hundred", &Year::hundred)
        .Field("ten", &Year::ten)
        .Field("one", &Year::one)
        .Field("canvasGroup", &Year::canvasGroup)
        .Field("format", &Year::format)
        .Field("h", &Year::h);
    return true;
}();

}  // namespace

void Year::SetYear(int year) {
    engine::ui::Image* digits[] = {one, ten, hundred, thousand};
    const bool valid = year >= 1 && year <= 9999;
    int rest = year;
    int from = 1;
    for (engine::ui::Image* digit : digits) {
        // `from` is the smallest year that needs this digit, which hides leading zeros: 87 gives 7
        // and 8, then the empty sprite twice, while 2001 keeps its inner zeros.
        const bool shown = valid && year >= from;
        ImageEx::SetSpriteWithBuffer(digit, shown ? engine::Format(format, rest % 10) : h);
        ImageEx::MakePixelPerfect(digit, 1.0f);
        rest /= 10;
        from *= 10;
    }
}

void Year::AnimateIn(const YearState& state, float delayTime, float moveDuration, bool immediately) {
    targetState = state;
    if (immediately) {
        currentState = state;
        animateIn = false;
        Apply(state);
        return;
    }
    delay = delayTime;
    duration = moveDuration;
    time = 0.0f;
    animateIn = true;
}

void Year::Update() {
    if (!animateIn) return;
    time += engine::Time::deltaTime();
    if (time < delay) return;
    // The clamp makes the last frame land on the target, and a zero duration jumps there once the
    // delay has passed, without a division by zero.
    const float t = duration > 0.0f ? engine::Mathf::Clamp01((time - delay) / duration) : 1.0f;
    YearState shown;
    shown.alpha = engine::Mathf::Lerp(currentState.alpha, targetState.alpha, t);
    shown.scale = engine::Mathf::Lerp(currentState.scale, targetState.scale, t);
    shown.localPosition = engine::Vector3::Lerp(currentState.localPosition, targetState.localPosition, t);
    Apply(shown);
    if (t >= 1.0f) {
        currentState = targetState;
        animateIn = false;
    }
}

void Year::Apply(const YearState& state) {
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(state.alpha);
    transform()->SetLocalPosition(state.localPosition);
    transform()->SetLocalScale(engine::Vector3(state.scale, state.scale, state.scale));
}
