/*
 * Moves a guard along behind the runner and plays its clips. Initialize collects the runner, the
 * game and the clips; from then on LateUpdate places the guard each frame from three separately
 * handled axes: x smoothed, y by its own gravity over a smoothed floor, z a distance behind the
 * runner. The runner's events start routines that wait until the guard reaches the spot before
 * moving it vertically, while CatchUp and ResetCatchUp change distanceToCharacter over time. Those
 * routines share distanceToCharacter, verticalSpeed and closeToCharacter with LateUpdate, so
 * Restart, CatchUp and CatchPlayer stop the running ones first. The catch, train and water endings
 * move the enemy figures themselves to the runner, and ResetModelRootPosition puts them back.
 */
#include "run/FollowingGuard.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "character/CharacterRendering.h"
#include "character/Running.h"
#include "core/util/myTween.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "ui/screens/Settings.h"
#include "ui/screens/waypoints/PointFields.h"

using namespace engine;

namespace {

// Filled by Awake or by the first Instance call, and cleared in OnDestroy by the guard it refers
// to.
Ref<FollowingGuard> found;

// The list is a template argument, so each instantiation is a plain function with the same
// signature, which the registration below can take by address.
template <FollowingGuard::ClipList FollowingGuard::DefaultAnimations::*List>
bool ReadList(FollowingGuard& g, const SceneJson& v, LoadContext& ctx) {
    return PointFields::ReadClips(v, g.defaultAnimations.*List, ctx);
}

// Builds the sets in a local vector and moves them over at the end, so a bad entry fails the read
// and leaves caughtLeft as it was.
bool ReadCatchSets(FollowingGuard& g, const SceneJson& v, LoadContext& ctx) {
    if (!v.is_array()) {
        ctx.Error("expected an array of catch sets");
        return false;
    }
    std::vector<FollowingGuard::CatchAnimationSet> sets;
    for (const auto& item : v) {
        FollowingGuard::CatchAnimationSet set;
        if (!item.is_object()) {
            ctx.Error("expected a catch set");
            return false;
        }
        for (auto [key, clip] :
             {std::pair{"avatar", &set.avatar}, std::pair{"guard", &set.guard}, std::pair{"dog", &set.dog}}) {
            // A missing key is accepted and leaves that clip null, which the users of a set check
            // for; a clip that is present but unreadable fails the whole list.
            auto it = item.find(key);
            if (it != item.end() && !PointFields::ReadClip(*it, *clip, ctx)) return false;
        }
        // A value that is missing or not a number is passed over without an error, and the timing
        // stays at 0.
        if (auto it = item.find("catchAvatarAnimationPlayOffset"); it != item.end() && it->is_number())
            set.catchAvatarAnimationPlayOffset = it->get<float>();
        if (auto it = item.find("waitTimeBeforeScreen"); it != item.end() && it->is_number())
            set.waitTimeBeforeScreen = it->get<float>();
        sets.push_back(std::move(set));
    }
    g.caughtLeft = std::move(sets);
    return true;
}

// The initialiser of this constant does the registration as a side effect during static
// initialisation; the bool exists to give it something to initialise. The strings are the keys of
// the scene data, so the spelling of dodgeRigthGuard has to match there too.
const bool registered = [] {
    using D = FollowingGuard::DefaultAnimations;
    ComponentRegistry::Register<FollowingGuard>("FollowingGuard")
        .Custom("introGuard", &ReadList<&D::introGuard>)
        .Custom("introDog", &ReadList<&D::introDog>)
        .Custom("runGuard", &ReadList<&D::runGuard>)
        .Custom("runDog", &ReadList<&D::runDog>)
        .Custom("jumpGuard", &ReadList<&D::jumpGuard>)
        .Custom("jumpDog", &ReadList<&D::jumpDog>)
        .Custom("dodgeLeftGuard", &ReadList<&D::dodgeLeftGuard>)
        .Custom("dodgeLeftDog", &ReadList<&D::dodgeLeftDog>)
        .Custom("dodgeRigthGuard", &ReadList<&D::dodgeRigthGuard>)
        .Custom("dodgeRightDog", &ReadList<&D::dodgeRightDog>)
        .Custom("rollGuard", &ReadList<&D::rollGuard>)
        .Custom("rollDog", &ReadList<&D::rollDog>)
        .Custom("catchupGuard", &ReadList<&D::catchupGuard>)
        .Field("distanceToCharacterMin", &FollowingGuard::distanceToCharacterMin)
        .Field("distanceToCharacterMax", &FollowingGuard::distanceToCharacterMax)
        .Field("catchUpDuration", &FollowingGuard::catchUpDuration)
        .Field("resetCatchUpDuration", &FollowingGuard::resetCatchUpDuration)
        .Field("lastGroundedSmoothTime", &FollowingGuard::lastGroundedSmoothTime)
        .Field("xSmoothTime", &FollowingGuard::xSmoothTime)
        .Field("gravity", &FollowingGuard::gravity)
        .Field("guardAnimation", &FollowingGuard::guardAnimation)
        .Custom("caughtLeft", &ReadCatchSets)
        .Field("debugCatchAnimationToPlay", &FollowingGuard::debugCatchAnimationToPlay)
        .Field("enemies", &FollowingGuard::enemies)
        .Field("guardProximityLoopVolume", &FollowingGuard::guardProximityLoopVolume)
        .Field("audioSource", &FollowingGuard::audioSource);
    return true;
}();

// Eases in and out: the slope is 0 at both ends. An input of 0.25 gives 0.1875 - 0.03125 = 0.156,
// 0.5 gives 0.5, and inputs outside 0 to 1 are clamped first.
float Smooth(float t) {
    t = Mathf::Clamp01(t);
    return 3.0f * t * t - 2.0f * t * t * t;
}

}  // namespace

