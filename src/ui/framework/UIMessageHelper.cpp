/*
 * Shows one message at a time on a label. ShowMessage sets the text in its full colour and
 * restarts FadeOut, which holds it, fades it and then tells the slide-in queue that the next
 * message may come. Hiding works on the label's enabled state, separately from the alpha that the
 * fade changes.
 */
#include "ui/framework/UIMessageHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "ui/framework/UISliderInController.h"

void UIMessageHelper::Awake() {
    if (_label == nullptr) return;
    engine::Color clear = _label->color();
    clear.a = 0.0f;
    _label->SetColor(clear);
    gameObject()->SetActive(false);
}

void UIMessageHelper::ShowMessage(const std::string& text, bool big) {
    _wasPermanentlyHidden = false;
    gameObject()->SetActive(true);
    if (_label == nullptr) return;
    _label->SetEnabled(true);
    _label->SetText(text);
    _label->SetColor(shownColor);
    _label->SetFontSize(big ? 50 : 40);
    // A fade still running for an earlier message would dim the new one and report to the queue
    // too early.
    StopAllRoutines();
    StartRoutine(FadeOut());
}

void UIMessageHelper::DisableShowLabel() {
    if (_label == nullptr) return;
    if (!_label->text().empty()) _wasPermanentlyHidden = true;
    _label->SetEnabled(false);
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
    if (_label == nullptr) return;
    if (hidden) {
        _label->SetEnabled(false);
    } else if (!_wasPermanentlyHidden) {
        _label->SetEnabled(true);
    }
}

engine::Routine UIMessageHelper::FadeOut() {
    // Real time: a message shown over the paused game must still go away.
    co_await engine::WaitForSecondsRealtime(kHoldSeconds);
    for (float t = 0.0f; t < kFadeSeconds; t += engine::Time::unscaledDeltaTime()) {
        engine::Color c = _label->color();
        // With a shown alpha of 1, t = 0.25 of the 0.5 seconds gives 0.5.
        c.a = shownColor.a * (1.0f - t / kFadeSeconds);
        _label->SetColor(c);
        co_await engine::NextFrame();
    }
    // The loop ends without having written zero, so the last step is made here.
    engine::Color c = _label->color();
    c.a = 0.0f;
    _label->SetColor(c);
    UISliderInController* queue = UISliderInController::Instance();
    // Only the helper that the queue itself uses may release its next message.
    if (queue != nullptr && queue->messageHelper == this) queue->ReadyForNextMessage();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UIMessageHelper>("UIMessageHelper")
        .RequireTransform("RectTransform")
        .Field("_label", &UIMessageHelper::_label)
        .Field("shownColor", &UIMessageHelper::shownColor);
    return true;
}();

}  // namespace
