/*
 * Builds a runner's model, registers its clips and plays them in answer to the runner's events.
 * Initialize works in a fixed order: model, clip lists, name table, then subscriptions, because
 * clips can be added only once the model's animation component is known. The event handlers draw a
 * name from the table and cross-fade to it. A roll is described by isRolling, rollAnimation and
 * rollEndTime, which a routine checks each frame so that it can tell the player when the roll is
 * over. OnDestroy takes the subscriptions back and destroys the effects object.
 */
#include "character/RacePlayerRendering.h"

#include <algorithm>

#include "character/CharacterModel.h"
#include "character/CharacterRenderingEffects.h"
#include "character/Helmet.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/RacePlayer.h"

using namespace engine;

namespace {

// The lambda runs once while the program's globals are initialized; the bool exists only to give
// that call a place.
const bool registered = [] {
    ComponentRegistry::Register<RacePlayerRendering>("RacePlayerRendering")
        .Field("clipSet", &RacePlayerRendering::clipSet)
        .Field("characterModelPrefab", &RacePlayerRendering::characterModelPrefab)
        .Field("characterRenderingEffectsPrefab", &RacePlayerRendering::characterRenderingEffectsPrefab);
    return true;
}();

// The result follows the order of the names, not of the table. A name without a clip adds nothing,
// so asking for "jump" and "jump2" from a table that holds only "jump2" gives a list of one.
RacePlayerRendering::ClipList ClipsNamed(std::string_view set, const std::vector<std::string>& names) {
    RacePlayerRendering::ClipList out;
    const auto& table = AnimationClipLibrary::Load(set);
    for (const std::string& name : names)
        for (const auto& clip : table)
            if (clip->name() == name) out.push_back(clip);
    return out;
}

}  // namespace

// A default Animations object supplies the names to look for, so changes to a live name table have
// no effect here. LAND and LANDCAR both default to "landing", so landing and landingCar receive
// the same clips. The lists fireHydrant and elephant are not filled and stay empty.
RacePlayerRendering::AnimationClipLists RacePlayerRendering::AnimationClipLists::FromClipTable(
    std::string_view set) {
    const Animations d;
    AnimationClipLists l;
    l.run = ClipsNamed(set, d.RUN);
    l.backRun = ClipsNamed(set, d.BACKRUN);
    l.jump = ClipsNamed(set, d.JUMP);
    l.hangtime = ClipsNamed(set, d.HANGTIME);
    l.landing = ClipsNamed(set, d.LAND);
    l.landingCar = ClipsNamed(set, d.LANDCAR);
    l.dodgeLeft = ClipsNamed(set, d.DODGE_LEFT);
    l.dodgeRight = ClipsNamed(set, d.DODGE_RIGHT);
    l.roll = ClipsNamed(set, d.ROLL);
    l.hitMid = ClipsNamed(set, d.HIT_MID);
    l.hitUpper = ClipsNamed(set, d.HIT_UPPER);
    l.hitLower = ClipsNamed(set, d.HIT_LOWER);
    l.hitMoving = ClipsNamed(set, d.HIT_MOVING);
    l.fallWater = ClipsNamed(set, d.FALLWATER);
    l.stumble = ClipsNamed(set, d.STUMBLE);
    l.stumbleMix = ClipsNamed(set, d.STUMBLE_MIX);
    l.stumbleLeftSide = ClipsNamed(set, d.STUMBLE_LEFT_SIDE);
    l.stumbleRightSide = ClipsNamed(set, d.STUMBLE_RIGHT_SIDE);
    l.stumbleLeftCorner = ClipsNamed(set, d.STUMBLE_LEFT_CORNER);
    l.stumbleRightCorner = ClipsNamed(set, d.STUMBLE_RIGHT_CORNER);
    return l;
}

