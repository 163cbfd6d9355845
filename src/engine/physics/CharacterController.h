#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

/// A capsule, upright in world space, that moves by Move: a swept move that stops at solid colliders
/// (never passing through them, however long the move), slides along what it touches, climbs steps up
/// to stepOffset and slopes up to slopeLimit, and reports what it touched. It keeps `skinWidth`
/// between itself and what it touches. It is also a solid collider for others and the body of the
/// colliders below it, which take part in triggers with it.
class CharacterController : public Collider {
public:
    CharacterController();
    CharacterController(const CharacterController& other);
    ~CharacterController() override;

    /// Moves by `motion` (world units) and returns where the move was blocked. The controller counts
    /// as grounded while its last move was blocked below. An inactive controller does not move.
    CollisionFlags Move(const Vector3& motion);

    /// Whether the last Move was blocked by a surface below.
    bool isGrounded() const { return isGrounded_; }
    /// Where the last Move was blocked.
    CollisionFlags collisionFlags() const { return collisionFlags_; }

    /// The capsule's centre relative to the object's position.
    const Vector3& center() const { return center_; }
    /// Moves the capsule's centre.
    void SetCenter(const Vector3& value);
    /// The capsule's radius.
    float radius() const { return radius_; }
    /// Changes the radius (negative values are taken as 0).
    void SetRadius(float value);
    /// The capsule's overall height, ends included.
    float height() const { return height_; }
    /// Changes the height (negative values are taken as 0).
    void SetHeight(float value);
    /// The steepest slope, in degrees, that a move climbs; steeper surfaces act as walls.
    float slopeLimit() const { return slopeLimit_; }
    /// Sets the slope limit (clamped to 0..180).
    void SetSlopeLimit(float degrees);
    /// The highest step that a grounded sideways move climbs.
    float stepOffset() const { return stepOffset_; }
    /// Sets the step height (negative values are taken as 0).
    void SetStepOffset(float value);
    /// The gap kept between the capsule and what it touches.
    float skinWidth() const { return skinWidth_; }
    /// Sets the gap (kept at 0.0001 or more).
    void SetSkinWidth(float value);
    /// Whether other controllers, ray casts and triggers see this controller's own capsule (its
    /// own moves still collide either way).
    bool detectCollisions() const { return detectCollisions_; }
    /// Sets whether others see the capsule.
    void SetDetectCollisions(bool value);

    /// The upright capsule in world space.
    detail::PhysicsShape ComputeWorldShape() const override;

private:
    friend class detail::PhysicsWorld;

    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    bool detectCollisions_ = true;
    bool isGrounded_ = false;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 movedSinceStep_;  // the sum of this step's moves: the path triggers are swept along
};

}  // namespace engine