// A failed search is not remembered, so a later call finds a guard whose scene has been loaded in
// the meantime.
FollowingGuard* FollowingGuard::Instance() {
    if (!found) found = Object::FindObjectOfType<FollowingGuard>(true);
    return found.Get();
}

void FollowingGuard::Awake() {
    if (!found) found = this;
}

// The stored game pointer is compared with the current instance before it is used, because at
// teardown the game may already be gone and its event with it.
void FollowingGuard::OnDestroy() {
    Subscribe(false);
    if (Game* g = Game::Instance(); g != nullptr && g == game)
        g->OnPauseChange.Remove(this, &FollowingGuard::HandleOnPauseChange);
    if (found.Get() == this) found = nullptr;
}

// Clips are known to the animation by name, so of two clips with the same name the first one added
// stays and the second is skipped.
void FollowingGuard::InitializeClips(const ClipList& clips) {
    if (guardAnimation == nullptr) return;
    for (const auto& clip : clips)
        if (clip && !guardAnimation->GetClip(clip->name())) guardAnimation->AddClip(clip, clip->name());
}

// Can run again: the lists are rebuilt, the pause listener is replaced and clips already present
// are not added twice.
void FollowingGuard::Initialize() {
    game = Game::Instance();
    characterController = Game::Charactercontroller();
    character = Character::Instance();
    characterRendering = CharacterRendering::Instance();
    characterTransform = character != nullptr ? character->transform() : nullptr;
    enemyRenderers = gameObject()->GetComponentsInChildren<Renderer>(true);
    enemiesStartPos.clear();
    // A null enemy still gets an entry, so index i in enemiesStartPos belongs to index i in
    // enemies.
    for (Transform* enemy : enemies)
        enemiesStartPos.push_back(enemy != nullptr ? enemy->localPosition() : Vector3());
    x = SmoothDampFloat(0.0f, xSmoothTime);
    if (audioSource != nullptr) audioSource->SetVolume(guardProximityLoopVolume);
    if (game != nullptr) {
        game->OnPauseChange.Remove(this, &FollowingGuard::HandleOnPauseChange);
        game->OnPauseChange.Add(this, &FollowingGuard::HandleOnPauseChange);
    }
    Animation* runnerAnimation =
        characterRendering != nullptr ? characterRendering->characterAnimation : nullptr;
    // The runner plays its part of a catch on its own animation, so the avatar clips go there and
    // the guard clips here. The new state is disabled, so adding the clip does not start it on the
    // runner.
    for (const CatchAnimationSet& set : caughtLeft) {
        if (runnerAnimation != nullptr && set.avatar && !runnerAnimation->GetClip(set.avatar->name())) {
            runnerAnimation->AddClip(set.avatar, set.avatar->name());
            if (AnimationState* state = runnerAnimation->GetState(set.avatar->name())) {
                state->SetEnabled(false);
                state->SetLayer(4);
            }
        }
        if (guardAnimation != nullptr && set.guard && !guardAnimation->GetClip(set.guard->name()))
            guardAnimation->AddClip(set.guard, set.guard->name());
    }
    const DefaultAnimations& d = defaultAnimations;
    for (const ClipList* list :
         {&d.introGuard, &d.introDog, &d.runGuard, &d.runDog, &d.jumpGuard, &d.jumpDog, &d.dodgeLeftGuard,
          &d.dodgeLeftDog, &d.dodgeRigthGuard, &d.dodgeRightDog, &d.rollGuard, &d.rollDog, &d.catchupGuard})
        InitializeClips(*list);
    // Must be set before the OnEnable call below, which returns at once while it is false.
    initialized_ = true;
    // Enabled before it had a runner: take up the runner's place now.
    if (isActiveAndEnabled()) OnEnable();
}

