/*
 * Plays out a death as a chain of timed waits and ends it in one of two ways. Begin lets the
 * runner drop, holds the camera on it, records the time of death, queues the offer if allowed and
 * waits for a tap, a timeout or a decline. It then starts DelayGameOverScreen as a routine of its
 * own, which leads to the top menu. Revive is the other way out: it stops this component's
 * routines and changes the state back to running.
 */
#include "character/Die.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Running.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TasksManager.h"
#include "run/BaseGameManager.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/SaveMeManager.h"
#include "run/SaveMePopup.h"
#include "run/ThiefMove.h"
#include "sdk/AdStrategy.h"
#include "ui/framework/UIScreenController.h"

namespace {

// Runs during static initialisation, so the type and its field are known by name before a scene
// asks for them.
const bool registration = [] {
    engine::ComponentRegistry::Register<Die>("Die").Field("waitTimeBeforeScreen", &Die::waitTimeBeforeScreen);
    return true;
}();

}  // namespace

using namespace engine;

namespace {
Ref<Die> registered;
}  // namespace

Die* Die::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Die>(true);
    return registered.Get();
}

void Die::Awake() {
    if (!registered) registered = this;
    TakeReferences();
}

void Die::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void Die::TakeReferences() {
    stats = &GameStats::Instance();
    if (game == nullptr) game = Game::Instance();
    if (character == nullptr) character = Character::Instance();
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
}

// Keeps the camera on the runner in both timed phases of Begin, which must call it every frame.
void Die::Follow(float dt) {
    if (characterCamera != nullptr && character != nullptr)
        characterCamera->UpdatePosition(character->transform()->position(), Quaternion::identity(), dt, true);
}

Routine Die::Begin() {
    TakeReferences();
    float time = 0.0f;
    // The same component serves later deaths, so a decline left over from the last one would cut
    // this one's wait short.
    skipRevive = false;
    isShowHelpMe = false;
    // In water the runner is not moved by gravity and the landing test is skipped, so this phase
    // lasts its full half second.
    const bool water =
        game != nullptr && game->HitType() == static_cast<int>(BasePlayer::CriticalHitType::FallIntoWater);
    auto* controller = character != nullptr ? character->GetComponent<CharacterController>() : nullptr;
    // The drop: at most half a second, even when the runner has not landed by then.
    while (time < 0.5f) {
        if (!water) {
            // A missing runner leaves controller null, so this break also guards the call on
            // character below.
            if (controller == nullptr || controller->isGrounded()) break;
            character->MoveWithGravity();
        }
        const float dt = Time::deltaTime();
        time += dt;
        Follow(dt);
        co_await NextFrame();
    }
    time = 0.0f;
    // A second half second of camera follow comes after the drop, so up to about one second passes
    // before the offer is queued.
    while (time < 0.5f) {
        const float dt = Time::deltaTime();
        time += dt;
        Follow(dt);
        co_await NextFrame();
    }
    // The duration is cut to whole seconds: a run of 42.9 s reports 42.
    if (game != nullptr && game->gameManager != nullptr)
        TasksManager::Instance().PlayerDidThis(
            TaskTarget::TimeDeath, static_cast<int>(std::floor(game->gameManager->GetDuration())), -1);
    // With 49 keys used in this run the offer is still made; with 50 it is not.
    isShowHelpMe = SaveMeManager::_numberOfUsedKeysInCurrentRun < 50;
    if (isShowHelpMe) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->QueuePopup("SaveMePopup");
    } else {
        const SaveMePopup::Setting setting = SaveMePopup::ReadSetting();
        // A count that is still positive is left alone, so repeated deaths do not restart it. An
        // interval of 2 stores 3.
        if (setting.show == 1 && Game::intervalAdd <= 0 && !Game::alreadyWatchTryRole)
            Game::intervalAdd = setting.interval + 1;
    }
    time = 0.0f;
    for (;;) {
        // A mouse release or the end of the first touch both count as the tap, so a finger that
        // stays down does not end the wait.
        bool released = Input::GetMouseButtonUp(0);
        if (Input::touchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            released = released || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        }
        if (time >= waitTimeBeforeScreen || released || skipRevive) break;
        time += Time::deltaTime();
        co_await NextFrame();
    }
    // With the offer up only a decline ends the death view; a revive replaces this routine.
    if (isShowHelpMe && !skipRevive) {
        while (!skipRevive)
            co_await NextFrame();
    }
    // Started on this component rather than awaited, so StopAllRoutines in Revive can cancel it.
    StartRoutine(DelayGameOverScreen());
}

// The three steps fall in separate frames: first the ad call, then the screen, then the top menu.
Routine Die::DelayGameOverScreen() {
    if (AdStrategy* ads = AdStrategy::Instance()) ads->EndlessGameOverCustomAd();
    co_await NextFrame();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->EndlessGameOverTriggered();
    co_await NextFrame();
    if (game != nullptr) game->StartTopMenu();
}

// Undoes the marks of the death before handing over: the enemy, thief, stumble and power-up pause
// are cleared and the run is marked as in game before Running takes over.
void Die::Revive() {
    TakeReferences();
    if (game != nullptr) game->ResetEnemy();
    if (ThiefMove* thief = ThiefMove::instance(); thief != nullptr && thief->IsInThiefSpeace) {
        thief->beAttacked = false;
        thief->canMove = true;
    }
    if (character != nullptr && character->isStumbling) character->StopStumble();
    stats->SetPAUSEPOWERUPS(false);
    if (game != nullptr) game->IsInGame.SetValue(true);
    // Without this a hand-off already under way would still open the top menu over the revived
    // run.
    StopAllRoutines();
    if (characterCamera != nullptr && character != nullptr)
        characterCamera->Reset(character->transform()->position(), Quaternion::identity(), true);
    if (game != nullptr) game->ChangeState(Running::Instance());
    if (EndlessManager* endless = EndlessManager::Instance()) endless->isDead = false;
}
