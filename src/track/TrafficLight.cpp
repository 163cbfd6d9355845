/*
 * Mirrors the traffic system's state on two lamp objects, listening to its change event while the
 * post is enabled. A post enabled in mid-phase keeps its lamps as they were until the next change
 * is announced.
 */
#include "track/TrafficLight.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<TrafficLight>("TrafficLight")
        .Field("redLight", &TrafficLight::redLight)
        .Field("greenLight", &TrafficLight::greenLight);
    return true;
}();

}  // namespace

void TrafficLight::OnEnable() {
    TrafficSystem* traffic = TrafficSystem::Instance();
    // Removing first keeps a single subscription if the post is enabled again.
    traffic->OnTrafficLightChange.Remove(this, &TrafficLight::OnTrafficLightChange);
    traffic->OnTrafficLightChange.Add(this, &TrafficLight::OnTrafficLightChange);
}

void TrafficLight::OnDisable() {
    // Only an existing system: a post switched off at shutdown makes no new one.
    if (TrafficSystem* traffic = Object::FindObjectOfType<TrafficSystem>(true))
        traffic->OnTrafficLightChange.Remove(this, &TrafficLight::OnTrafficLightChange);
}

void TrafficLight::OnTrafficLightChange(TrafficSystem::State state) {
    // None returns early; otherwise `red` would be false and the green lamp would light.
    if (state != TrafficSystem::State::Red && state != TrafficSystem::State::Green) return;
    const bool red = state == TrafficSystem::State::Red;
    if (redLight != nullptr) redLight->SetActive(red);
    if (greenLight != nullptr) greenLight->SetActive(!red);
}
