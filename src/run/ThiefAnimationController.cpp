/*
 * Plays the thief's animations in answer to two static PathWay events. Awake turns the clip lists
 * loaded from the scene into lists of names and adds the clips to the Animation component; the
 * event handlers then choose a name and pass it to PlayThenRun, which queues a run clip behind it.
 * Some actions also set flags on ThiefMove, which is looked up anew for each event and may be
 * absent. The subscriptions follow enabling and disabling.
 */
#include "run/ThiefAnimationController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/ThiefMove.h"
#include "ui/screens/waypoints/PointFields.h"

using namespace engine;

namespace {

Ref<ThiefAnimationController> registered;

// The list is a template argument, so each scene key gets a plain function of its own that fills
// one member of defaultAnimations.
template <ThiefAnimationController::ClipList ThiefAnimationController::AnimationClipList::*List>
bool ReadList(ThiefAnimationController& c, const SceneJson& v, LoadContext& ctx) {
    return PointFields::ReadClips(v, c.defaultAnimations.*List, ctx);
}

const bool registration = [] {
    using L = ThiefAnimationController::AnimationClipList;
    ComponentRegistry::Register<ThiefAnimationController>("ThiefAnimationController")
        .Custom("run", &ReadList<&L::run>)
        .Custom("jump", &ReadList<&L::jump>)
        .Custom("landing", &ReadList<&L::landing>)
        .Custom("roll", &ReadList<&L::roll>)
        .Custom("turnLeft", &ReadList<&L::turnLeft>)
        .Custom("turnRight", &ReadList<&L::turnRight>)
        .Custom("attacked", &ReadList<&L::attacked>)
        .Custom("escape", &ReadList<&L::escape>)
        .Custom("backRun", &ReadList<&L::backRun>)
        .Custom("waiting", &ReadList<&L::waiting>)
        .Field("thiefAnimation", &ThiefAnimationController::thiefAnimation);
    return true;
}();

}  // namespace

const std::string& ThiefAnimationController::AnimationNames::Random(const Names& names) {
    // The function returns a reference, so the empty case needs a string that outlives the call.
    // PlayThenRun takes an empty name as nothing to play.
    static const std::string empty;
    if (names.empty()) return empty;
    // The engine qualifier is needed because the plain name Random means this function here.
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

ThiefAnimationController* ThiefAnimationController::instance() {
    // The search serves callers that arrive before Awake has registered a controller.
    if (!registered) registered = Object::FindObjectOfType<ThiefAnimationController>(true);
    return registered.Get();
}

void ThiefAnimationController::Awake() {
    if (!registered) registered = this;
    // The component must be known before the lists are processed: InitializeClips adds clips only
    // when it is set, and otherwise just collects names.
    if (thiefAnimation == nullptr) thiefAnimation = GetComponent<Animation>();
    const AnimationClipList& d = defaultAnimations;
    animationNames.RUN = InitializeClips(d.run);
    animationNames.JUMP = InitializeClips(d.jump);
    animationNames.LANDING = InitializeClips(d.landing);
    animationNames.ROLL = InitializeClips(d.roll);
    animationNames.TURNLEFT = InitializeClips(d.turnLeft);
    animationNames.TURNRIGHT = InitializeClips(d.turnRight);
    animationNames.ATTACKED = InitializeClips(d.attacked);
    animationNames.ESCAPE = InitializeClips(d.escape);
    animationNames.BACKRUN = InitializeClips(d.backRun);
    animationNames.WAITING = InitializeClips(d.waiting);
}

void ThiefAnimationController::Subscribe(bool on) {
    // Removing both handlers first means that a repeated Subscribe(true) does not leave them
    // registered twice, which would play each action twice.
    PathWay::OnThiefActionChange.Remove(this, &ThiefAnimationController::OnThiefActionChange);
    PathWay::OnThiefChangeByChar.Remove(this, &ThiefAnimationController::OnThiefActionChangeWithChar);
    if (!on) return;
    PathWay::OnThiefActionChange.Add(this, &ThiefAnimationController::OnThiefActionChange);
    PathWay::OnThiefChangeByChar.Add(this, &ThiefAnimationController::OnThiefActionChangeWithChar);
}

void ThiefAnimationController::OnEnable() {
    Subscribe(true);
}

void ThiefAnimationController::OnDisable() {
    Subscribe(false);
}

void ThiefAnimationController::OnDestroy() {
    // The events are static and can outlive this object, so no handler may stay behind.
    Subscribe(false);
    if (registered.Get() == this) registered = nullptr;
}

ThiefAnimationController::Names ThiefAnimationController::InitializeClips(const ClipList& clips) {
    Names names;
    names.reserve(clips.size());
    for (const auto& clip : clips) {
        if (!clip) continue;
        // The name is stored before the duplicate test, so a clip used in several lists appears in
        // each but is added to the component once. With run holding A and B and escape holding B
        // and C, both lists name B, and AddClip runs once each for A, B and C. A clip repeated
        // within one list keeps its extra entry for Random.
        names.push_back(clip->name());
        if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip) !=
            addedAnimClipsNames.end())
            continue;
        addedAnimClipsNames.push_back(clip);
        if (thiefAnimation != nullptr) thiefAnimation->AddClip(clip, clip->name());
    }
    return names;
}

