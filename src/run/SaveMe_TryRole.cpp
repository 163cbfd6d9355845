/*
 * Presents a trial character in the revive popup and, once its reward video has finished, revives
 * the run with that character. show() picks the character, fetches its model and starts Present(),
 * which reveals the model and keeps it and the button animated while the component is enabled.
 * OnTry() opens the video popup, and the result comes back later through offer_ to OnFreeReward(),
 * which uses the characterType that show() stored. OnClose() instead lowers the offer's count and
 * lets the popup's Saveme values decide what follows.
 */
#include "run/SaveMe_TryRole.h"

#include "character/CharacterModel.h"
#include "core/profile/GameDataInfo.h"
#include "core/util/DelayInvoke.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/Game.h"
#include "run/GlobalInit.h"
#include "run/Revive.h"
#include "run/SaveMeManager.h"
#include "run/SaveMePopup.h"
#include "sdk/VideoLoadingPopup.h"
#include "shop/TrycharacterSystem.h"
#include "ui/framework/UIModelController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

using namespace engine;

namespace {

// The initialiser runs for its side effect, and the bool only gives it a place to run. The key
// "SaveMePopup" is spelt differently from the member saveMePopup that it fills.
const bool registration = [] {
    ComponentRegistry::Register<SaveMe_TryRole>("SaveMe_TryRole")
        .RequireTransform("RectTransform")
        .Field("TryLab", &SaveMe_TryRole::TryLab)
        .Field("saveme_try", &SaveMe_TryRole::saveme_try)
        .Field("saveBtu", &SaveMe_TryRole::saveBtu)
        .Field("SaveMePopup", &SaveMe_TryRole::saveMePopup)
        .Field("tryButton", &SaveMe_TryRole::tryButton)
        .Field("closeButton", &SaveMe_TryRole::closeButton);
    return true;
}();

}  // namespace

void SaveMe_TryRole::Awake() {
    if (tryButton != nullptr) tryButton->onClick.Add(this, &SaveMe_TryRole::OnTry);
    if (closeButton != nullptr) closeButton->onClick.Add(this, &SaveMe_TryRole::OnClose);
}

void SaveMe_TryRole::OnEnable() {
    offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        OnFreeReward(type, id, tag, adType);
    });
}

void SaveMe_TryRole::OnDisable() {
    offer_.Disable();
}

// cc starts at -1, so with three entries successive calls give 0, 1, 2 and then 0 again. A list
// that has shrunk to cc entries or fewer also restarts at 0. An empty list gives 0 too, which is
// no valid index, so show() tests for that first.
int SaveMe_TryRole::getLoopTryChar() {
    const int count = static_cast<int>(TrycharacterSystem::canUseTryCharacters.size());
    ++cc;
    if (cc >= count || cc < 0) cc = 0;
    return cc;
}

void SaveMe_TryRole::show() {
    if (saveme_try != nullptr) {
        if (AnimationState* s = saveme_try->GetState("saveme_try")) {
            s->SetTime(0.0f);
            s->SetEnabled(false);
        }
        saveme_try->Stop();
    }
    // If neither branch finds a character, characterType keeps its value from the showing before.
    if (TrycharacterSystem::InLoopMode && !TrycharacterSystem::canUseTryCharacters.empty()) {
        const int at = getLoopTryChar();
        characterType = TrycharacterSystem::canUseTryCharacters[static_cast<size_t>(at)].character;
    } else if (TrycharacterSystem::currentTryCharacters) {
        characterType = TrycharacterSystem::currentTryCharacters->character;
    }
    // Forgotten first, so that without a controller or a new model Present() does not go on
    // animating the previous one.
    Cmodel = nullptr;
    modelRoot_ = nullptr;
    if (UIModelController* models = UIModelController::Instance()) {
        if (models->SaveMePopupAnchor != nullptr) models->SaveMePopupAnchor->gameObject()->SetActive(true);
        if (GameObject* model = models->ShowCharacterInCelebration(characterType, 0,
                                                                   UIModelController::ModelScreen::SaveMe)) {
            Cmodel = model->GetComponentInChildren<CharacterModel>(true);
            modelRoot_ = model;
            // Kept hidden until Present() reveals it shortly after the entrance has started.
            model->SetActive(false);
        }
    }
    // A second showing must end the running loop, or two loops would start clips on the same
    // model.
    if (presentation_) StopRoutine(presentation_);
    presentation_ = StartRoutine(Present());
}

// Each frame adds its share of the length: a wait of 0.5 s at 0.125 s a frame adds 0.25 and ends
// after four frames.
Routine SaveMe_TryRole::Wait(float seconds) {
    // Waited as the frame times added up over the length, so a zero length passes at once.
    for (float f = 0.0f; seconds > 0.0f && f < 1.0f; f += Time::deltaTime() / seconds)
        co_await NextFrame();
}