// The reference points into the given list, or to a static empty string that outlives the call. It
// becomes invalid when the list is replaced, as InitializeAnimations does, so a name needed for
// longer must be copied.
const std::string& RacePlayerRendering::Animations::GetRandomAnimationName(const Names& names) {
    static const std::string none;
    if (names.empty()) return none;
    // The size is passed as the upper bound, which Range has to exclude: with three names the
    // index may be 0, 1 or 2.
    return names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

std::pair<std::string, std::string> RacePlayerRendering::Animations::GetRandomHoverJumps(
    const Names& helmetJump, const Names& helmetHangtime) {
    if (helmetJump.size() != helmetHangtime.size())
        Debug::LogWarning("helmetJump.Length (" + std::to_string(helmetJump.size()) + ") != (" +
                          std::to_string(helmetHangtime.size()) + ") helmetHangtime.Length");
    // One index serves both lists, so it must fit the shorter one. With three jumps and one
    // hangtime n is 1, and the pair is always the first of each.
    const int n = static_cast<int>(std::min(helmetJump.size(), helmetHangtime.size()));
    if (n == 0) return {};
    const size_t i = static_cast<size_t>(Random::Range(0, n));
    return {helmetJump[i], helmetHangtime[i]};
}

// Starts again from the default names, then replaces the lists below, even with an empty one when
// no clips were authored; the getter then returns the empty text. Lists not assigned here, such as
// the hits and stumbles, keep their default names, and this method adds no clips for them.
void RacePlayerRendering::InitializeAnimations() {
    animations = Animations();
    animations.RUN = InitializeClips(defaultAnimations.run);
    animations.BACKRUN = InitializeClips(defaultAnimations.backRun);
    animations.LAND = InitializeClips(defaultAnimations.landing);
    animations.LANDCAR = InitializeClips(defaultAnimations.landingCar);
    animations.JUMP = InitializeClips(defaultAnimations.jump);
    animations.HANGTIME = InitializeClips(defaultAnimations.hangtime);
    animations.ROLL = InitializeClips(defaultAnimations.roll);
    animations.DODGE_LEFT = InitializeClips(defaultAnimations.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(defaultAnimations.dodgeRight);
}

std::vector<std::string> RacePlayerRendering::InitializeClips(const ClipList& clips) {
    std::vector<std::string> names;
    names.reserve(clips.size());
    for (const auto& clip : clips) {
        if (!clip) continue;
        // The name is recorded before the check for duplicates, so a clip shared by two events,
        // such as landing and landingCar, appears in both name lists but is added to the component
        // once.
        names.push_back(clip->name());
        if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip) !=
            addedAnimClipsNames.end())
            continue;
        // The clip counts as added from here on, whether or not there is a component to take it.
        // That is why the model has to be set up before the clips.
        addedAnimClipsNames.push_back(clip);
        if (characterAnimation != nullptr) characterAnimation->AddClip(clip, clip->name());
    }
    return names;
}

// Uses a copy of the template when there is one, otherwise a CharacterModel already among the
// children, inactive ones included. With neither it warns and leaves the model and animation
// fields as they were.
void RacePlayerRendering::InitializeCharacterModel() {
    GameObject* model = nullptr;
    if (characterModelPrefab != nullptr) {
        model = Object::Instantiate(characterModelPrefab, transform());
        model->SetActive(true);
    } else {
        model = GetComponentInChildren<CharacterModel>(true) != nullptr
                    ? GetComponentInChildren<CharacterModel>(true)->gameObject()
                    : nullptr;
    }
    if (model == nullptr) {
        Debug::LogWarning("The runner '" + gameObject()->name() + "' has no character model");
        return;
    }
    // The model must sit at the runner's origin at normal scale, whatever offset its template
    // carries.
    model->transform()->SetLocalPosition(Vector3::zero());
    model->transform()->SetLocalScale(Vector3::one());
    characterModel = model->GetComponent<CharacterModel>();
    // A model template carries no clips of its own: they come from the runner's clip table.
    if (model->GetComponentInChildren<Animation>(true) == nullptr) model->AddComponent<Animation>();
    // Read after the line above, so that the model has an animation component by the time it is
    // asked for one.
    characterAnimation = characterModel != nullptr ? characterModel->GetAnimation() : nullptr;
    if (stumbleAnim != nullptr && characterModel != nullptr && characterModel->stumbleTrans != nullptr)
        stumbleAnim->transform()->SetParent(characterModel->stumbleTrans, false);
}