void FollowingGuard::Subscribe(bool on) {
    // Looked up again: at teardown the runner may be gone before the guard.
    if (character == nullptr || Character::Instance() != character) return;
    // Removing before adding keeps one registration per handler, although OnEnable can run twice,
    // once from the engine and once from Initialize.
    character->OnJump.Remove(this, &FollowingGuard::OnJump);
    character->OnRollGuard.Remove(this, &FollowingGuard::OnRoll);
    character->OnRoll.Remove(this, &FollowingGuard::OnRollNoAnimation);
    character->OnChangeTrack.Remove(this, &FollowingGuard::OnChangeTrack);
    if (!on) return;
    character->OnJump.Add(this, &FollowingGuard::OnJump);
    // The two roll events are split: OnRollGuard plays the roll clip at once, and OnRoll starts
    // the delayed drop without a clip.
    character->OnRollGuard.Add(this, &FollowingGuard::OnRoll);
    character->OnRoll.Add(this, &FollowingGuard::OnRollNoAnimation);
    character->OnChangeTrack.Add(this, &FollowingGuard::OnChangeTrack);
}

// Places the guard straight at the runner's x and ground height and clears both velocities, so
// nothing left from before it was disabled makes it slide or fall in.
void FollowingGuard::OnEnable() {
    // Without Initialize there is no runner to follow: enabling waits for it.
    if (!initialized_ || character == nullptr) return;
    lastGroundedVelocity = 0.0f;
    lastGroundedSmooth = character->lastGroundedY;
    y = lastGroundedSmooth;
    x.SetValue(character->transform()->position().x);
    verticalSpeed = 0.0f;
    // The guard begins close, so CatchUp does nothing until ResetCatchUp or Restart(false) has
    // cleared this flag.
    closeToCharacter = true;
    distanceToCharacter = distanceToCharacterMin;
    Subscribe(true);
}

void FollowingGuard::OnDisable() {
    Subscribe(false);
}

