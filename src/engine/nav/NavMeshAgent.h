#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A navigation agent without a navigation mesh: it walks straight towards its destination at its
/// speed, turning its object to face where it goes, and stops within its stopping distance.
class NavMeshAgent : public Behaviour {
public:
    /// Units per second.
    float speed = 3.5f;
    /// The agent stops this close to its destination.
    float stoppingDistance = 0.0f;

    /// Where the agent walks to.
    const Vector3& destination() const { return destination_; }
    /// Sets where the agent walks to (and that it has one).
    void SetDestination(const Vector3& target);
    /// Whether a destination was set.
    bool hasPath() const { return hasPath_; }
    /// The distance left to the destination.
    float remainingDistance() const;

    /// One straight step towards the destination.
    void Update() override;

private:
    Vector3 destination_;
    bool hasPath_ = false;
};

}  // namespace engine
