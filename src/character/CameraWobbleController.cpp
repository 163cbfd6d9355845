/*
 * Draws a fresh random offset on each call instead of summing them, weakened by the share of the
 * wobble that is still to run.
 */
#include "character/CameraWobbleController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

Vector3 CameraWobbleController::UpdateWobbleController() {
    const float dt = Time::deltaTime();
    const Vector3 offset = Random::insideUnitSphere() * WobbleIntensity * dt * (1.0f - AnimationTime);
    AnimationTime = WobbleLength > 0.0f ? std::min(AnimationTime + dt / WobbleLength, 1.0f) : 1.0f;
    return offset;
}