// Only x and the floor lag behind; z is set exactly from distanceToCharacter, so changing that
// distance is how the other methods move the guard forwards or back.
void FollowingGuard::LateUpdate() {
    if (!initialized_ || character == nullptr || characterTransform == nullptr) return;
    const float dt = Time::deltaTime();
    const Vector3 runner = characterTransform->position();
    x.SetTarget(runner.x);
    x.Step();
    if (character->isStairing()) {
        // On stairs the floor is read at the guard's own z, not the runner's, since the guard is
        // still on a lower or higher step. Without a Running instance it keeps its present height.
        y = transform()->position().y;
        Running* running = Running::Instance();
        lastGroundedSmooth = running != nullptr ? running->GetStairYAtZ(runner.z - distanceToCharacter) : y;
    } else {
        lastGroundedSmooth =
            Mathf::SmoothDamp(lastGroundedSmooth, character->lastGroundedY, lastGroundedVelocity,
                              lastGroundedSmoothTime, Mathf::Infinity, dt);
        // The result is the input of the next frame's smoothing and the lower limit of y, so a NaN
        // would stay for good.
        if (std::isnan(lastGroundedSmooth)) lastGroundedSmooth = 0.0f;
    }
    // Gravity acts only above the floor. With gravity 200 and a frame of 0.02 s, a guard 1 unit up
    // with no speed gets -4 and drops 0.08 units. The max below stops it at the floor, and Jump
    // and RollDrop assign the speed rather than add to it, so what remains after landing does not
    // reach them.
    if (y > lastGroundedSmooth) verticalSpeed -= gravity * dt;
    y = std::max(y + verticalSpeed * dt, lastGroundedSmooth);
    transform()->SetPosition(Vector3(x.Value(), y, runner.z - distanceToCharacter));
}

