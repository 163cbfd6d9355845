/*
 * Runs the light cycle from Update and hands out the one registered instance, found in the scene
 * or created on demand.
 */
#include "track/TrafficSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

Ref<TrafficSystem> registered;

const bool registration = [] {
    ComponentRegistry::Register<TrafficSystem>("TrafficSystem");
    return true;
}();

}  // namespace

TrafficSystem* TrafficSystem::Instance() {
    if (!registered) registered = Object::FindObjectOfType<TrafficSystem>(true);
    if (!registered) registered = GameObject::Create("TrafficSystem")->AddComponent<TrafficSystem>();
    return registered.Get();
}

void TrafficSystem::Awake() {
    if (!registered) registered = this;
}

void TrafficSystem::OnDestroy() {
    isActive = false;
    if (registered.Get() == this) registered = nullptr;
}

void TrafficSystem::Update() {
    if (!isActive || Time::time() <= time) return;
    // None also leads to Red, so a fresh cycle starts with red.
    SetState(state == State::Red ? State::Green : State::Red);
}

void TrafficSystem::SetState(State s) {
    if (s == state) return;
    const float now = Time::time();
    // Set at time 100, Green lasts until 110 and Red until 140. Listeners are called before
    // `state` changes, so they must use the argument.
    time = s == State::Green ? now + kGreenSeconds : s == State::Red ? now + kRedSeconds : now;
    OnTrafficLightChange.Invoke(s);
    state = s;
}
