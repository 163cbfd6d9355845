#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;
class Rigidbody;

/// What a ray met: the collider, where, the surface normal there and how far along the ray.
struct RaycastHit {
    /// The collider that was hit (null when nothing was hit).
    Collider* collider = nullptr;
    /// The world point of impact.
    Vector3 point;
    /// The surface normal at the point (unit length, facing the ray's origin side).
    Vector3 normal;
    /// The distance from the ray's origin to the point.
    float distance = 0.0f;

    /// The transform of the collider's object, or null.
    Transform* transform() const;
    /// The rigidbody the collider belongs to, or null.
    Rigidbody* rigidbody() const;
};

}  // namespace engine
