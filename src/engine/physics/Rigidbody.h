#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Marks an object as a moving body for physics: its colliders and those of its children (up to
/// another body) form one body, which may pair with static triggers. Bodies are moved by game code
/// (kinematically); the engine simulates no forces.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Whether the body is kinematic (moved by code). Kept for callers; every body moves that way.
    bool isKinematic() const { return isKinematic_; }
    /// Sets the kinematic flag.
    void SetIsKinematic(bool value) { isKinematic_ = value; }

private:
    bool isKinematic_ = false;
};

}  // namespace engine
