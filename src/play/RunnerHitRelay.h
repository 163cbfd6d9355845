#pragma once

#include "engine/core/Behaviour.h"

class Character;

/// Sits on the runner's trigger capsule, a little larger than its controller, and hands the solid
/// obstacles the capsule touches to the runner: the controller itself stops short of solids, so only
/// the capsule meets them. Trigger zones are left to the controller, which meets them already.
class RunnerHitRelay : public engine::Behaviour {
public:
    /// The runner told of the hits.
    Character* character = nullptr;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
