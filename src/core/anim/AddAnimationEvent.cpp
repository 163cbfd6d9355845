/*
 * Plants an event in a named animation clip at Start and answers it when it comes back as a
 * message. ReceiveMessage turns that message into PlayEventEffect, which plays the effect and
 * starts the routine that stops it.
 */
#include "core/anim/AddAnimationEvent.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<AddAnimationEvent>("AddAnimationEvent")
        .Field("texiaoEffect", &AddAnimationEvent::texiaoEffect)
        .Field("effectPlayTime", &AddAnimationEvent::effectPlayTime)
        .Field("aniationName", &AddAnimationEvent::aniationName);
    return true;
}();
}  // namespace

void AddAnimationEvent::Start() {
    Animation* animation = GetComponent<Animation>();
    // A missing Animation and a missing clip both end as a null clip, so one warning covers both.
    std::shared_ptr<AnimationClip> clip = animation != nullptr ? animation->GetClip(aniationName) : nullptr;
    if (!clip) {
        Debug::LogWarning("AddAnimationEvent: no clip '" + aniationName + "' on " + name());
        return;
    }
    AnimationEvent e;
    e.time = effectPlayTime;
    // Must match the string tested in ReceiveMessage, or the event never reaches PlayEventEffect.
    e.functionName = "PlayEventEffect";
    clip->AddEvent(e);
}

void AddAnimationEvent::OnDisable() {
    StopAllRoutines();
}

bool AddAnimationEvent::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    if (method == "PlayEventEffect") {
        PlayEventEffect();
        return true;
    }
    // Messages other than this component's own go on to the base class.
    return Behaviour::ReceiveMessage(method, arg);
}

void AddAnimationEvent::PlayEventEffect() {
    if (ParticleSystem* effect = texiaoEffect.Get()) effect->Play();
    StartRoutine(CloseEffext());
}

Routine AddAnimationEvent::CloseEffext() {
    if (ParticleSystem* effect = texiaoEffect.Get()) effect->Stop();
    co_await WaitForSeconds(2.0f);
    // The reference is resolved again because the effect may have been destroyed during the
    // two-second wait.
    if (ParticleSystem* effect = texiaoEffect.Get()) effect->Stop();
}
