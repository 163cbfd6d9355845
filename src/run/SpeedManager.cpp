/*
 * Holds the ramp arithmetic that runners share and finds the scene's manager, either registered by
 * Awake or searched for on the first request.
 */
#include "run/SpeedManager.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<SpeedManager> registered;

}  // namespace

void SpeedManager::SpeedInfo::Reset(const SpeedInfo& info) {
    min = info.min;
    max = info.max;
    rampUpDuration = info.rampUpDuration;
}

void SpeedManager::SpeedInfo::EndlessReset(float newMin, float newMax, float newRampUpDuration) {
    min = newMin;
    max = newMax;
    rampUpDuration = newRampUpDuration;
}

SpeedManager* SpeedManager::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<SpeedManager>(true);
    return registered.Get();
}

void SpeedManager::Awake() {
    if (!registered) registered = this;
}

float SpeedManager::SetSpeed(float t, const SpeedInfo& speedInfo, bool dirction) {
    // Testing the end first also keeps a zero duration away from the division below for any t from
    // 0 on.
    if (t >= speedInfo.rampUpDuration) return dirction ? speedInfo.max : speedInfo.min;
    const float a = dirction ? speedInfo.min : speedInfo.max;
    const float b = dirction ? speedInfo.max : speedInfo.min;
    // For 110 to 220 over 200 seconds, t = 50 gives 137.5 upwards and 192.5 downwards.
    return a + (b - a) * t / speedInfo.rampUpDuration;
}

float SpeedManager::GetAcc(const SpeedInfo& speedInfo) {
    return (speedInfo.max - speedInfo.min) / speedInfo.rampUpDuration;
}
