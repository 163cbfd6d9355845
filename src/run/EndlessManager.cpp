/*
 * Runs the endless mode from the menu through the intro to the runner's death. StartNewGame
 * subscribes to the runner's stumble and critical-hit events and TopMenu drops them again; Intro
 * rebuilds the track, resets the run and hands over to the running state. A crash goes first to
 * the current character state and arrives in HandleCriticalHit when that state passes it on: a
 * helmet absorbs it, the tutorial track sends the runner back to a checkpoint, or the run ends.
 */
#include "run/EndlessManager.h"

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterState.h"
#include "character/Die.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/Running.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"
#include "run/PathWay.h"
#include "run/Speed.h"
#include "run/ThiefMove.h"
#include "shop/CollectUpgradeManager.h"
#include "track/SpawnUpgradeManager.h"
#include "track/TrackController.h"
#include "track/objects/MovingTrain.h"
#include "track/objects/PickupParticles.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

namespace {

Ref<EndlessManager> registered;

struct Limit {
    float seconds;
    const char* event;
};

// Returns the event of the first limit above `d`, so the table must be in ascending order. Limits
// are exclusive, and a `d` at or past the last one gives `beyond`.
template <size_t N>
const char* ByLength(const Limit (&table)[N], float d, const char* beyond) {
    for (const Limit& l : table)
        if (d < l.seconds) return l.event;
    return beyond;
}

}  // namespace

// Searches only while nothing is registered, which serves callers that come before Awake.
EndlessManager* EndlessManager::Instance() {
    if (!registered) registered = Object::FindObjectOfType<EndlessManager>(true);
    return registered.Get();
}

void EndlessManager::Awake() {
    if (!registered) registered = this;
    BaseGameManager::Awake();
    stats = &GameStats::Instance();
    die = Die::Instance();
}

void EndlessManager::OnDestroy() {
    // Only the registered manager clears the slot, so destroying another one leaves the instance
    // in place.
    if (registered.Get() == this) registered = nullptr;
    // The runner may be gone already; only a live one is told.
    if (character != nullptr && Character::Instance() == character) Listen(false);
}

// Removes both handlers before adding them, so repeated calls with true leave one subscription
// each; a double one would handle every crash twice.
void EndlessManager::Listen(bool on) {
    if (character == nullptr) character = Character::Instance();
    if (character == nullptr) return;
    character->OnStumble.Remove(this, &EndlessManager::OnStumble);
    character->OnCriticalHit.Remove(this, &EndlessManager::OnCriticalHit);
    if (!on) return;
    character->OnStumble.Add(this, &EndlessManager::OnStumble);
    character->OnCriticalHit.Add(this, &EndlessManager::OnCriticalHit);
}

void EndlessManager::StartNewGame() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::endlessStart);
        sound->BackgroundSoundChange(false, false);
    }
    Listen(true);
}

Routine EndlessManager::TopMenu() {
    GlobalInit* init = GlobalInit::Instance();
    if (InitAssets* assets = InitAssets::Instance(); assets != nullptr && init != nullptr && init->firstCity)
        assets->SetSky(*init->firstCity);
    if (topMenu != nullptr) topMenu->StartPlayIdleRummagesAnimation();
    // Stumbles and crashes no longer reach this mode while the menu is up; StartNewGame subscribes
    // again.
    Listen(false);
    co_await NextFrame();
}

