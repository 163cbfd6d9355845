/*
 * Holds the capsule controller's settings and combines them with the object's transform into an
 * upright world-space capsule. Changes to centre, radius and height go through ShapeChanged so
 * that the physics scene learns of the new shape; the other settings are only stored. Construction
 * and destruction both announce a change of bodies, and Move leaves the sweep itself to
 * PhysicsWorld.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

// Runs during static initialisation. The names are bound to setters, not fields, so values set by
// name are clamped too.
const bool registered = [] {
    ComponentRegistry::Register<CharacterController>("CharacterController")
        .Property("center", &CharacterController::SetCenter)
        .Property("radius", &CharacterController::SetRadius)
        .Property("height", &CharacterController::SetHeight)
        .Property("slopeLimit", &CharacterController::SetSlopeLimit)
        .Property("stepOffset", &CharacterController::SetStepOffset)
        .Property("skinWidth", &CharacterController::SetSkinWidth)
        .Property("detectCollisions", &CharacterController::SetDetectCollisions);
    return true;
}();

}  // namespace

CharacterController::CharacterController() {
    controller_ = true;
    detail::PhysicsWorld::Get().BodiesChanged();
}

// The grounded state, last collision flags and summed motion are not copied, so a copy starts as
// if it had not moved yet. The controller_ mark comes across with the Collider base.
CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      center_(other.center_),
      radius_(other.radius_),
      height_(other.height_),
      slopeLimit_(other.slopeLimit_),
      stepOffset_(other.stepOffset_),
      skinWidth_(other.skinWidth_),
      detectCollisions_(other.detectCollisions_) {
    detail::PhysicsWorld::Get().BodiesChanged();
}

CharacterController::~CharacterController() {
    detail::PhysicsWorld::Get().BodiesChanged();
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    return detail::PhysicsWorld::Get().Move(this, motion);
}

void CharacterController::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void CharacterController::SetRadius(float value) {
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetStepOffset(float value) {
    stepOffset_ = std::max(0.0f, value);
}

void CharacterController::SetSkinWidth(float value) {
    skinWidth_ = std::max(0.0001f, value);
}

void CharacterController::SetDetectCollisions(bool value) {
    detectCollisions_ = value;
}

detail::PhysicsShape CharacterController::ComputeWorldShape() const {
    // Upright whatever the object's rotation, as common controllers are.
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const Vector3 scale(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    const float radius = radius_ * std::max(scale.x, scale.z);
    // The height includes the round ends, so the radius comes off each half. Height 2, radius 0.5
    // and scale (1, 3, 2) give radius 1 and halfLength 3 - 1 = 2; scale (4, 1, 1) gives radius 2
    // and a halfLength clamped to 0, which leaves a sphere.
    const float halfLength = std::max(0.0f, height_ * scale.y * 0.5f - radius);
    const Vector3 c = t->position() + Vector3::Scale(center_, scale);
    return detail::PhysicsShape::Capsule(c - Vector3::up() * halfLength, c + Vector3::up() * halfLength,
                                         radius);
}

}  // namespace engine
