/*
 * Stores the playback position and weight of one clip slot, replacing values that are not finite,
 * and marks the state fresh when it is started or moved.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationState::SetEnabled(bool value) {
    // Enabling a state that already runs leaves fresh_ alone, so an event at its current time is
    // not marked to fire again.
    if (value && !enabled_) fresh_ = true;
    enabled_ = value;
}

void AnimationState::SetTime(float seconds) {
    time_ = std::isfinite(seconds) ? seconds : 0.0f;
    fresh_ = true;
}

float AnimationState::length() const {
    return clip_ ? clip_->length() : 0.0f;
}

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time_ / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    // With no clip the length is 0, so even an infinite value ends at 0: the product is NaN, which
    // SetTime replaces.
    SetTime(value * length());
}

void AnimationState::SetWeight(float value) {
    weight_ = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    fading_ = false;
    stopWhenFaded_ = false;
}

void AnimationState::AddMixingTransform(Transform* mix, bool recursive) {
    if (mix == nullptr) return;
    for (Mix& m : mixes_) {
        if (m.transform.Get() == mix) {
            m.recursive = recursive;
            return;
        }
    }
    mixes_.push_back({Ref<Transform>(mix), recursive});
}

void AnimationState::RemoveMixingTransform(Transform* mix) {
    std::erase_if(mixes_, [mix](const Mix& m) { return m.transform.Get() == mix; });
}

std::vector<Transform*> AnimationState::mixingTransforms() const {
    std::vector<Transform*> out;
    for (const Mix& m : mixes_)
        if (Transform* t = m.transform.Get()) out.push_back(t);
    return out;
}

}  // namespace engine