Routine EndlessManager::Intro() {
    if (topMenu != nullptr) topMenu->OnNewGameStart(true);
    // References that were missing when Awake ran are looked up again here.
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (character == nullptr) character = Character::Instance();
    if (game == nullptr) game = Game::Instance();
    TakeCharacterAnimation();
    CollectUpgradeManager::Instance().Restart();
    // comes with SideMissions (ResetProgressForMissionIndex): the side missions restart.
    if (UIScreenController* ui = UIScreenController::Instance();
        ui != nullptr && !GameDataInfo::Instance().tutorialCompleted()) {
        if (auto* ingame = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI")))
            ingame->ResetTutorialMesh();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::ingame);
        sound->BackgroundSoundChange(false, false);
    }
    isDead = false;
    if (character != nullptr && character->CharacterPickupParticleSystem != nullptr) {
        if (GameObject* coinEfx = character->CharacterPickupParticleSystem->CoinEFX)
            coinEfx->transform()->SetLocalPosition(PickupParticles::coinEfxOffset);
    }
    // The track is restarted and laid first, so its pieces are there when the runner restarts.
    if (trackController != nullptr) {
        trackController->Restart(false);
        trackController->LayTrackPieces(0.0f);
    }
    if (character != nullptr) character->Restart();
    SpawnUpgradeManager::Instance().Restart();
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    CharacterCamera* camera = characterCamera;
    // Without a camera view or a "startPan" clip this stays at the present time: the loop below is
    // skipped and the field of view goes straight to its end value.
    float endTime = Time::time();
    float startFov = 0.0f;
    float endFov = 0.0f;
    Camera* view = camera != nullptr ? camera->Camera() : nullptr;
    if (camera != nullptr && view != nullptr) {
        startFov = view->fieldOfView();
        endFov = camera->CurrentCameraFollowPlayerConfig().NormalConfig.cameraFOV / 720.0f * 1280.0f;
        if (Animation* pan = camera->Animation(); pan != nullptr && pan->GetClip("startPan") != nullptr) {
            if (AnimationState* st = (*pan)["startPan"]) {
                st->SetSpeed(1.0f);
                endTime += st->length();
            }
            pan->CrossFade("startPan", 0.2f);
        }
    }
    while (Time::time() < endTime) {
        if (view != nullptr) {
            // The clamp holds the blend back until the last second. With a 3 s clip the starting
            // field of view stays for 2 s, and is halfway to the end value with 0.5 s left.
            const float t = Mathf::Clamp01(endTime - Time::time());
            view->SetFieldOfView(endFov + (startFov - endFov) * t);
        }
        co_await NextFrame();
    }
    if (view != nullptr) view->SetFieldOfView(endFov);
    if (camera != nullptr && character != nullptr)
        camera->StartRun(character->transform()->position(), Quaternion::identity());
    isReadyForSlideinPowerups = game == nullptr || !game->IsRunningOnTutorialTrack();
    // Reset after the pan and before the running state begins, so nothing counted during the intro
    // carries into the run.
    GameStats::Instance().Reset();
    UIScreenController::isGetBtnPressed = false;
    if (game != nullptr && Running::Instance() != nullptr) game->ChangeState(Running::Instance());
    co_await NextFrame();
}

void EndlessManager::OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                               BasePlayer::StumbleVerticalHit, const std::string&) {
    if (character == nullptr || game == nullptr) return;
    // The event comes before the stumble's own window starts: a window still open means a second stumble.
    if (!character->isStumbling || game->GetCharacterState() == nullptr) return;
    // A second stumble cuts the speed to the minimum at once; whether it also counts as a crash is
    // settled later in StumbleDeath.
    if (character->speed != nullptr) character->speed->currentSpeed = character->speed->speed().min;
    StartRoutine(StumbleDeath());
}

Routine EndlessManager::StumbleDeath() {
    // Remembers the count to notice a helmet taking a crash during the wait: 2 before and 3 after
    // means this stumble was overtaken, and the routine ends.
    const int absorbed = absorbedCrashes_;
    co_await WaitForSeconds(0.2f);
    if (absorbed != absorbedCrashes_) co_return;
    // Checked after the wait, because the runner may have entered flypack or spring-jump mode, or
    // left the run, in the meantime. Any of these drops the crash.
    if (game == nullptr || game->IsInFlypackMode()) co_return;
    if (!game->IsInGame.Value() || game->IsInSpringJumpMode()) co_return;
    TakeCharacterAnimation();
    if (characterAnimation != nullptr && characterAnimation->GetClip("stumble") != nullptr)
        characterAnimation->CrossFade("stumble", 0.2f);
    if (CharacterState* state = game->GetCharacterState()) state->HandleCriticalHit(true);
}

void EndlessManager::OnCriticalHit(BasePlayer::CriticalHitType type) {
    if (game == nullptr || game->GetCharacterState() == nullptr) return;
    // Stored before the state is told, so code reached from that call can read it.
    hitType = type;
    if (type == BasePlayer::CriticalHitType::Train || type == BasePlayer::CriticalHitType::MovingTrain) {
        // Find may give no model, in which case DieMSound is played.
        const Characters::Model* model = Characters::Find(
            static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter()));
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayAudioClip(model != nullptr && model->girl ? DieWSound : DieMSound);
    }
    // The argument is false only for a fall into water; every other type passes true.
    game->GetCharacterState()->HandleCriticalHit(type != BasePlayer::CriticalHitType::FallIntoWater);
}

