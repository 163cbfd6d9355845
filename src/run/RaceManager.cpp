/*
 * Takes a race from intro to result screen. Intro restarts the runners and starts the clock,
 * AddHandle records inputs while it runs, and HandleFinishRace stores the run and starts Finish,
 * which fades, returns to the top menu and starts DelayGameOverScreen. Inputs and the finish are
 * accepted only while clockStarted_ is set and finished_ is not; both are cleared for a new race.
 * HandleCancelRace clears clockStarted_, so a finish reported after it is ignored.
 */
#include "run/RaceManager.h"

#include "character/CameraFade.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Running.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"
#include "run/RacePlayer.h"
#include "run/Record.h"
#include "sdk/AdStrategy.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

namespace {

Ref<RaceManager> registered;

// The moment the finish fades the screen and the result screen takes over.
constexpr float kFinishDelay = 0.7f;

}  // namespace

RaceManager* RaceManager::Instance() {
    // A failed search is repeated on the next call; a found manager is kept until its OnDestroy.
    if (!registered) registered = Object::FindObjectOfType<RaceManager>(true);
    return registered.Get();
}

void RaceManager::Awake() {
    if (!registered) registered = this;
    BaseGameManager::Awake();
    // A fade that is already assigned is kept; otherwise the one on the camera is used.
    if (cameraFade == nullptr && characterCamera != nullptr)
        cameraFade = characterCamera->GetComponent<CameraFade>();
}

void RaceManager::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

Routine RaceManager::TopMenu() {
    GlobalInit* init = GlobalInit::Instance();
    if (InitAssets* assets = InitAssets::Instance(); assets != nullptr && init != nullptr && init->race)
        assets->SetSky(*init->race);
    if (topMenu != nullptr) topMenu->StartPlayIdleRummagesAnimation();
    co_await NextFrame();
}

void RaceManager::StartNewGame() {
    finished_ = false;
    clockStarted_ = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::raceStart);
        sound->BackgroundSoundChange(false, false);
    }
}

Routine RaceManager::Intro() {
    if (character == nullptr) character = Character::Instance();
    if (game == nullptr) game = Game::Instance();
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    // Cleared here as well as in StartNewGame, so inputs during the intro are not recorded.
    finished_ = false;
    clockStarted_ = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::race);
        sound->BackgroundSoundChange(false, false);
    }
    if (character != nullptr) character->Restart();
    co_await NextFrame();

    // Seconds still to wait. It stays 0 without a camera, rig or clip, and the race then starts
    // without waiting for the intro.
    float left = 0.0f;
    if (characterCamera != nullptr) {
        if (Animation* rig = characterCamera->Animation();
            rig != nullptr && rig->GetClip("BeginRun") != nullptr) {
            if (AnimationState* st = (*rig)["BeginRun"]) {
                st->SetSpeed(1.0f);
                left = st->length();
            }
            rig->CrossFade("BeginRun", 0.2f);
        }
    }
    while (left > 0.0f) {
        left -= Time::deltaTime();
        co_await NextFrame();
    }

    // The ghosts restart after the camera clip, shortly before the clock starts, so that they do
    // not run off during the intro; an empty slot is skipped.
    if (RacePlayer* ghost = character1.Get()) ghost->Restart();
    if (RacePlayer* ghost = character2.Get()) ghost->Restart();
    if (characterCamera != nullptr && character != nullptr)
        characterCamera->StartRun(character->transform()->position(), Quaternion::identity());
    GameStats::Instance().Reset();
    UIScreenController::isGetBtnPressed = false;
    // The race clock starts here: every recorded input and the finish time count from this moment.
    fixedStartTime = Time::fixedTime();
    // Set before the change to Running, so the clock check in AddHandle already passes when that
    // state begins.
    clockStarted_ = true;
    if (game != nullptr && Running::Instance() != nullptr) game->ChangeState(Running::Instance());
    co_await NextFrame();
}

// Overwriting a slot does not destroy the ghost already there; ClearOtherCharacter does that.
void RaceManager::SetOtherCharacter(RacePlayer* c, std::shared_ptr<SingleRaceHandleData> data, int id) {
    if (id == 0) {
        character1 = c;
        player1 = std::move(data);
    } else {
        character2 = c;
        player2 = std::move(data);
    }
}

void RaceManager::ClearOtherCharacter() {
    player1.reset();
    player2.reset();
    for (Ref<RacePlayer>* ghost : {&character1, &character2}) {
        // The object is destroyed before the slot is cleared, since the slot is what leads to it.
        if (RacePlayer* c = ghost->Get()) Object::Destroy(c->gameObject());
        *ghost = nullptr;
    }
}

void RaceManager::AddHandle(SingleRaceHandleData::Type type) {
    // Only the race itself is recorded: nothing before the clock starts or after the finish.
    if (!clockStarted_ || finished_) return;
    if (game == nullptr || !game->IsInRaceGame() || !game->IsInGame.Value()) return;
    // The time is read at the call, so an input must be reported at the moment it happens, not
    // later.
    if (Record* record = Record::Instance()) record->AddHandle(GetFixedDuration(), type);
}

void RaceManager::HandleFinishRace() {
    // A second entry into the finish line (a lane change inside it, a jump) stores nothing more.
    if (finished_ || !clockStarted_) return;
    finished_ = true;
    ++finishCount_;
    if (Record* record = Record::Instance()) {
        // The time goes in before SaveRaceData, so that it belongs to the run being saved.
        record->SetRaceTime(GetFixedDuration());
        record->SaveRaceData();
    }
    StartRoutine(Finish());
}

Routine RaceManager::Finish() {
    const float deadline = Time::time() + kFinishDelay;
    if (cameraFade != nullptr) cameraFade->SetToAndThenBack(finishFadeData);
    while (Time::time() < deadline)
        co_await NextFrame();
    // Must come before DelayGameOverScreen is started, or that routine would be stopped along with
    // the rest.
    StopAllRoutines();
    if (game != nullptr) game->StartTopMenu();
    StartRoutine(DelayGameOverScreen());
}

Routine RaceManager::DelayGameOverScreen() {
    // The result screen opens a frame after the return to the top menu, and the ad call follows
    // one frame later still.
    co_await NextFrame();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->RaceGameOverTriggered();
    co_await NextFrame();
    if (AdStrategy* ads = AdStrategy::Instance()) ads->RaceGameOverCustomAd();
}

void RaceManager::HandleCancelRace() {
    // The race clock stops with the cancel: nothing of this race is recorded or stored any more.
    clockStarted_ = false;
    if (game == nullptr) game = Game::Instance();
    if (game != nullptr) game->StartTopMenu();
}