// Stops delayed jumps and distance changes still running, which would otherwise act on the new
// run, and jumps to the near or far distance without a transition.
void FollowingGuard::Restart(bool close) {
    StopAllRoutines();
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

// Undoes MoveFiguresToRunner, which shifts the figures away from their places under the guard.
// Before Initialize the start list is empty and nothing happens.
void FollowingGuard::ResetModelRootPosition() {
    for (size_t i = 0; i < enemies.size() && i < enemiesStartPos.size(); ++i) {
        if (enemies[i] == nullptr) continue;
        enemies[i]->SetLocalPosition(enemiesStartPos[i]);
        enemies[i]->SetLocalRotation(Quaternion::identity());
    }
}

// Switches the renderers and not the object, so a hidden guard goes on following and is in place
// when shown again. Both ways clear caught, which lets OnChangeTrack answer again.
void FollowingGuard::ShowEnemies(bool vis) {
    if (!vis && game != nullptr) game->showBossCaught = false;
    isShowing = vis;
    caught = false;
    for (Renderer* r : enemyRenderers)
        if (r != nullptr) r->SetEnabled(vis);
}

// An empty list or a null clip gives an empty name, which the callers take as nothing to play. The
// index relies on Random::Range leaving out its upper bound.
std::pair<std::string, std::string> FollowingGuard::ReturnRandomAnimations(const ClipList& guardAnimations,
                                                                           const ClipList&) const {
    std::string guard;
    if (!guardAnimations.empty()) {
        const auto& clip =
            guardAnimations[static_cast<size_t>(Random::Range(0, static_cast<int>(guardAnimations.size())))];
        if (clip) guard = clip->name();
    }
    return {guard, std::string()};
}

void FollowingGuard::Play(const ClipList& clips, float fade, bool restart) {
    if (guardAnimation == nullptr) return;
    const std::string name = ReturnRandomAnimations(clips, {}).first;
    if (name.empty()) return;
    // Rewinding makes a clip that is still playing start from its beginning, as when one roll
    // follows another closely.
    if (restart) {
        if (AnimationState* state = guardAnimation->GetState(name)) {
            state->SetTime(0.0f);
            state->SetSpeed(1.0f);
        }
    }
    if (fade < 0.0f)
        guardAnimation->Play(name);
    else
        guardAnimation->CrossFade(name, fade);
}

// Queued behind the clip that is playing, so one-off clips such as a jump or a roll lead back into
// running without a timer.
void FollowingGuard::QueueRun(float fade) {
    if (guardAnimation == nullptr) return;
    const std::string name = ReturnRandomAnimations(defaultAnimations.runGuard, {}).first;
    if (!name.empty()) guardAnimation->CrossFadeQueued(name, fade);
}

// Puts the guard 6 units behind the origin with its figures at their parent's centre, then plays
// an intro clip from its start and queues the run.
void FollowingGuard::PlayIntro() {
    transform()->SetPosition(Vector3(0.0f, 0.0f, -6.0f));
    for (Transform* enemy : enemies) {
        if (enemy == nullptr) continue;
        enemy->SetLocalPosition(Vector3());
        enemy->SetLocalRotation(Quaternion::identity());
    }
    if (guardAnimation != nullptr) {
        const std::string name = ReturnRandomAnimations(defaultAnimations.introGuard, {}).first;
        if (!name.empty()) {
            if (AnimationState* state = guardAnimation->GetState(name)) {
                state->SetTime(0.0f);
                state->SetSpeed(1.0f);
            }
            guardAnimation->Play(name);
        }
    }
    QueueRun(0.2f);
}

void FollowingGuard::MuteProximityLoop() {
    if (audioSource != nullptr) audioSource->Stop();
}

void FollowingGuard::HandleOnPauseChange(bool pause) {
    if (audioSource == nullptr) return;
    if (pause) {
        // Remembers that the loop was really sounding, so the end of the pause does not start a
        // loop that was silent before it.
        if (audioSource->isPlaying()) {
            audioSource->Pause();
            isPaused = true;
        }
    } else if (isPaused) {
        // The effects option may have been switched off during the pause, and this makes that take
        // hold before the loop goes on.
        if (!Settings::optionEffect()) audioSource->SetMute(true);
        audioSource->Play();
        isPaused = false;
    }
}

// The time the guard needs to reach the runner's present place: 10 units behind at speed 100 is
// 0.1 s. A standing runner gives 0 instead of a division by zero.
float FollowingGuard::Delay() const {
    const float speed = game != nullptr ? game->CurrentSpeed() : 0.0f;
    return speed > 0.0f ? distanceToCharacter / speed : 0.0f;
}

void FollowingGuard::OnJump() {
    StartRoutine(Jump(Delay()));
}

// The task counts only while the guard is at its near distance, and that is judged at the runner's
// jump, before the wait.
Routine FollowingGuard::Jump(float delay) {
    if (distanceToCharacter <= distanceToCharacterMin)
        TasksManager::Instance().PlayerDidThis(TaskTarget::GuardJump, 1, -1);
    co_await WaitForSeconds(delay);
    Play(defaultAnimations.jumpGuard, -1.0f, false);
    QueueRun(0.2f);
    // The guard jumps with 70 percent of the runner's launch speed but falls under its own
    // gravity. A runner speed of 60 gives 42, and with gravity 200 a rise of about 42 * 42 / 400 =
    // 4.4 units.
    if (character != nullptr) verticalSpeed = 0.7f * character->CalculateJumpVerticalSpeed();
}

// The downward speed cuts a jump short; on the ground LateUpdate's floor limit absorbs it and
// nothing is seen.
Routine FollowingGuard::RollDrop(float delay) {
    co_await WaitForSeconds(delay);
    if (character != nullptr) verticalSpeed = -character->CalculateJumpVerticalSpeed();
}

void FollowingGuard::OnRollNoAnimation() {
    StartRoutine(RollDrop(Delay()));
}

void FollowingGuard::OnRoll() {
    Play(defaultAnimations.rollGuard, 0.1f, true);
    QueueRun(0.2f);
}

void FollowingGuard::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    if (caught) return;
    // This is the runner's controller, so the dodge clip plays only when the runner is on the
    // ground; in the air the guard keeps its clip.
    if (characterController != nullptr && characterController->isGrounded() && guardAnimation != nullptr) {
        const ClipList& clips = direction == BasePlayer::OnChangeTrackDirection::Left
                                    ? defaultAnimations.dodgeLeftGuard
                                    : defaultAnimations.dodgeRigthGuard;
        const std::string name = ReturnRandomAnimations(clips, {}).first;
        if (!name.empty()) {
            // The dodge speeds up with the run: a level speed of 1.5 times the minimum plays it at
            // 1.5.
            if (AnimationState* state = guardAnimation->GetState(name))
                state->SetSpeed(game != nullptr ? game->NormalizedGameLevelSpeed() : 1.0f);
            guardAnimation->CrossFade(name, 0.1f);
        }
    }
    // During a jump the run is not queued here, because Jump queues it itself behind its own clip.
    if (character == nullptr || !character->IsJumping()) QueueRun(0.1f);
}