void RacePlayerRendering::Initialize() {
    InitializeCharacterModel();
    // The run list alone decides: if it is empty, all the lists are replaced from the clip table,
    // including others that may have been filled.
    if (defaultAnimations.run.empty() && !clipSet.empty())
        defaultAnimations = AnimationClipLists::FromClipTable(clipSet);
    InitializeAnimations();
    game = Game::Instance();
    player = GetComponent<BasePlayer>();
    characterController = GetComponent<CharacterController>();
    if (game != nullptr) {
        // Each handler is removed before it is added, here and below, so calling Initialize again
        // does not make one event run a handler twice.
        game->OnIntroRun.Remove(this, &RacePlayerRendering::OnIntroRun);
        game->OnIntroRun.Add(this, &RacePlayerRendering::OnIntroRun);
    }
    if (player != nullptr) {
        player->OnChangeTrack.Remove(this, &RacePlayerRendering::OnChangeTrack);
        player->OnChangeTrack.Add(this, &RacePlayerRendering::OnChangeTrack);
        player->OnLanding.Remove(this, &RacePlayerRendering::OnLanding);
        player->OnLanding.Add(this, &RacePlayerRendering::OnLanding);
        player->OnJump.Remove(this, &RacePlayerRendering::OnJump);
        player->OnJump.Add(this, &RacePlayerRendering::OnJump);
        player->OnRoll.Remove(this, &RacePlayerRendering::OnRoll);
        player->OnRoll.Add(this, &RacePlayerRendering::OnRoll);
        player->OnHangtime.Remove(this, &RacePlayerRendering::OnHangtime);
        player->OnHangtime.Add(this, &RacePlayerRendering::OnHangtime);
        player->OnHaloStart.Remove(this, &RacePlayerRendering::OnHaloStart);
        player->OnHaloStart.Add(this, &RacePlayerRendering::OnHaloStart);
        player->OnHaloEnd.Remove(this, &RacePlayerRendering::OnHaloEnd);
        player->OnHaloEnd.Add(this, &RacePlayerRendering::OnHaloEnd);
        player->IsGrounded.OnChange.Remove(this, &RacePlayerRendering::OnChangeIsGrounded);
        player->IsGrounded.OnChange.Add(this, &RacePlayerRendering::OnChangeIsGrounded);
    }
    // Set before the early return below, because a runner without a RacePlayer has subscriptions
    // to undo as well.
    subscribed_ = true;
    racePlayer = GetComponent<RacePlayer>();
    // What follows is for ghosts only, so any other runner gets no speed-up or sprint handlers and
    // no effects object from here.
    if (racePlayer == nullptr) return;
    racePlayer->OnRaceSpeedStart.Remove(this, &RacePlayerRendering::OnRacePlaySpeedUpStart);
    racePlayer->OnRaceSpeedStart.Add(this, &RacePlayerRendering::OnRacePlaySpeedUpStart);
    racePlayer->OnRaceSpeedEnd.Remove(this, &RacePlayerRendering::OnRacePlaySpeedUpEnd);
    racePlayer->OnRaceSpeedEnd.Add(this, &RacePlayerRendering::OnRacePlaySpeedUpEnd);
    racePlayer->OnRaceSpritStart.Remove(this, &RacePlayerRendering::OnRacePlaySprintStart);
    racePlayer->OnRaceSpritStart.Add(this, &RacePlayerRendering::OnRacePlaySprintStart);
    racePlayer->OnRaceSpritEnd.Remove(this, &RacePlayerRendering::OnRacePlaySprintUpEnd);
    racePlayer->OnRaceSpritEnd.Add(this, &RacePlayerRendering::OnRacePlaySprintUpEnd);
    InitializeCharacterRenderingEffects();
}

void RacePlayerRendering::OnRacePlaySpeedUpStart() {
    // The effects are null when no template was given, and the event is then ignored; the three
    // handlers below do the same.
    if (raceRenderingEffects != nullptr) raceRenderingEffects->SetSpeedupActive(true);
}

void RacePlayerRendering::OnRacePlaySpeedUpEnd() {
    if (raceRenderingEffects != nullptr) raceRenderingEffects->SetSpeedupActive(false);
}

void RacePlayerRendering::OnRacePlaySprintStart() {
    if (raceRenderingEffects != nullptr) raceRenderingEffects->SetSprintActive(true);
}

void RacePlayerRendering::OnRacePlaySprintUpEnd() {
    if (raceRenderingEffects != nullptr) raceRenderingEffects->SetSprintActive(false);
}

void RacePlayerRendering::InitializeCharacterRenderingEffects() {
    if (raceRenderingEffects != nullptr || characterRenderingEffectsPrefab == nullptr) return;
    // Created without a parent, so it is not destroyed along with this object; OnDestroy has to do
    // that itself.
    GameObject* effects = Object::Instantiate(characterRenderingEffectsPrefab);
    effects->SetActive(true);
    raceRenderingEffects = effects->GetComponent<CharacterRenderingEffects>();
    // Takes the model by pointer, which is set by now because Initialize makes the model first.
    if (raceRenderingEffects != nullptr) raceRenderingEffects->Initialize(characterModel, false);
}

