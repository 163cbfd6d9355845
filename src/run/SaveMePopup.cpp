/*
 * Runs the save-me offer from its opening to a revive or a skip. Show reads the remote setting,
 * draws a trial character and picks either the normal face with its clock and buttons or the trial
 * face. A time-out or a cancel goes through the same decline rules, which may turn the popup to
 * its other face, record something for later offers, or close it and skip the revive. Two
 * routines, the visible clock and a guard clock, both write timeLeft, so one is stopped before the
 * other starts.
 */
#include "run/SaveMePopup.h"

#include <algorithm>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/UIGuildNotify.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/Revive.h"
#include "run/SaveMeAnimateClock.h"
#include "run/SaveMeCancelButton.h"
#include "run/SaveMeManager.h"
#include "run/SaveMe_TryRole.h"
#include "sdk/VellSdk.h"
#include "shop/CharacterScreenManager.h"
#include "shop/TrycharacterSystem.h"
#include "ui/framework/UIModelController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"

using namespace engine;

namespace {

Ref<SaveMePopup> registered;

// The position is written even when the button is hidden; just x varies, as the buttons share one
// height.
void Place(GameObject* button, bool on, float x) {
    if (button == nullptr) return;
    button->SetActive(on);
    button->transform()->SetLocalPosition(Vector3(x, -125.0f, 0.0f));
}

const bool registration = [] {
    ComponentRegistry::Register<SaveMePopup>("SaveMePopup")
        .RequireTransform("RectTransform")
        .Field("xOffset", &SaveMePopup::xOffset)
        .Field("saveMeAnimateClock", &SaveMePopup::saveMeAnimateClock)
        .Field("WatchVideoBtn", &SaveMePopup::WatchVideoBtn)
        .Field("UseKeysBtn", &SaveMePopup::UseKeysBtn)
        .Field("freeBtn", &SaveMePopup::freeBtn)
        .Field("TryRolePop", &SaveMePopup::TryRolePop)
        .Field("Normal", &SaveMePopup::Normal);
    return true;
}();

}  // namespace

SaveMePopup* SaveMePopup::Instance() {
    if (!registered) registered = Object::FindObjectOfType<SaveMePopup>(true);
    return registered.Get();
}

void SaveMePopup::Awake() {
    if (!registered) registered = this;
}

void SaveMePopup::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

SaveMePopup::Setting SaveMePopup::ReadSetting() {
    const std::vector<int> v = VellSdk::Instance().getAdConfigJson("Saveme", {"show", "interval"}, {0, 2});
    Setting s;
    // Remote values are held to what the offer understands: an unknown mode is the plain offer, and a
    // huge interval can neither overflow "interval + 1" nor keep the trial offer away for ever.
    s.show = v[0] >= -1 && v[0] <= 3 ? v[0] : 2;
    s.interval = std::clamp(v[1], 0, 1000);
    return s;
}

void SaveMePopup::SetPauseButtonVisible(bool visible) {
    UIScreenController* ui = UIScreenController::Instance();
    // Gives null both when no controller exists and when the cached screen is missing or of
    // another type.
    auto* ingame = ui != nullptr ? dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI")) : nullptr;
    if (ingame == nullptr) {
        Debug::LogError("IngameScreen == NULL");
        return;
    }
    ingame->SetPauseButtonVisibility(visible);
}

// Draws by weight: an entry's index goes into drawList_ as often as its weight, so weights 3 and 1
// give chances of three in four and one in four. The character on show and unlocked ones are left
// out of both lists built here.
void SaveMePopup::ChooseTrialCharacter() {
    TrycharacterSystem::canUseTryCharacters.clear();
    TrycharacterSystem* system = TrycharacterSystem::Instance();
    if (system == nullptr) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    const Characters::CharacterType shown = CharacterScreenManager::Instance().CurrentShowCharacterType();
    const auto offerable = [&](const OneTryCharacter& entry) {
        return entry.character != shown && !profile.IsCharacterTypeUnlock(entry.character);
    };
    drawList_.clear();
    for (size_t i = 0; i < system->TryCharacters.size(); ++i) {
        OneTryCharacter& entry = system->TryCharacters[i];
        // The entry is a reference, so a used-up character loses its weight in the system's own
        // list, beyond this showing.
        if (entry.NotUseCount <= 0) entry.pobliProbability = 0;
        if (entry.pobliProbability <= 0 || !offerable(entry) ||
            entry.character == TrycharacterSystem::LastTryCharacter)
            continue;
        drawList_.insert(drawList_.end(), static_cast<size_t>(entry.pobliProbability), static_cast<int>(i));
    }
    if (!drawList_.empty()) {
        // KK holds the index into TryCharacters that was drawn, not the position within drawList_.
        TrycharacterSystem::KK =
            drawList_[static_cast<size_t>(Random::Range(0, static_cast<int>(drawList_.size())))];
        TrycharacterSystem::currentTryCharacters =
            system->TryCharacters[static_cast<size_t>(TrycharacterSystem::KK)];
    } else {
        // With nobody to draw, KK and currentTryCharacters keep their earlier values.
        TrycharacterSystem::InLoopMode = true;
    }
    // This list also takes the last tried character and entries without weight, so it can be
    // filled even when the draw found nobody.
    for (const OneTryCharacter& entry : system->TryCharacters)
        if (offerable(entry)) TrycharacterSystem::canUseTryCharacters.push_back(entry);
}