void FollowingGuard::CatchUp() {
    CatchUp(catchUpDuration);
}

Routine FollowingGuard::CatchUpTween(float duration) {
    for (float t = 0.0f;; t += Time::deltaTime()) {
        const float k = duration > 0.0f ? Mathf::Clamp01(t / duration) : 1.0f;
        const float s = Smooth(k);
        // Blends from the distance already reached, not from the first one, so it closes in faster
        // than the curve alone. From 50 towards 10, steps of 0.25, 0.5 and 1 give 40, 25 and 10.
        distanceToCharacter = distanceToCharacter + (distanceToCharacterMin - distanceToCharacter) * s;
        if (audioSource != nullptr) audioSource->SetVolume(s * guardProximityLoopVolume);
        if (k >= 1.0f) break;
        co_await NextFrame();
    }
    // Set at the end, so a CatchUp during the approach is accepted and begins a new approach from
    // the distance reached.
    closeToCharacter = true;
}

void FollowingGuard::CatchUp(float duration) {
    if (closeToCharacter) return;
    ShowEnemies(true);
    // Ends a ResetCatchUp in progress, which would pull the guard back again and hide it when
    // done. Delayed jumps and drops are dropped as well.
    StopAllRoutines();
    Play(defaultAnimations.catchupGuard, -1.0f, false);
    if (guardAnimation != nullptr) guardAnimation->CrossFadeQueued("Guard_Run");
    if (audioSource != nullptr) {
        audioSource->SetTime(Random::Range(0.0f, audioSource->time()));
        audioSource->SetMute(!Settings::optionEffect());
        audioSource->SetPitch(Random::Range(0.9f, 1.05f));
        audioSource->SetLoop(true);
        audioSource->Play();
    }
    StartRoutine(CatchUpTween(duration));
}

void FollowingGuard::ResetCatchUp() {
    StartRoutine(ResetCatchUp(resetCatchUpDuration));
}

Routine FollowingGuard::ResetCatchUp(float duration) {
    if (!closeToCharacter) co_return;
    const float d0 = distanceToCharacter;
    // Cleared at the start, so CatchUp can interrupt the retreat and a second ResetCatchUp ends at
    // once.
    closeToCharacter = false;
    for (float t = 0.0f;; t += Time::deltaTime()) {
        const float k = duration > 0.0f ? Mathf::Clamp01(t / duration) : 1.0f;
        distanceToCharacter = d0 + (distanceToCharacterMax - d0) * Smooth(k);
        // The sound fades over twice the time of the retreat. With 1.5 s the guard is at its far
        // distance after 1.5 s, where the volume is still half, and the loop ends after 3 s.
        const float fade = duration > 0.0f ? Mathf::Clamp01(t / (2.0f * duration)) : 1.0f;
        if (audioSource != nullptr) audioSource->SetVolume((1.0f - Smooth(fade)) * guardProximityLoopVolume);
        if (fade >= 1.0f) break;
        co_await NextFrame();
    }
    if (audioSource != nullptr) audioSource->Stop();
    EndlessManager* endless = EndlessManager::Instance();
    // With a dead runner the figures stay visible for the end of the run; otherwise the guard, now
    // far behind, is hidden.
    if (endless == nullptr || !endless->isDead) ShowEnemies(false);
}

