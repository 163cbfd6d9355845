/*
 * Carries a banner from its first activation to its exit. Awake settles both positions and hides
 * the object; each SlideIn then springs it into place and arms three countdowns, which Update runs
 * down. The one-second countdown hands the turn back to UISliderInController while this banner is
 * still on screen.
 */
#include "ui/framework/UISlideIn.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/widgets/SpringPosition.h"

void UISlideIn::Awake() {
    if (rectTransform == nullptr) rectTransform = dynamic_cast<engine::ui::RectTransform*>(transform());
    // Moves the shown position down by the ad's height: y of -100 with a height of 50 gives -150.
    // The change is made to posOn itself, so it may run only once per banner.
    if (!GameDataInfo::Instance().hasRemoveAds()) {
        if (UIScreenController* controller = UIScreenController::Instance())
            posOn.y -= controller->bannerHeight;
    }
    if (rectTransform != nullptr) rectTransform->SetAnchoredPosition(posOff);
    gameObject()->SetActive(false);
}

void UISlideIn::SlideIn() {
    SpringTo(posOn);
    _readyForNextTimer = 1.0f;
    _slideOutTimer = 3.0f;
    _triggerReadyForNext = true;
    _triggerSlideOut = true;
    _shownTimer = kShownCallbackDelay;
    _triggerShown = true;
}

void UISlideIn::SlideOut() {
    SpringTo(posOff);
}

void UISlideIn::SpringTo(const engine::Vector2& pos) {
    // On real time, as the banner's timers: a paused game does not hold a banner half in.
    SpringPosition::Begin(gameObject(), engine::Vector3(pos.x, pos.y, 0.0f), kSpringStrength)
        ->ignoreTimeScale = true;
}

void UISlideIn::ReadyForNewMessage() {
    if (UISliderInController* controller = UISliderInController::Instance()) {
        // Cleared first, since ReadyForNextSlide does nothing while the flag is set.
        controller->slideInActive = false;
        controller->ReadyForNextSlide();
    }
}

void UISlideIn::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (_triggerShown) {
        _shownTimer -= dt;
        if (_shownTimer <= 0.0f) {
            _triggerShown = false;
            if (_onDidShowCallback) _onDidShowCallback();
        }
    }
    if (_triggerSlideOut) {
        _slideOutTimer -= dt;
        if (_slideOutTimer <= 0.0f) {
            _triggerSlideOut = false;
            SlideOut();
        }
    }
    if (_triggerReadyForNext) {
        _readyForNextTimer -= dt;
        if (_readyForNextTimer <= 0.0f) {
            // Cleared before the call, which may show the next notice on this same banner: SlideIn
            // then arms the flag again, and clearing it afterwards would stall the queue.
            _triggerReadyForNext = false;
            ReadyForNewMessage();
        }
    }
}
