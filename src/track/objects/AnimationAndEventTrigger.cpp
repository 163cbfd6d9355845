/*
 * Runs an obstacle whose motion starts when the player enters a trigger volume. On activation each
 * pair poses its default clip, refreshes that clip's events and moves its volume to a distance
 * that suits the run speed. Entry switches the hit volumes on, subscribes the clip's handlers to
 * the shared AnimationEvents receiver and plays the clip; if there are follow-ups, a routine waits
 * for the end, unsubscribes and starts a random one. Deactivation switches the hit volumes off,
 * stops routines and animation, and empties the receiver.
 */
#include "track/objects/AnimationAndEventTrigger.h"

#include <algorithm>
#include <array>

#include "character/CameraShakeController.h"
#include "character/CharacterCamera.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "run/Game.h"
#include "track/objects/AnimationEvents.h"
#include "track/objects/OnTriggerObject.h"

using Trigger = AnimationAndEventTrigger;

namespace engine {

// {"animClip": "Obstacles/shutter", "delay": 0.5, "sound": .., "soundFrames": 12, "pses": [refs],
//  "particlesFrames": 12, "shake": true, "shakeFrames": 12}
template <>
struct FieldCodec<Trigger::AnimationWithEvents> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, Trigger::AnimationWithEvents& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("an animation with events is an object");
            return false;
        }
        bool ok = true;
        // A missing key leaves the member at its default. Read stands to the left of the && so
        // that it runs even after an earlier failure, and one load reports the errors of later
        // fields too.
        auto field = [&](const char* key, auto& member) {
            if (auto it = v.find(key); it != v.end())
                ok = FieldCodec<std::remove_reference_t<decltype(member)>>::Read(*it, member, ctx) && ok;
        };
        field("animClip", out.animClip);
        field("delay", out.delay);
        field("soundFrames", out.soundFrames);
        field("pses", out.pses);
        field("particlesFrames", out.particlesFrames);
        field("shake", out.shake);
        field("shakeFrames", out.shakeFrames);
        field("intensity", out.intensity);
        field("shakeDuration", out.shakeDuration);
        if (auto it = v.find("sound"); it != v.end() && !SoundClips::Read(*it, out.sound)) {
            ctx.Error("bad sound " + it->dump());
            ok = false;
        }
        return ok;
    }
    // Leads the particle references to the clone's own objects; without this a copied obstacle
    // would play the particles of its source.
    static void Remap(Trigger::AnimationWithEvents& value, const CloneMap& map) {
        FieldCodec<std::vector<ParticleSystem*>>::Remap(value.pses, map);
    }
};

// {"triggerObject": ref, "defaultAnimation": {..}, "animations": [{..}]}
template <>
struct FieldCodec<Trigger::TriggerPair> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, Trigger::TriggerPair& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a trigger pair is an object");
            return false;
        }
        bool ok = true;
        if (auto it = v.find("triggerObject"); it != v.end())
            ok = FieldCodec<OnTriggerObject*>::Read(*it, out.triggerObject, ctx) && ok;
        if (auto it = v.find("defaultAnimation"); it != v.end())
            ok = FieldCodec<Trigger::AnimationWithEvents>::Read(*it, out.defaultAnimation, ctx) && ok;
        if (auto it = v.find("animations"); it != v.end())
            ok = FieldCodec<std::vector<Trigger::AnimationWithEvents>>::Read(*it, out.animations, ctx) && ok;
        return ok;
    }
    // Has to reach each member that holds references, however deep. The parent pointer is left out
    // because Init sets it in Awake.
    static void Remap(Trigger::TriggerPair& value, const CloneMap& map) {
        FieldCodec<OnTriggerObject*>::Remap(value.triggerObject, map);
        FieldCodec<Trigger::AnimationWithEvents>::Remap(value.defaultAnimation, map);
        FieldCodec<std::vector<Trigger::AnimationWithEvents>>::Remap(value.animations, map);
    }
};

}  // namespace engine

using namespace engine;

