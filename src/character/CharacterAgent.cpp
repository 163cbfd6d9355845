/*
 * Feeds the target's current position to the navigation agent every frame, so a moving target
 * keeps being followed.
 */
#include "character/CharacterAgent.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<CharacterAgent>("CharacterAgent")
        .Field("agent", &CharacterAgent::agent)
        .Field("target", &CharacterAgent::target);
    return true;
}();

}  // namespace

void CharacterAgent::Update() {
    // Both pointers start null, and with either one unset the frame does nothing.
    if (agent != nullptr && target != nullptr) agent->SetDestination(target->position());
}