void EndlessManager::HandleCriticalHit() {
    if (Helmet::IsActive()) {
        // Tells a StumbleDeath still waiting that the helmet has already paid, so the same mishap
        // does not strike again once the helmet is gone.
        ++absorbedCrashes_;
        if (Helmet* helmet = Helmet::Instance()) helmet->SetStop(1);
        if (character != nullptr) character->StopStumble();
        GameStats::Instance().RemoveHoverHelmPowerup();
        return;
    }
    if (game != nullptr && game->IsRunningOnTutorialTrack()) {
        // The flag stays set until the return is done, so further crashes on the way start no
        // second routine.
        if (!goingBackToCheckpoint) StartRoutine(BackToCheckpoint());
        return;
    }
    GameStats& s = GameStats::Instance();
    s.SetPAUSEPOWERUPS(true);
    isDead = true;
    MovingTrain::ActivateAutoPilot();
    // Filled in before OnGameOver fires, so its listeners receive the final run length.
    s.duration = Time::time() - startTime;
    OnGameOver.Invoke(s);
    // Stops routines still waiting, such as a StumbleDeath in its 0.2 s delay, before the state
    // changes to dying.
    StopAllRoutines();
    if (die == nullptr) die = Die::Instance();
    if (game != nullptr) game->ChangeState(die);
    if (ThiefMove* thief = ThiefMove::instance()) thief->canMove = false;
    PathWay::OnThiefChangeByChar.Invoke(PathWay::ThiefActionWithChar::waiting);
}

// Waits, moves the runner back if the game is still on, and waits out the zoom. The flag is
// cleared on both paths, since crashes on the tutorial track are ignored while it is set.
Routine EndlessManager::BackToCheckpoint() {
    goingBackToCheckpoint = true;
    co_await WaitForSeconds(backToCheckpointDelayTime);
    if (game != nullptr && game->IsInGame.Value()) {
        if (character != nullptr) character->SetBackToCheckPoint(backToCheckpointZoomTime);
        co_await WaitForSeconds(backToCheckpointZoomTime);
    }
    goingBackToCheckpoint = false;
}

void EndlessManager::Megaheadstart() {
    if (isDead) return;
    Flypack* flypack = Flypack::Instance();
    if (flypack != nullptr && game != nullptr) {
        // Both fields are set before the state change, so the flypack state finds them when it
        // starts.
        flypack->headStart = true;
        flypack->powerType = PropType::headsprint;
        game->ChangeState(flypack);
    }
    // Fires even when no flypack was found; only a dead runner suppresses it.
    OnHeadstartInput.Invoke();
}

// A run of 45 s gives "pass_31_60s"; exactly 30 s falls there too, and 420 s or more gives
// "pass_420s_".
const char* EndlessManager::SingleRunDurationEvent(float d) {
    static constexpr Limit table[] = {{30, "pass_0_30s"},     {60, "pass_31_60s"},    {120, "pass_61_120s"},
                                      {180, "pass_121_180s"}, {300, "pass_180_300s"}, {420, "pass_301_420s"}};
    return ByLength(table, d, "pass_420s_");
}

// Finer steps than the normal table: 95 s gives "tutorial_play_91_120s", and 300 s or more the
// last name.
const char* EndlessManager::TutorialSingleRunDurationEvent(float d) {
    static constexpr Limit table[] = {
        {10, "tutorial_play_0_10s"},     {20, "tutorial_play_11_20s"},   {30, "tutorial_play_21_30s"},
        {40, "tutorial_play_31_40s"},    {50, "tutorial_play_41_50s"},   {60, "tutorial_play_51_60s"},
        {90, "tutorial_play_61_90s"},    {120, "tutorial_play_91_120s"}, {180, "tutorial_play_121_180s"},
        {240, "tutorial_play_181_240s"}, {300, "tutorial_play_241_300s"}};
    return ByLength(table, d, "tutorial_play_300s_");
}

void EndlessManager::UM_OnSingleRunDuration() {
    OlmoCloud::Instance().Statistics("", "", SingleRunDurationEvent(Time::time() - startTime), 0, 0, nullptr);
}

void EndlessManager::UM_OnTutorialSingleRunDuration() {
    // A preference that was never stored reads as 0, so nothing is sent until it has been set to
    // 1.
    if (PlayerPrefsDict::GetInt("UMOnTutorialSingleRun", 0) != 1) return;
    OlmoCloud::Instance().Statistics("", "", TutorialSingleRunDurationEvent(Time::time() - startTime), 0, 0,
                                     nullptr);
}
