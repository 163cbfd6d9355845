#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, float frameRate, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {
    SetLength(length);
    SetFrameRate(frameRate);
}

void AnimationClip::SetLength(float seconds) {
    length_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void AnimationClip::SetFrameRate(float fps) {
    if (!(fps > 0.0f) || !std::isfinite(fps)) {
        Debug::LogError("Animation clip '" + name_ + "': the frame rate must be above 0, kept " +
                        std::to_string(frameRate_));
        return;
    }
    frameRate_ = fps;
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, e);
    ++eventsVersion_;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
    ++eventsVersion_;
}

}  // namespace engine