bool SaveMePopup::TrialOfferPossible() const {
    if (Game::IsTestChar() || !GlobalInit::CheckNetwork()) return false;
    if (!VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag)) return false;
    if (!GameDataInfo::Instance().tutorialCompleted()) return false;
    // Without the guide, its step counts as done.
    if (const UIGuildNotify* guide = UIGuildNotify::Instance();
        guide != nullptr && !guide->IsFinished(UIGuildNotify::Type::Once, 1))
        return false;
    // Relies on ChooseTrialCharacter having refilled the list for this showing.
    return tryRole() != nullptr && !TrycharacterSystem::canUseTryCharacters.empty();
}

SaveMe_TryRole* SaveMePopup::tryRole() const {
    return TryRolePop != nullptr ? TryRolePop->GetComponent<SaveMe_TryRole>() : nullptr;
}

void SaveMePopup::Show() {
    UIBaseScreen::Show();
    if (UIScreenController* ui = UIScreenController::Instance(); ui != nullptr && ui->Camera3D != nullptr)
        ui->Camera3D->SetActive(true);
    ClickOut = false;
    const Setting s = ReadSetting();
    // Kept for the whole showing, so later declines follow the same values that chose the face.
    Saveme = {s.show, s.interval};
    ChooseTrialCharacter();
    // No branch in ReShow or DeclineTurnsFace matches -1, so a decline then simply closes the
    // offer.
    if (!TrialOfferPossible()) Saveme[0] = -1;
    bool trial = false;
    // Mode 1 opens on the trial face once the interval counter has run out, mode 3 after an
    // earlier decline set TryOrVideo_3 to 1. Mode 0 opens on the normal face and can turn later;
    // the others stay normal.
    if (Saveme[0] == 1)
        trial = Game::intervalAdd <= 0 && !Game::alreadyWatchTryRole;
    else if (Saveme[0] == 3)
        trial = !Game::alreadyWatchTryRole && Game::TryOrVideo_3 == 1;
    if (trial) {
        ShowTrialFace();
        return;
    }
    if (TryRolePop != nullptr) TryRolePop->SetActive(false);
    if (Normal != nullptr) Normal->SetActive(true);
    NormalShow();
}

void SaveMePopup::ShowTrialFace() {
    if (TryRolePop != nullptr) TryRolePop->SetActive(true);
    if (Normal != nullptr) Normal->SetActive(false);
    if (SaveMe_TryRole* face = tryRole()) face->show();
    // The trial face has no time-out of its own, but its cancel waits out the same first half second:
    // without a clock running here, the one the cancel reads would be left from another showing.
    if (!clock_) {
        if (guard_) StopRoutine(guard_);
        guard_ = StartRoutine(GuardClock());
    }
}

// Counts from 5 seconds to just under 4.5 and stops there, so the value left in timeLeft lets
// cancel clicks through. It stands still while the popup or the game is paused.
Routine SaveMePopup::GuardClock() {
    timeLeft = ANIMATION_DURATION;
    while (timeLeft >= SaveMeCancelButton::kIgnoredFrom) {
        Game* game = Game::Instance();
        if (!pause && (game == nullptr || !game->isPaused())) timeLeft -= Time::deltaTime();
        co_await NextFrame();
    }
    // Emptied on a normal end, so that StopGuardClock does not act on a finished routine.
    guard_ = {};
}

void SaveMePopup::StopGuardClock() {
    if (!guard_) return;
    StopRoutine(guard_);
    guard_ = {};
}

void SaveMePopup::GainFocus() {
    UIBaseScreen::GainFocus();
    pause = false;
    ShowModelAnchor(true);
}

void SaveMePopup::LooseFocus() {
    UIBaseScreen::LooseFocus();
    pause = true;
    ShowModelAnchor(false);
    Debug::Log("TestPause:::_SavemePopup _ LooseFocus");
}

void SaveMePopup::ShowModelAnchor(bool show) {
    UIModelController* models = UIModelController::Instance();
    if (models != nullptr && models->SaveMePopupAnchor != nullptr)
        models->SaveMePopupAnchor->gameObject()->SetActive(show);
}

