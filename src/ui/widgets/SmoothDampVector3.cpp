/*
 * Smooths each axis separately.
 */
#include "ui/widgets/SmoothDampVector3.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void SmoothDampVector3::Update() {
    const float dt = Time::deltaTime();
    // The axis velocity is carried from one step to the next, so a new target bends the motion
    // instead of restarting it.
    value_.x = Mathf::SmoothDamp(value_.x, target_.x, velocity_.x, smoothTime_, Mathf::Infinity, dt);
    value_.y = Mathf::SmoothDamp(value_.y, target_.y, velocity_.y, smoothTime_, Mathf::Infinity, dt);
    value_.z = Mathf::SmoothDamp(value_.z, target_.z, velocity_.z, smoothTime_, Mathf::Infinity, dt);
}
