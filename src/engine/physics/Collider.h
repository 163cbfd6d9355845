#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

class Rigidbody;
class CharacterController;

/// The base of every collision shape. A collider takes part in physics while it is enabled and its
/// object is active; it is solid, or a trigger that reports overlaps through OnTriggerEnter and
/// OnTriggerExit instead of blocking. Its layer is its object's layer.
///
/// It belongs to a body: the nearest Rigidbody or CharacterController on its object or an ancestor.
/// Colliders without a body are static. A trigger pair needs at least one trigger and at least one
/// collider with a body, and two colliders of the same body never pair.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    /// Whether the collider is a trigger (reports overlaps, blocks nothing).
    bool isTrigger() const { return isTrigger_; }
    /// Makes the collider a trigger or a solid.
    void SetIsTrigger(bool value);
    /// The world-space box around the collider as it stands now.
    Bounds bounds() const;
    /// The rigidbody of the collider's body, or null.
    Rigidbody* attachedRigidbody() const;
    /// Casts a ray against this collider alone (layers and trigger setting play no part).
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    /// Joins the physics scene.
    void OnEnable() override;
    /// Leaves the physics scene; its trigger pairs are forgotten without OnTriggerExit.
    void OnDisable() override;

    /// The shape in world space as the transform stands now.
    virtual detail::PhysicsShape ComputeWorldShape() const = 0;

protected:
    /// Tells the physics scene that the shape's parameters changed.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    friend class CharacterController;

    bool isTrigger_ = false;
    bool controller_ = false;  // this collider is a CharacterController

    // Physics scene bookkeeping (never copied).
    int activeIndex_ = -1;
    uint32_t shapeVersion_ = 1;
    uint32_t syncedVersion_ = 0;
    uint32_t bodyEpoch_ = 0;
    uint32_t queryMark_ = 0;
    Component* body_ = nullptr;
    CharacterController* bodyController_ = nullptr;
    uint32_t changedRound_ = 0;
    detail::PhysicsShape shape_;
    Bounds aabb_;
    int cellLo_[3] = {0, 0, 0};
    int cellHi_[3] = {-1, -1, -1};
    bool inLarge_ = false;
    bool recent_ = false;
    bool ignoresPairs_ = false;  // named in a pair that ignores itself (Physics::IgnoreCollision)
    bool hasPrevious_ = false;
    bool sweepThisStep_ = false;
    Vector3 previousCenter_;
    Vector3 sweepDelta_;
};

}  // namespace engine
