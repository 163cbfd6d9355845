#pragma once

#include <deque>

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

/// Switches colliders on and off a few a frame instead of all at once.
class ColliderQueues : public engine::Behaviour {
public:
    int activated = 0;
    int activatedQueued = 0;
    int deactivated = 0;
    int deactivatedQueued = 0;
    std::deque<engine::Collider*> activationQueue;
    std::deque<engine::Collider*> deactivationQueue;
    /// Colliders switched per frame.
    int dequeueBatchSize = 5;

    /// Queues the collider to be enabled.
    void Activate(engine::Collider* collider);
    /// Queues the collider to be disabled.
    void Deactivate(engine::Collider* collider);
    /// Switches every queued collider at once.
    void Flush();

private:
    engine::Routine Drain(bool enable);
};