namespace {

// Runs during static initialisation; the bool exists only to give the lambda a variable to
// initialise. The quoted names are what the fields are registered under, so they must stay in step
// with the scene data.
const bool registration = [] {
    ComponentRegistry::Register<AnimationAndEventTrigger>("AnimationAndEventTrigger")
        .Field("bCollider", &Trigger::bCollider)
        .Field("events", &Trigger::events)
        .Field("anim", &Trigger::anim)
        .Field("idleAnimate", &Trigger::idleAnimate)
        .Field("defaultAnim", &Trigger::defaultAnim)
        .Field("pairs", &Trigger::pairs);
    return true;
}();

// Falls back to 1 when there is no run or the speed is not above zero, because OnRewind divides by
// the result.
float NormalizedSpeed() {
    const Game* game = Game::Instance();
    const float s = game != nullptr ? game->NormalizedGameSpeed() : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

// Without a run the speed is 0, which makes OnRewind compute a volume distance of 0.
float RunSpeed() {
    const Game* game = Game::Instance();
    return game != nullptr ? game->CurrentSpeed() : 0.0f;
}

// Exact float comparison is enough: times set by OnResetEvent come from the same division and
// match bit for bit, and any mismatch merely leads to the events being set again.
bool SameEvent(const AnimationEvent& a, const AnimationEvent& b) {
    return a.time == b.time && a.functionName == b.functionName && a.argument == b.argument &&
           a.messageOptions == b.messageOptions;
}

}  // namespace

// ---- one clip with events ----

void Trigger::AnimationWithEvents::Register(Trigger& trigger) {
    AnimationEvents* e = trigger.events;
    if (e == nullptr) return;
    // Entering the volume a second time would otherwise add each handler again, and one clip event
    // would then play its sound twice.
    UnRegister(trigger);
    e->OnPlaySound.Add(this, &AnimationWithEvents::OnPlaySound);
    e->OnShake.Add(this, &AnimationWithEvents::OnShake);
    e->OnPlayParticles.Add(this, &AnimationWithEvents::OnPlayParticles);
}

void Trigger::AnimationWithEvents::UnRegister(Trigger& trigger) {
    AnimationEvents* e = trigger.events;
    if (e == nullptr) return;
    e->OnPlaySound.Remove(this, &AnimationWithEvents::OnPlaySound);
    e->OnShake.Remove(this, &AnimationWithEvents::OnShake);
    e->OnPlayParticles.Remove(this, &AnimationWithEvents::OnPlayParticles);
}

void Trigger::AnimationWithEvents::OnEnter(Trigger& trigger) {
    Animation* anim = trigger.anim;
    if (anim == nullptr || anim->GetClip(animClip) == nullptr) return;
    anim->SetEnabled(true);
    anim->Play(animClip);
    // The same speed enters the distance in OnRewind, which keeps clip and runner in step: at 1.25
    // a clip of 1 s takes 0.8 s.
    if (AnimationState* state = anim->GetState(animClip)) state->SetSpeed(NormalizedSpeed());
}

void Trigger::AnimationWithEvents::OnRewind(Trigger& trigger) {
    Animation* anim = trigger.anim;
    if (anim == nullptr || anim->GetClip(animClip) == nullptr) return;
    // Play makes this clip the current one, and its state must be enabled and set to time 0 for
    // Sample to write the first frame's pose. Disabling the state afterwards holds that pose until
    // OnEnter plays the clip.
    anim->Play(animClip);
    if (AnimationState* state = anim->GetState(animClip)) {
        state->SetEnabled(true);
        state->SetTime(0.0f);
        anim->Sample();
        state->SetEnabled(false);
    }
    OnResetEvent(trigger);
}

void Trigger::AnimationWithEvents::OnResetEvent(Trigger& trigger) {
    Animation* anim = trigger.anim;
    std::shared_ptr<AnimationClip> clip = anim != nullptr ? anim->GetClip(animClip) : nullptr;
    if (!clip) return;
    // Frames become seconds by this rate, with 30 standing in when the clip reports none: frame 12
    // at 30 gives 0.4 s.
    const float fps = clip->frameRate() > 0.0f ? clip->frameRate() : 30.0f;
    const auto event = [fps](int frame, const char* name) {
        AnimationEvent e;
        e.time = static_cast<float>(frame) / fps;
        e.functionName = name;
        // Lets the event pass quietly when the animated object has no method to receive it.
        e.messageOptions = SendMessageOptions::DontRequireReceiver;
        return e;
    };
    // With sound at frame 12, shake at 0 and particles at 12, the order becomes shake, sound,
    // particles: the shake moves ahead, and the equal times do not swap.
    std::array<AnimationEvent, 3> wanted = {event(soundFrames, "PlaySound"), event(shakeFrames, "Shake"),
                                            event(particlesFrames, "PlayParticles")};
    // In time order, ties kept as listed; an insertion sort, since a stable sort takes a buffer from the
    // heap.
    for (size_t i = 1; i < wanted.size(); ++i)
        for (size_t j = i; j > 0 && wanted[j].time < wanted[j - 1].time; --j)
            std::swap(wanted[j], wanted[j - 1]);
    // Clips are shared by every obstacle that plays them: a clip that has its events already keeps
    // them, so that a lay asks for no memory.
    const auto& have = clip->events();
    // The sizes are compared first, so wanted[i] stays in range in the loop, which ends at the
    // first difference.
    bool same = have.size() == wanted.size();
    for (size_t i = 0; same && i < have.size(); ++i)
        same = SameEvent(have[i], wanted[i]);
    if (!same) clip->SetEvents(wanted);
}

// Counts the clip's run time down instead of asking whether it still plays. The speed is read once
// at the start, so OnEnter must have set it before, and a later change of speed does not alter the
// wait. With no state, or a speed of 0, only the final frame is waited.
Routine Trigger::AnimationWithEvents::PlayAnimation(Trigger& trigger) {
    Animation* anim = trigger.anim;
    const AnimationState* state = anim != nullptr ? anim->GetState(animClip) : nullptr;
    float remaining = 0.0f;
    if (state != nullptr && state->speed() > 0.0f) remaining = state->length() / state->speed();
    while (remaining > 0.0f) {
        remaining -= Time::deltaTime();
        co_await NextFrame();
    }
    co_await NextFrame();
}

void Trigger::AnimationWithEvents::OnPlaySound() {
    if (!sound.Clip) return;
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayAudioClip(sound);
}

void Trigger::AnimationWithEvents::OnShake() {
    if (!shake) return;
    CharacterCamera* camera = CharacterCamera::Instance();
    if (camera != nullptr && camera->CameraShakeController != nullptr) camera->CameraShakeController->Shake();
}

void Trigger::AnimationWithEvents::OnPlayParticles() {
    for (ParticleSystem* p : pses)
        if (p != nullptr) p->Play();
}

// ---- one trigger volume ----

void Trigger::TriggerPair::Init(Trigger* trigger) {
    // Stored before the early return, so a pair without a volume still has its clip posed by
    // OnRewind.
    parent = trigger;
    if (triggerObject == nullptr) return;
    triggerObject->RegisterOnEnterDelegate(this, &TriggerPair::OnEnter);
    triggerObject->RegisterOnExitDelegate(this, &TriggerPair::OnExit);
}

void Trigger::TriggerPair::OnEnter(Collider* collider) {
    if (parent == nullptr || collider == nullptr || !collider->gameObject()->CompareTag("Player")) return;
    parent->SetCollider(true);
    // Subscribed before the clip starts, so that an event at frame 0 already finds its handlers.
    defaultAnimation.Register(*parent);
    defaultAnimation.OnEnter(*parent);
    // Started on the owner so that StopAllRoutines in OnDeactive can end it. Without follow-ups no
    // routine runs, and the handlers stay subscribed until the receiver is cleared.
    if (!animations.empty()) parent->StartRoutine(StartPlayAnimations());
}

void Trigger::TriggerPair::OnRewind() {
    if (parent == nullptr) return;
    Animation* anim = parent->anim;
    std::shared_ptr<AnimationClip> clip =
        anim != nullptr ? anim->GetClip(defaultAnimation.animClip) : nullptr;
    if (clip) defaultAnimation.OnRewind(*parent);
    if (triggerObject == nullptr) return;
    // The volume sits as far ahead as the runner travels while the clips play, plus the delay.
    const float speed = RunSpeed();
    const float normalized = NormalizedSpeed();
    // At speed 20 and normalised speed 2, a clip of 1 s with a delay of 0.5 s gives 1 / 2 * 20 +
    // 20 * 0.5 = 20. A first follow-up of 0.5 s adds 0.5 / 2 * 20 = 5, making 25. A missing clip
    // counts as length 0.
    float b = (clip ? clip->length() : 0.0f) / normalized * speed + speed * defaultAnimation.delay;
    if (!animations.empty() && anim != nullptr) {
        if (std::shared_ptr<AnimationClip> next = anim->GetClip(animations.front().animClip))
            b += next->length() / normalized * speed;
    }
    Transform* volume = triggerObject->transform();
    const Vector3 p = volume->localPosition();
    // Only the distance changes, not the side: with b = 25, a local z of -8 becomes -25 and a z of
    // 8 becomes 25.
    volume->SetLocalPosition(Vector3(p.x, p.y, p.z < 0.0f ? -b : b));
}

// Acts on the whole owner, not on this pair alone, so with several pairs the same stop is simply
// repeated. Ending the routines keeps a waiting StartPlayAnimations from starting its follow-up on
// an inactive obstacle.
void Trigger::TriggerPair::OnDeactive() {
    if (parent == nullptr) return;
    parent->StopAllRoutines();
    if (parent->anim != nullptr) parent->anim->Stop();
    if (parent->events != nullptr) parent->events->Clear();
}

Routine Trigger::TriggerPair::StartPlayAnimations() {
    co_await defaultAnimation.PlayAnimation(*parent);
    // Both clips report to the same receiver, so handlers left in place would play the default
    // clip's sound and particles again on the follow-up's events.
    defaultAnimation.UnRegister(*parent);
    if (animations.empty()) co_return;
    // The list size is passed as the upper bound and the result is used as an index, so this
    // relies on Range leaving that bound out.
    AnimationWithEvents& next =
        animations[static_cast<size_t>(Random::Range(0, static_cast<int>(animations.size())))];
    next.Register(*parent);
    // OnRewind prepares only the default clip, so the follow-up gets its events here, just before
    // it plays.
    next.OnResetEvent(*parent);
    next.OnEnter(*parent);
}

// ---- the obstacle ----

void Trigger::Awake() {
    BaseO::Awake();
    SetCollider(false);
    if (anim != nullptr) anim->SetEnabled(false);
    // Init hands out the address of each pair as the subscriber, so the vector must not grow,
    // shrink or be reassigned afterwards; OnDestroy needs the same addresses to unsubscribe.
    for (TriggerPair& pair : pairs)
        pair.Init(this);
}

// Undoes what Init subscribed, since a volume that outlives this component would otherwise call
// into destroyed pairs.
void Trigger::OnDestroy() {
    for (TriggerPair& pair : pairs) {
        if (pair.triggerObject == nullptr) continue;
        pair.triggerObject->UnRegisterOnEnterDelegate(&pair, &TriggerPair::OnEnter);
        pair.triggerObject->UnRegisterOnExitDelegate(&pair, &TriggerPair::OnExit);
    }
    BaseO::OnDestroy();
}

void Trigger::OnActivate() {
    if (pairs.empty()) return;
    for (TriggerPair& pair : pairs)
        pair.OnRewind();
    // Comes after the rewinds, because posing a default clip calls Play and then disables its
    // state, which would disturb an idle clip already started.
    if (idleAnimate && anim != nullptr) {
        anim->SetEnabled(true);
        anim->Play(defaultAnim);
    }
}

void Trigger::OnDeactivate() {
    SetCollider(false);
    for (TriggerPair& pair : pairs)
        pair.OnDeactive();
}

void Trigger::SetCollider(bool active) {
    for (BoxCollider* c : bCollider)
        if (c != nullptr) c->SetEnabled(active);
}
