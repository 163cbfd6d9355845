#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider: a cylinder with hemispherical ends, `height` long overall along the local
/// axis `direction` (0 = x, 1 = y, 2 = z), `radius` thick, around `center`.
class CapsuleCollider : public Collider {
public:
    /// The capsule's centre in local space.
    const Vector3& center() const { return center_; }
    /// Moves the capsule's centre.
    void SetCenter(const Vector3& value);
    /// The radius of the capsule.
    float radius() const { return radius_; }
    /// Changes the radius (negative values are taken as 0).
    void SetRadius(float value);
    /// The overall length, ends included (never below twice the radius in effect).
    float height() const { return height_; }
    /// Changes the overall length (negative values are taken as 0).
    void SetHeight(float value);
    /// The local axis of the capsule: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    /// Turns the capsule to another local axis (other values are refused with a log line).
    void SetDirection(int value);

    /// The capsule in world space.
    detail::PhysicsShape ComputeWorldShape() const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
