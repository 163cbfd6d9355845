/*
 * Forwards the capsule's enter and exit events to the runner, dropping them when no runner is set
 * or the collider is a trigger.
 */
#include "play/RunnerHitRelay.h"

#include "character/Character.h"
#include "engine/physics/Collider.h"

void RunnerHitRelay::OnTriggerEnter(engine::Collider* other) {
    if (character != nullptr && other != nullptr && !other->isTrigger())
        character->OnCharacterColliderEnter(other);
}

void RunnerHitRelay::OnTriggerExit(engine::Collider* other) {
    if (character != nullptr && other != nullptr && !other->isTrigger())
        character->OnCharacterColliderExit(other);
}