void RacePlayerRendering::OnDestroy() {
    if (subscribed_) {
        // The stored pointer is only compared, not followed, since that Game may already be gone.
        // The events are touched only if the current Game is the same one.
        if (Game* g = Game::Instance(); g != nullptr && g == game)
            g->OnIntroRun.Remove(this, &RacePlayerRendering::OnIntroRun);
        // A runner destroyed together with this renderer takes its events with it.
        if (player != nullptr && GetComponent<BasePlayer>() == player) {
            player->OnChangeTrack.Remove(this, &RacePlayerRendering::OnChangeTrack);
            player->OnLanding.Remove(this, &RacePlayerRendering::OnLanding);
            player->OnJump.Remove(this, &RacePlayerRendering::OnJump);
            player->OnRoll.Remove(this, &RacePlayerRendering::OnRoll);
            player->OnHangtime.Remove(this, &RacePlayerRendering::OnHangtime);
            player->OnHaloStart.Remove(this, &RacePlayerRendering::OnHaloStart);
            player->OnHaloEnd.Remove(this, &RacePlayerRendering::OnHaloEnd);
            player->IsGrounded.OnChange.Remove(this, &RacePlayerRendering::OnChangeIsGrounded);
        }
        // Looks the ghost up again for the same reason as the player above: its events are used
        // only while it is still on this object.
        if (racePlayer != nullptr && GetComponent<RacePlayer>() == racePlayer) {
            racePlayer->OnRaceSpeedStart.Remove(this, &RacePlayerRendering::OnRacePlaySpeedUpStart);
            racePlayer->OnRaceSpeedEnd.Remove(this, &RacePlayerRendering::OnRacePlaySpeedUpEnd);
            racePlayer->OnRaceSpritStart.Remove(this, &RacePlayerRendering::OnRacePlaySprintStart);
            racePlayer->OnRaceSpritEnd.Remove(this, &RacePlayerRendering::OnRacePlaySprintUpEnd);
        }
    }
    if (raceRenderingEffects != nullptr) Object::Destroy(raceRenderingEffects->gameObject());
}

void RacePlayerRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    if (characterAnimation == nullptr) return;
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    const bool springing = game != nullptr && game->IsInSpringJumpMode();
    // The dodge clip is for a runner on the ground; in the air or in spring jump mode the clip
    // already playing is kept.
    if (grounded && !springing) {
        const bool right = direction == BasePlayer::OnChangeTrackDirection::Right;
        characterAnimation->CrossFade(right ? animations.DodgeRight() : animations.DodgeLeft(), 0.02f);
    }
    // During a jump no run is queued, as it would follow the jump clip while the runner is still
    // in the air.
    if (player != nullptr && player->isJumping) return;
    // Queued, so the run waits for the dodge to finish. The blend is 0.02 seconds with an active
    // helmet and 0.4 without.
    characterAnimation->CrossFadeQueued(animations.Run(), Helmet::IsActive() ? 0.02f : 0.4f);
}

void RacePlayerRendering::OnHangtime() {
    if (characterAnimation == nullptr || (player != nullptr && player->isRolling)) return;
    // Jump_5_1 is left to play on instead of being faded into the hangtime clip.
    if (characterAnimation->IsPlaying("Jump_5_1")) return;
    characterAnimation->CrossFade(animations.Hangtime(), 0.3f);
}

void RacePlayerRendering::OnJump() {
    if (characterAnimation == nullptr) return;
    // Drawn once and stored, because a second call to Jump() may return another name; the default
    // list has three.
    jumpAnimation = animations.Jump();
    characterAnimation->CrossFade(jumpAnimation, 0.15f);
}

void RacePlayerRendering::OnLanding(Transform* characterTransform) {
    (void)characterTransform;
    // A landing in the middle of a roll must not replace the roll clip, since RollWatch ends the
    // roll once that clip is disabled.
    if (characterAnimation == nullptr || (player != nullptr && player->isRolling)) return;
    characterAnimation->CrossFade(animations.Land(), 0.05f);
    characterAnimation->CrossFadeQueued(animations.Run(), 0.1f);
}

void RacePlayerRendering::OnRoll() {
    // The call is virtual, so a derived class that overrides the roll is served by the same
    // subscription.
    PlayRollAnimation();
}