void ThiefAnimationController::PlayThenRun(const std::string& name) {
    // An action without clips leaves the current animation playing and queues nothing.
    if (thiefAnimation == nullptr || name.empty()) return;
    thiefAnimation->CrossFade(name);
    const std::string& run = animationNames.Run();
    // Without this the thief would have no run clip to follow the action clip.
    if (!run.empty()) thiefAnimation->PlayQueued(run);
}

void ThiefAnimationController::OnThiefActionChange(PathPoint::ThiefActionType thiefActionType) {
    ThiefMove* thief = ThiefMove::instance();
    using T = PathPoint::ThiefActionType;
    switch (thiefActionType) {
        case T::jump:
            // The movement part needs a ThiefMove, but the jump animation plays even without one.
            if (thief != nullptr) {
                thief->isThiefJump = true;
                thief->DrawCurve(thief->thiefSpeed, Color(0.5f, 0.5f, 0.5f, 1.0f));
            }
            PlayThenRun(animationNames.Jump());
            break;
        case T::roll:
            PlayThenRun(animationNames.Roll());
            break;
        case T::land:
            PlayThenRun(animationNames.Landing());
            break;
        case T::backRun:
            PlayThenRun(animationNames.BackRun());
            break;
        case T::turnLeft:
        case T::turnRight:
            if (thief != nullptr) {
                // Either turn stamps the time and clears the shown flag, so the back-run
                // bookkeeping starts over from the turn.
                thief->lastBackRunTime = Time::time();
                thief->lastBackRunShowed = false;
            }
            PlayThenRun(thiefActionType == T::turnLeft ? animationNames.TurnLeft()
                                                       : animationNames.TurnRight());
            break;
        case T::thiefSpeedDown:
            // This action raises a flag and plays no animation; acting on it is left to ThiefMove.
            if (thief != nullptr) thief->thiefSpeedDown = true;
            break;
        case T::none:
            break;
    }
}

void ThiefAnimationController::OnThiefActionChangeWithChar(PathWay::ThiefActionWithChar changeType) {
    ThiefMove* thief = ThiefMove::instance();
    // Stricter than the other handler: with no thief, or one whose IsInThiefSpeace is false, even
    // the animations are skipped.
    if (thief == nullptr || !thief->IsInThiefSpeace) return;
    switch (changeType) {
        case PathWay::ThiefActionWithChar::waiting:
            PlayThenRun(animationNames.Waiting());
            break;
        case PathWay::ThiefActionWithChar::escape:
            thief->escapePlayed = true;
            PlayThenRun(animationNames.Escape());
            break;
        case PathWay::ThiefActionWithChar::beAttacked:
            // Nothing is played from here; the whole reaction is handed to ThiefMove.
            thief->ThiefBeAttacked();
            break;
    }
}