void SaveMePopup::NormalShow() {
    // Both old routines are stopped before the new clock starts; otherwise two of them would count
    // timeLeft down at once.
    StopGuardClock();
    if (clock_) StopRoutine(clock_);
    clock_ = StartRoutine(startClockAnimation());
    if (UIScreenController* ui = UIScreenController::Instance();
        ui != nullptr && ui->GetTopScreenName() == "IngameUI")
        SetPauseButtonVisible(false);
    VellSdk& sdk = VellSdk::Instance();
    // Free revives come first, then video, then keys; the first case that holds places all three
    // buttons, so none is left over from an earlier showing.
    if (GameStats::Instance().reviveCount >= 1) {
        Place(freeBtn, true, 0.0f);
        Place(WatchVideoBtn, false, 0.0f);
        Place(UseKeysBtn, false, 0.0f);
    } else if (sdk.HasRewardAd(GameDataInfo::videoTag) && GlobalInit::CheckNetwork()) {
        Place(freeBtn, false, 0.0f);
        // At the starting price of 2 the video stands alone in the middle. From 4 on both show,
        // with the default offset at 120 for video and -120 for keys.
        if (SaveMeManager::GetNumberOfKeysToSaveMe() == 2) {
            Place(WatchVideoBtn, true, 0.0f);
            Place(UseKeysBtn, false, 0.0f);
        } else {
            Place(WatchVideoBtn, true, xOffset);
            Place(UseKeysBtn, true, -xOffset);
        }
    } else {
        Place(freeBtn, false, 0.0f);
        Place(WatchVideoBtn, false, 0.0f);
        Place(UseKeysBtn, true, 0.0f);
    }
}

void SaveMePopup::ReShow() {
    if (Saveme[0] == 0 && !Game::alreadyWatchTryRole) {
        ShowTrialFace();
    } else if (Saveme[0] == 1) {
        if (TryRolePop != nullptr) TryRolePop->SetActive(false);
        if (Normal != nullptr) Normal->SetActive(true);
        NormalShow();
    }
}

// Applies a decline by mode. Mode 3 makes a later offer open on the trial face, unless a video was
// already watched. Mode 1 sets the counter to the interval plus one, so 2 gives 3, and the trial
// face stays away while it is above zero. Mode 0 alone can return true, once in a showing.
bool SaveMePopup::DeclineTurnsFace() {
    const int show = Saveme[0];
    if (show == 3) {
        if (Game::TryOrVideo_3 == 0 && !Game::alreadyWatchVideo) Game::TryOrVideo_3 = 1;
    } else if (show == 1) {
        if (Game::intervalAdd <= 0 && !Game::alreadyWatchTryRole) Game::intervalAdd = Saveme[1] + 1;
    } else if (show == 0 && Game::intervalAdd <= 0 && !ClickOut) {
        ClickOut = true;
        ReShow();
        return true;
    }
    return false;
}

Routine SaveMePopup::startClockAnimation() {
    timeLeft = ANIMATION_DURATION;
    pause = false;
    // Runs 0.2 seconds past zero, so the emptied clock stays visible briefly; the clamp keeps the
    // fill at 0 meanwhile.
    while (timeLeft > -0.2f) {
        // Closed from outside (a purchase revived the runner): the clock of that showing is over.
        if (UIScreenController* ui = UIScreenController::Instance();
            ui != nullptr && !ui->IsPopupAlreadyQueued("SaveMePopup")) {
            clock_ = {};
            co_return;
        }
        Game* game = Game::Instance();
        if (!pause && (game == nullptr || !game->isPaused())) {
            if (saveMeAnimateClock != nullptr)
                saveMeAnimateClock->FillSpriteAmount(Mathf::Clamp01(timeLeft / ANIMATION_DURATION));
            timeLeft -= Time::deltaTime();
        }
        co_await NextFrame();
    }
    // Must come before the calls below: Close would otherwise stop the routine it is running in,
    // and ShowTrialFace starts its guard clock just when this handle is empty.
    clock_ = {};
    // A first time-out of mode 0 turns to the trial face once; a second one leaves it up until cancel.
    if (Saveme[0] == 0 && Game::intervalAdd <= 0) {
        if (!ClickOut) {
            ClickOut = true;
            ReShow();
        }
        co_return;
    }
    // Mode 0 with a run-out counter has returned above, so this call can record the decline but
    // not turn the face; its result is not needed.
    DeclineTurnsFace();
    CloseAndSkip();
}

// Stops both routines even when the popup is not the current one, but asks the controller to close
// just when it is, so that another popup in front stays open.
void SaveMePopup::Close() {
    if (clock_) {
        StopRoutine(clock_);
        clock_ = {};
    }
    StopGuardClock();
    if (UIScreenController* ui = UIScreenController::Instance();
        ui != nullptr && ui->GetCurrentPopupName() == "SaveMePopup")
        ui->ClosePopup("");
}

// Shared end of a time-out and a final cancel; the price state is reset because no further revive
// follows in this run.
void SaveMePopup::CloseAndSkip() {
    Close();
    if (Revive* revive = Revive::Instance()) revive->SendSkipRevive();
    SaveMeManager::ResetSaveMeForNewRun();
}

void SaveMePopup::Decline() {
    if (DeclineTurnsFace()) return;
    CloseAndSkip();
}
