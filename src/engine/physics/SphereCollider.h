#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider of `radius` around `center` (local space; the largest scale axis scales it).
class SphereCollider : public Collider {
public:
    /// The sphere's centre in local space.
    const Vector3& center() const { return center_; }
    /// Moves the sphere's centre.
    void SetCenter(const Vector3& value);
    /// The sphere's radius.
    float radius() const { return radius_; }
    /// Changes the radius (negative values are taken as 0).
    void SetRadius(float value);

    /// The sphere in world space.
    detail::PhysicsShape ComputeWorldShape() const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
};

}  // namespace engine
