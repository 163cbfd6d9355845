#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: a box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    /// The box's centre in local space.
    const Vector3& center() const { return center_; }
    /// Moves the box's centre.
    void SetCenter(const Vector3& value);
    /// The box's full size in local space.
    const Vector3& size() const { return size_; }
    /// Resizes the box (negative sizes are taken as their absolute values).
    void SetSize(const Vector3& value);

    /// The box in world space.
    detail::PhysicsShape ComputeWorldShape() const override;

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