// Returns the clip's length for the caller to wait on, or 0 when the model, its animation or the
// clip is absent, so that Wait() skips that step.
float SaveMe_TryRole::PlayOnModel(const char* clip) {
    Animation* animation = Cmodel != nullptr ? Cmodel->GetAnimation() : nullptr;
    if (animation == nullptr) return 0.0f;
    auto found = animation->GetClip(clip);
    if (!found) return 0.0f;
    animation->Play(clip);
    return found->length();
}

Routine SaveMe_TryRole::Present() {
    if (saveme_try != nullptr) {
        saveme_try->Play("saveme_try");
        if (AnimationState* s = saveme_try->GetState("saveme_try")) s->SetSpeed(1.0f);
    }
    // The waits below add up frame times, so the clock is set to normal speed before the first of
    // them.
    Time::SetTimeScale(1.0f);
    co_await Wait(0.1f);
    if (GameObject* model = modelRoot_.Get()) model->SetActive(true);
    co_await Wait(PlayOnModel("save_down"));
    for (const char* clip : {"save_alert3", "save_alert1", "save_alert2"})
        co_await Wait(PlayOnModel(clip));
    // The delayed call below captures this reference by value and tests it, since the button may
    // be gone when the second has passed.
    Ref<Animation> button = saveBtu;
    while (isActiveAndEnabled()) {
        co_await Wait(PlayOnModel("save_alert1"));
        co_await Wait(PlayOnModel("save_alert1"));
        const float length = PlayOnModel(Random::Range(0, 2) == 0 ? "save_alert2" : "save_alert3");
        DelayInvoke::delayDo(
            [button] {
                if (button) button->Play();
            },
            1.0f);
        // A model without its clips would spin this loop in one frame.
        co_await Wait(length > 0.0f ? length : 1.0f);
    }
}

void SaveMe_TryRole::OnTry() {
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    // Without a network or a ready video only the notice slides in, and the offer is not marked as
    // opened.
    if (!GlobalInit::CheckNetwork() || !VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag)) {
        if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->OnNetErrorPickedUp();
        return;
    }
    // The popup's static request is filled in before the popup is pushed.
    VideoLoadingPopup::adType = VellSdk::ADTYPE_VIDEO;
    VideoLoadingPopup::rewardId = kRewardId;
    offer_.Opened();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(VideoLoadingPopup::kName);
}

void SaveMe_TryRole::OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int eventType) {
    (void)tag;
    (void)eventType;
    // Other ad events and the videos of other offers arrive here too; only a finished video with
    // this face's id earns the revive.
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kRewardId) return;
    ClearModels();
    // In loop mode cc already moves the offer on, so the last character is recorded only outside
    // it.
    if (!TrycharacterSystem::InLoopMode) TrycharacterSystem::LastTryCharacter = characterType;
    if (Game* game = Game::Instance()) game->TestCharacter(static_cast<int>(characterType), 0);
    ReviveGameSuc();
    GameDataInfo::Instance().SaveIfDirty();
    if (saveMePopup != nullptr) saveMePopup->Close();
}

// Static, as it works on the game's shared state alone. The use counters go up for a trial as
// well, and both in-game purchase flags are reset.
void SaveMe_TryRole::ReviveGameSuc() {
    SaveMePopup::SetPauseButtonVisible(true);
    if (Revive* revive = Revive::Instance()) revive->SendRevive();
    SaveMeManager::IncrementNumberOfUsedKeys();
    SaveMeManager::IncreaseNumOfUseSaveMe();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    // A trial revive spends no keys, so it reports none to the tasks.
}

void SaveMe_TryRole::OnClose() {
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    TrycharacterSystem* system = TrycharacterSystem::Instance();
    // KK is checked against the list before it serves as an index, and the count stops at 0. This
    // comes before the popup test, so the offer is used up even without a popup.
    const int kk = TrycharacterSystem::KK;
    if (system != nullptr && kk >= 0 && kk < static_cast<int>(system->TryCharacters.size())) {
        OneTryCharacter& entry = system->TryCharacters[static_cast<size_t>(kk)];
        if (entry.NotUseCount > 0) --entry.NotUseCount;
    }
    if (saveMePopup == nullptr) return;
    switch (saveMePopup->Saveme[0]) {
        case 3:
            if (Game::TryOrVideo_3 == 1) Game::TryOrVideo_3 = 0;
            CloseAndSkip();
            break;
        case 1:
            // The popup is turned over only while intervalAdd is 0 or less; otherwise this press
            // leaves it as it is.
            if (Game::intervalAdd <= 0) {
                ClearModels();
                saveMePopup->ReShow();
            }
            break;
        case 0:
            // With Saveme[1] at 2, intervalAdd becomes 3.
            Game::intervalAdd = saveMePopup->Saveme[1] + 1;
            CloseAndSkip();
            break;
        default:
            break;
    }
}

void SaveMe_TryRole::CloseAndSkip() {
    if (saveMePopup != nullptr) saveMePopup->CloseAndSkip();
    ClearModels();
}

void SaveMe_TryRole::ClearModels() {
    if (UIModelController* models = UIModelController::Instance()) models->ClearModels(false);
}
