#include "online/ui/NoNetworkPopup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<NoNetworkPopup>("NoNetworkPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("tweenAlpha", &NoNetworkPopup::tweenAlpha)
        .Field("background", &NoNetworkPopup::background)
        .Field("duartion", &NoNetworkPopup::duartion)
        .Field("fadeDuration", &NoNetworkPopup::fadeDuration);
    return true;
}();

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

void NoNetworkPopup::OnEnable() {
    // comes with TweenAlpha: the panel's fade is a plain real-time fade of its group until then.
    if (tweenAlpha != nullptr) tweenAlpha->SetAlpha(0.0f);
}

void NoNetworkPopup::Show() {
    hiding_ = false;
    UIBaseScreen::Show();
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowRoutine());
}

engine::Routine NoNetworkPopup::ShowRoutine() {
    const float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        const float elapsed = engine::Time::realtimeSinceStartup() - start;
        if (elapsed >= fadeDuration) break;
        const float t = Fraction(elapsed, fadeDuration);
        if (tweenAlpha != nullptr) tweenAlpha->SetAlpha(t);
        SetBackgroundAlpha(0.1f + 0.7f * t);
        co_await engine::NextFrame();
    }
    if (tweenAlpha != nullptr) tweenAlpha->SetAlpha(1.0f);
    SetBackgroundAlpha(0.8f);
    co_await engine::WaitUntil(
        [start, this] { return engine::Time::realtimeSinceStartup() - start >= duartion; });
    // Its own entry: another popup may have been pushed over it meanwhile.
    if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup(kName);
}

void NoNetworkPopup::Hide() {
    if (!isActiveAndEnabled()) {
        UIBaseScreen::Hide();
        return;
    }
    if (hiding_) return;
    hiding_ = true;
    StopRoutine(showing_);
    StartRoutine(HideRoutine());
}

engine::Routine NoNetworkPopup::HideRoutine() {
    const float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        const float elapsed = engine::Time::realtimeSinceStartup() - start;
        if (elapsed >= fadeDuration) break;
        const float t = Fraction(elapsed, fadeDuration);
        if (tweenAlpha != nullptr) tweenAlpha->SetAlpha(1.0f - t);
        SetBackgroundAlpha(0.8f - 0.7f * t);
        co_await engine::NextFrame();
    }
    hiding_ = false;
    UIBaseScreen::Hide();
}