// Reads the runner's position in each frame, so a runner that still moves is met as well. A
// duration of 0 puts the figures there in one pass.
Routine FollowingGuard::MoveFiguresToRunner(float duration) {
    for (float t = 0.0f;; t += Time::deltaTime()) {
        const float k = duration > 0.0f ? Mathf::Clamp01(t / duration) : 1.0f;
        if (characterTransform != nullptr) {
            const Vector3 runner = characterTransform->position();
            for (Transform* enemy : enemies)
                if (enemy != nullptr)
                    enemy->SetPosition(enemy->position() + (runner - enemy->position()) * k);
        }
        if (k >= 1.0f) co_return;
        co_await NextFrame();
    }
}

void FollowingGuard::CatchPlayer(const Vector3&) {
    // A runner in a spring jump is not caught, and the state of the guard is left untouched.
    if (game != nullptr && game->IsInSpringJumpMode()) return;
    MuteProximityLoop();
    StopAllRoutines();
    // Set even when there is no catch set to play; OnChangeTrack then stays silent until
    // ShowEnemies clears it.
    caught = true;
    if (caughtLeft.empty()) return;
    const int index =
        debugCatchAnimationToPlay >= 0 && debugCatchAnimationToPlay < static_cast<int>(caughtLeft.size())
            ? debugCatchAnimationToPlay
            : Random::Range(0, static_cast<int>(caughtLeft.size()));
    const CatchAnimationSet& set = caughtLeft[static_cast<size_t>(index)];
    if (guardAnimation != nullptr && set.guard) guardAnimation->CrossFade(set.guard->name(), 0.2f);
    // A clip offset of 20 frames gives 0.8 s. The same time goes to the listener and to the
    // figures, so both sides of the catch meet.
    const float catchUpTime = set.catchAvatarAnimationPlayOffset / 25.0f;
    if (OnCatchPlayer)
        OnCatchPlayer(set.avatar ? set.avatar->name() : std::string(), catchUpTime, set.waitTimeBeforeScreen);
    StartRoutine(MoveFiguresToRunner(catchUpTime));
}

Routine FollowingGuard::TrainSequence() {
    co_await MoveFiguresToRunner(0.2f);
    co_await WaitForSeconds(0.4f);
    if (characterTransform != nullptr) {
        const Vector3 r = characterTransform->position();
        for (float t = 0.0f;; t += Time::deltaTime()) {
            // The sinking takes one second, as t is used directly. From height 1 to -5 the runner
            // is at -2 halfway, with x and z held where they were when it began.
            const float k = Mathf::Clamp01(t);
            characterTransform->SetPosition(Vector3(r.x, r.y + (-5.0f - r.y) * k, r.z));
            if (k >= 1.0f) break;
            co_await NextFrame();
        }
    }
    co_await WaitForSeconds(0.2f);
    if (guardAnimation != nullptr) guardAnimation->Play("Guard_death_moving");
}

void FollowingGuard::HitByTrainSequence() {
    MuteProximityLoop();
    StartRoutine(TrainSequence());
}

Routine FollowingGuard::WaterSequence() {
    co_await MoveFiguresToRunner(0.2f);
    // Waits for the figures to arrive, since the clip plays wherever they stand.
    if (guardAnimation != nullptr) guardAnimation->Play("FallIntoWater");
}

void FollowingGuard::FallIntoWater() {
    MuteProximityLoop();
    StartRoutine(WaterSequence());
}
