/*
 * Sums random steps in diff and returns them scaled by frame time and by the share of the shake
 * left before AnimationTime moves on.
 */
#include "character/CameraShakeController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

Vector3 CameraShakeController::UpdateShakeController() {
    const float dt = Time::deltaTime();
    diff = diff + Random::insideUnitSphere() * ShakeIntensity;
    const Vector3 offset = diff * (1.0f - AnimationTime) * dt;
    AnimationTime = ShakeLength > 0.0f ? std::min(AnimationTime + dt / ShakeLength, 1.0f) : 1.0f;
    return offset;
}
