/*
 * Runs a timed popup as two routines: one fades the background in, waits and asks the controller
 * to close the popup, the other fades it out and then calls the base Hide. Both take their length
 * from the tween, so panel and background fade together, and both measure real time. showing_ and
 * hiding_ keep repeated Show and Hide calls from overlapping.
 */
#include "online/ui/NoNetworkPopup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/TweenAlpha.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<NoNetworkPopup>("NoNetworkPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("tweenAlpha", &NoNetworkPopup::tweenAlpha)
        .Field("background", &NoNetworkPopup::background)
        .Field("duartion", &NoNetworkPopup::duartion);
    return true;
}();

// A zero length counts as finished, which also avoids dividing by zero.
float Fraction(float elapsed, float duration) {
    return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

void NoNetworkPopup::SetBackgroundAlpha(float alpha) {
    if (background == nullptr) return;
    engine::Color c = background->color();
    c.a = alpha;
    background->SetColor(c);
}

void NoNetworkPopup::Awake() {
    UIBaseScreen::Awake();
    if (tweenAlpha == nullptr) tweenAlpha = GetComponentInChildren<TweenAlpha>(true);
}

void NoNetworkPopup::OnEnable() {
    if (tweenAlpha != nullptr) tweenAlpha->SetValue(tweenAlpha->from);
}

// Zero without a tween, which ends both fade loops on their first pass.
float NoNetworkPopup::FadeDuration() const {
    return tweenAlpha != nullptr ? tweenAlpha->duration : 0.0f;
}

void NoNetworkPopup::Show() {
    // Cleared so that a Hide after this Show is accepted; the old show routine is stopped below
    // because its earlier start time would close the popup too soon.
    hiding_ = false;
    UIBaseScreen::Show();
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowRoutine());
}

engine::Routine NoNetworkPopup::ShowRoutine() {
    if (tweenAlpha != nullptr) {
        // From its start each time: a tween that finished the last show would not fade again.
        tweenAlpha->ResetToBeginning();
        tweenAlpha->PlayForward();
    }
    const float start = engine::Time::realtimeSinceStartup();
    const float fade = FadeDuration();
    for (;;) {
        const float elapsed = engine::Time::realtimeSinceStartup() - start;
        if (elapsed >= fade) break;
        // Rises from 0.1 to 0.8: halfway through the fade it is 0.1 + 0.7 * 0.5 = 0.45.
        SetBackgroundAlpha(0.1f + 0.7f * Fraction(elapsed, fade));
        co_await engine::NextFrame();
    }
    SetBackgroundAlpha(0.8f);
    // Counted from the start of the fade. With a fade of 0.5 seconds and the default 1.5, the full
    // dimming lasts about 1 second; a fade longer than `duartion` closes as soon as it ends.
    co_await engine::WaitUntil(
        [start, this] { return engine::Time::realtimeSinceStartup() - start >= duartion; });
    // Its own entry: another popup may have been pushed over it meanwhile.
    if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup(kName);
}

void NoNetworkPopup::Hide() {
    // An inactive popup cannot run the fade, so it hides at once.
    if (!isActiveAndEnabled()) {
        UIBaseScreen::Hide();
        return;
    }
    if (hiding_) return;
    hiding_ = true;
    // Stopped so that the fade-in does not write the alpha against the fade-out.
    StopRoutine(showing_);
    StartRoutine(HideRoutine());
}

engine::Routine NoNetworkPopup::HideRoutine() {
    const float start = engine::Time::realtimeSinceStartup();
    const float fade = FadeDuration();
    for (;;) {
        const float elapsed = engine::Time::realtimeSinceStartup() - start;
        if (elapsed >= fade) break;
        SetBackgroundAlpha(0.8f - 0.7f * Fraction(elapsed, fade));
        co_await engine::NextFrame();
    }
    if (tweenAlpha != nullptr) tweenAlpha->Stop();
    hiding_ = false;
    UIBaseScreen::Hide();
}