void RacePlayerRendering::PlayRollAnimation() {
    // A new name is drawn for each roll, even during one, so the state looked up below belongs to
    // the new clip and not necessarily to the one playing.
    rollAnimation = animations.Roll();
    const std::string& run = animations.Run();
    AnimationState* state =
        characterAnimation != nullptr ? characterAnimation->GetState(rollAnimation) : nullptr;
    // A roll during a roll only rewinds the clip, or plays the newly drawn one if it is not
    // enabled. The watch already running goes on, so no second one is started.
    if (isRolling) {
        if (state != nullptr && state->enabled())
            state->SetTime(0.0f);
        else if (characterAnimation != nullptr)
            characterAnimation->Play(rollAnimation);
        return;
    }
    // Both the flag and the cross-fade come before the watch starts, because RollWatch stops as
    // soon as isRolling is false or the clip's state is not enabled.
    isRolling = true;
    if (characterAnimation != nullptr) {
        characterAnimation->CrossFade(rollAnimation, 0.1f);
        characterAnimation->CrossFadeQueued(run, 0.1f);
    }
    // A clip of 0.8 seconds started at time 12.0 gives 12.8. With no state the length counts as
    // zero, and the watch ends the roll at its first check.
    rollEndTime = Time::time() + (state != nullptr ? state->length() : 0.0f);
    StartRoutine(RollWatch());
}

// The caller must have set rollAnimation, rollEndTime and isRolling and started the clip, or the
// watch ends the roll at once.
void RacePlayerRendering::StartRollWatch() {
    StartRoutine(RollWatch());
}

void RacePlayerRendering::Awake() {
    constexpr int kRollWatches = 4;
    Routine::Prewarm(kRollWatches, [this] { return RollWatch(); });
}

// Waits until the end time is reached, the clip's state is missing or disabled, or isRolling is
// cleared, whichever comes first. Each of these leads to EndRollAnim, so the player's roll does
// not outlast its clip when another animation takes over.
Routine RacePlayerRendering::RollWatch() {
    for (;;) {
        // Looked up anew each frame, because a roll during the roll may have changed
        // rollAnimation.
        const AnimationState* state =
            characterAnimation != nullptr ? characterAnimation->GetState(rollAnimation) : nullptr;
        if (!(Time::time() < rollEndTime && state != nullptr && state->enabled() && isRolling)) break;
        co_await NextFrame();
    }
    EndRollAnim();
}

void RacePlayerRendering::EndRollAnim() {
    // This flag is separate from player->isRolling. It is cleared first, so anything EndRoll sets
    // off already finds this renderer out of its roll.
    isRolling = false;
    if (player != nullptr) player->EndRoll();
}

void RacePlayerRendering::OnRun() {
    if (characterAnimation == nullptr || player == nullptr) return;
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    // The run starts only when no fall, jump or roll is under way, so it cannot cut off their
    // clips.
    if (!player->isFalling && !player->isJumping && !player->isRolling && grounded)
        characterAnimation->CrossFade(animations.Run());
}

void RacePlayerRendering::OnIntroRun() {
    if (characterModel != nullptr) characterModel->transform()->SetLocalPosition(Vector3::zero());
    if (characterAnimation == nullptr) return;
    // Stops what was playing first, so that the run does not blend with a clip left from before
    // the intro.
    characterAnimation->Stop();
    characterAnimation->CrossFade(animations.Run(), 0.1f);
}

void RacePlayerRendering::OnHaloStart(GameObject* collier) {
    (void)collier;
    if (stumbleAnim == nullptr) return;
    if (!stumbleAnim->gameObject()->activeSelf()) stumbleAnim->gameObject()->SetActive(true);
    // Another halo start while the stars are already playing lets the clip go on without a
    // restart.
    if (!stumbleAnim->IsPlaying("xuanyun")) stumbleAnim->Play("xuanyun");
}

void RacePlayerRendering::OnHaloEnd() {
    if (stumbleAnim == nullptr) return;
    // Stopped before the object is switched off, so that the next OnHaloStart finds the clip not
    // playing and starts it.
    stumbleAnim->Stop();
    stumbleAnim->gameObject()->SetActive(false);
}

void RacePlayerRendering::OnChangeIsGrounded(const bool& isGrounded) {
    if (characterModel != nullptr) characterModel->HideBlobShadow(isGrounded);
}
