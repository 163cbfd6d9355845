/*
 * Drives a button from two separate states: animatingState for the slide, which Update advances
 * each frame, and state for the cool-down look, which SetState applies. Show starts the slide in,
 * and UpdateLabels starts the slide out once the stock reads 0. The helmet's events move state to
 * Using and ColdDown, and the cooling rate brings it back to Normal. Subscriptions last from
 * OnEnable to OnDisable.
 */
#include "ui/widgets/HelmetButtonHelp.h"

#include <algorithm>
#include <string>

#include "character/CharacterAttachmentCollection.h"
#include "character/Helmet.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "ui/widgets/UITweener.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<HelmetButtonHelp>("HelmetButtonHelp")
        .Field("target", &HelmetButtonHelp::target)
        .Field("onScreen", &HelmetButtonHelp::onScreen)
        .Field("offScreen", &HelmetButtonHelp::offScreen)
        .Field("_duration", &HelmetButtonHelp::_duration)
        .Field("amountLbl", &HelmetButtonHelp::amountLbl)
        .Field("tr", &HelmetButtonHelp::tr)
        .Field("coldDownSprite", &HelmetButtonHelp::coldDownSprite);
    return true;
}();

}  // namespace

// helmet is looked up only here; while it is null, OnEnable skips its events and OnClick adds
// nothing.
void HelmetButtonHelp::Awake() {
    helmet = Helmet::Instance();
    state = State::None;
}

// Each Remove before its Add keeps one subscription however often this runs. UpdateLabels is
// called directly because stock changes made while disabled were not heard.
void HelmetButtonHelp::OnEnable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.onPowerupAmountChanged.Remove(this, &HelmetButtonHelp::UpdateLabels);
    profile.onPowerupAmountChanged.Add(this, &HelmetButtonHelp::UpdateLabels);
    UpdateLabels();
    if (helmet != nullptr) {
        helmet->OnEndHelmet.Remove(this, &HelmetButtonHelp::OnEndHelmet);
        helmet->OnEndHelmet.Add(this, &HelmetButtonHelp::OnEndHelmet);
        helmet->OnSwitchToHelmet.Remove(this, &HelmetButtonHelp::OnSwitchHelmet);
        helmet->OnSwitchToHelmet.Add(this, &HelmetButtonHelp::OnSwitchHelmet);
    }
    GameStats::Instance().OnHelmetInCooling.Remove(this, &HelmetButtonHelp::OnHelmetInCooling);
    GameStats::Instance().OnHelmetInCooling.Add(this, &HelmetButtonHelp::OnHelmetInCooling);
}

void HelmetButtonHelp::OnDisable() {
    GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &HelmetButtonHelp::UpdateLabels);
    if (helmet != nullptr) {
        helmet->OnEndHelmet.Remove(this, &HelmetButtonHelp::OnEndHelmet);
        helmet->OnSwitchToHelmet.Remove(this, &HelmetButtonHelp::OnSwitchHelmet);
    }
    GameStats::Instance().OnHelmetInCooling.Remove(this, &HelmetButtonHelp::OnHelmetInCooling);
}

void HelmetButtonHelp::UpdateLabels() {
    const int stock = GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet);
    if (amountLbl != nullptr) amountLbl->SetText(std::to_string(stock));
    if (stock != 0) return;
    if (animatingState == AnimatingState::AnimatingIn) {
        // Mirrors the elapsed time so the target turns round where it stands: with _duration 0.5
        // and 0.2 elapsed, 40% of the way in, _current becomes 0.3, which is 60% of the way out.
        _current = _duration - _current;
        animatingState = AnimatingState::AnimatingOut;
    } else if (animatingState == AnimatingState::OnScreen) {
        _current = 0.0f;
        animatingState = AnimatingState::AnimatingOut;
    }
}

void HelmetButtonHelp::Init() {
    animatingState = AnimatingState::OffScreen;
    if (target != nullptr) target->SetLocalPosition(offScreen);
}

// A stock of 0 still activates the button but starts no slide in; a negative stock or an
// unfinished tutorial deactivates it. Calling this while sliding in or on screen does not restart
// the slide.
void HelmetButtonHelp::Show() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const int stock = profile.GetUpgradeAmount(PropType::helmet);
    if (profile.tutorialCompleted() && stock >= 0) {
        gameObject()->SetActive(true);
        isActive = true;
        if (stock > 0) {
            if (animatingState == AnimatingState::AnimatingOut) {
                _current = _duration - _current;
                animatingState = AnimatingState::AnimatingIn;
            } else if (animatingState == AnimatingState::OffScreen) {
                _current = 0.0f;
                animatingState = AnimatingState::AnimatingIn;
            }
            SetState(State::Normal);
        }
    } else {
        gameObject()->SetActive(false);
        isActive = false;
    }
}

void HelmetButtonHelp::Update() {
    const bool in = animatingState == AnimatingState::AnimatingIn;
    if (!in && animatingState != AnimatingState::AnimatingOut) return;
    _current += Time::deltaTime();
    const Vector3 from = in ? offScreen : onScreen;
    const Vector3 to = in ? onScreen : offScreen;
    // A zero or negative _duration gives t = 1, so the slide ends in one frame without a division
    // by zero.
    const float t = _duration > 0.0f ? std::clamp(_current / _duration, 0.0f, 1.0f) : 1.0f;
    if (target != nullptr) target->SetLocalPosition(Vector3::Lerp(from, to, t));
    if (_current >= _duration) {
        if (target != nullptr) target->SetLocalPosition(to);
        animatingState = in ? AnimatingState::OnScreen : AnimatingState::OffScreen;
    }
}

void HelmetButtonHelp::SetState(State newState) {
    // A repeat of the current state is dropped, so it cannot refill coldDownSprite or replay the
    // tweener.
    if (state == newState) return;
    state = newState;
    auto cooldown = [this](bool shown) {
        if (coldDownSprite == nullptr) return;
        coldDownSprite->gameObject()->SetActive(shown);
        if (shown) coldDownSprite->SetFillAmount(1.0f);
    };
    switch (newState) {
        case State::ColdDown:
            cooldown(true);
            if (tr != nullptr) tr->SetEnabled(false);
            break;
        case State::Using:
            cooldown(true);
            if (tr != nullptr) {
                tr->SetEnabled(true);
                tr->PlayForward();
            }
            break;
        case State::Normal:
            cooldown(false);
            if (tr != nullptr) tr->SetEnabled(false);
            break;
        case State::None:
            break;
    }
}

// Adds the helmet attachment only in running mode outside a race, with the player alive, stock
// above 0 and the helmet not already active. state is not set here; it changes when
// OnSwitchToHelmet fires.
void HelmetButtonHelp::OnClick() {
    Game* game = Game::Instance();
    if (game == nullptr || game->IsInRaceGame() || !game->IsInRunningMode() || game->IsDead()) return;
    if (GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet) <= 0) return;
    if (helmet == nullptr || game->attachment == nullptr || game->attachment->IsActive(helmet)) return;
    // The stock is not touched here.
    game->attachment->Add(helmet);
}

void HelmetButtonHelp::OnEndHelmet() {
    SetState(State::ColdDown);
}

void HelmetButtonHelp::OnSwitchHelmet(GameObject* go) {
    (void)go;
    SetState(State::Using);
}

void HelmetButtonHelp::OnHelmetInCooling(float rate) {
    if (coldDownSprite != nullptr) coldDownSprite->SetFillAmount(rate);
    if (rate <= 0.001f) SetState(State::Normal);
}
