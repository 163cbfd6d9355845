/*
 * Drives one button of a slide-in panel, which must call InitSlideinButton before clicks are
 * accepted. The panel asks Check whether to offer the button, then Show and Hide move it with a
 * SpringPosition. The background's raycast flag doubles as the mark that the button is on offer. A
 * click on a buy button pays the coins here, then passes the index to the panel, which applies the
 * effect.
 */
#include "ui/widgets/SlideinPowerupButton.h"

#include <algorithm>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "ui/widgets/SlideinPowerupHelper.h"
#include "ui/widgets/SpringPosition.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SlideinPowerupButton>("SlideinPowerupButton")
        .RequireTransform("RectTransform")
        .Field("needBuy", &SlideinPowerupButton::needBuy)
        .Field("_background", &SlideinPowerupButton::_background)
        .Field("_amount", &SlideinPowerupButton::_amount)
        .Field("springStrength", &SlideinPowerupButton::springStrength);
    return true;
}();

// With no Game instance, nothing counts as paused.
bool Paused() {
    const Game* game = Game::Instance();
    return game != nullptr && game->isGamePaused();
}

}  // namespace

void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper* panel, int buttonIndex, PropType type,
                                             const Vector3& pos) {
    _helper = panel;
    index = buttonIndex;
    propType = type;
    transform()->SetLocalPosition(pos);
    UpdateAmount();
    // The button starts hidden, so it must not take touches until Show turns this back on.
    if (_background != nullptr) _background->SetRaycastTarget(false);
    hasInit = true;
}

void SlideinPowerupButton::UpdateAmount() {
    if (_amount == nullptr) return;
    const GameDataInfo& profile = GameDataInfo::Instance();
    _amount->SetText(
        std::to_string(needBuy ? profile.GetPowerupPrice(propType) : profile.GetUpgradeAmount(propType)));
}

bool SlideinPowerupButton::Check() const {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const int stock = profile.GetUpgradeAmount(propType);
    if (!needBuy) return stock > 0;
    // A buy button is offered only when the stock is empty, so it never competes with a stock
    // button of the same type. Coins equal to the price are enough.
    return stock <= 0 && profile.amountOfCoins() >= profile.GetPowerupPrice(propType);
}

void SlideinPowerupButton::Show(const Vector3& offPos, const Vector3& onPos) {
    if (_background != nullptr) {
        _background->SetRaycastTarget(true);
        _background->SetColor(INACTIVE_BUTTON_BACKGROUND_COLOR);
    }
    // Placed at the hidden spot first, so that the spring starts its slide from there.
    transform()->SetLocalPosition(offPos);
    SpringPosition::Begin(gameObject(), onPos, springStrength);
}

void SlideinPowerupButton::Hide(bool instant, const Vector3& offPos) {
    // Switched off before the slide, so the button cannot be used while it is leaving.
    if (_background != nullptr) _background->SetRaycastTarget(false);
    if (instant) {
        // A spring still running would pull the button away from the place set next.
        if (SpringPosition* spring = gameObject()->GetComponent<SpringPosition>()) spring->SetEnabled(false);
        transform()->SetLocalPosition(offPos);
    } else {
        SpringPosition::Begin(gameObject(), offPos, springStrength);
    }
}

void SlideinPowerupButton::ResetPowerupButtonColor() {
    // A running fade would overwrite the colour on its next step.
    if (fade_) StopRoutine(fade_);
    if (_background != nullptr) _background->SetColor(INACTIVE_BUTTON_BACKGROUND_COLOR);
}

void SlideinPowerupButton::SetPowerupColor(bool animateIn) {
    if (_background == nullptr) return;
    if (fade_) StopRoutine(fade_);
    // True lights the button at once; false starts the fade back, which takes half a second at
    // speed 2.
    if (animateIn) {
        _background->SetColor(ACTIVE_BUTTON_BACKGROUND_COLOR);
    } else {
        fade_ = StartRoutine(AnimateColor(_background, ACTIVE_BUTTON_BACKGROUND_COLOR,
                                          INACTIVE_BUTTON_BACKGROUND_COLOR, 2.0f));
    }
}

Routine SlideinPowerupButton::AnimateColor(ui::Image* sprite, Color32 startValue, Color32 endValue,
                                           float speedFactor) {
    // The image may be destroyed between frames, so the reference is tested before each use.
    Ref<ui::Image> target = sprite;
    const Color from = startValue;
    const Color to = endValue;
    for (float factor = 0.0f;;) {
        if (!target) co_return;
        // At speed 2 a 0.1 s frame adds 0.2, so five such frames finish the fade. The cap makes
        // the last step land exactly on the end colour.
        factor = std::min(1.0f, factor + Time::deltaTime() * speedFactor);
        target->SetColor(Color::Lerp(from, to, factor));
        if (factor >= 1.0f) co_return;
        co_await NextFrame();
    }
}

void SlideinPowerupButton::OnPointerDown(ui::PointerEventData& eventData) {
    (void)eventData;
    if (Paused()) return;
    SetPowerupColor(true);
}

void SlideinPowerupButton::OnPointerUp(ui::PointerEventData& eventData) {
    (void)eventData;
    if (Paused()) return;
    SetPowerupColor(false);
}

void SlideinPowerupButton::OnPointerClick(ui::PointerEventData& eventData) {
    (void)eventData;
    // Set before any check, so a click that is turned down below is recorded too.
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    if (!hasInit) {
        Debug::LogError(gameObject()->name() + " was used without being initialized");
        return;
    }
    if (Paused() || _background == nullptr || !_background->raycastTarget()) return;
    if (needBuy) {
        GameDataInfo& profile = GameDataInfo::Instance();
        // Read once, so the coins taken and the amount reported agree. The balance is tested again
        // because it can have changed since the button was offered.
        const int price = profile.GetPowerupPrice(propType);
        if (profile.amountOfCoins() < price) return;
        profile.SetAmountOfCoins(profile.amountOfCoins() - price);
        if (propType == PropType::headsprint)
            OlmoCloud::Instance().Statistics("", "", "use_coins_buy_headstart", 0, price, nullptr);
        else if (propType == PropType::doubleMultiplier)
            OlmoCloud::Instance().Statistics("", "", "use_coins_buy_score", 0, price, nullptr);
    }
    if (_helper != nullptr) _helper->SlideinPowerupClicked(index);
}
