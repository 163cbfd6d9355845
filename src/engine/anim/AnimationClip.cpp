#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Event lists up to this long are put in order without a buffer.
constexpr size_t kSortedInPlace = 32;
// Room every clip has for events from the start: shared clips have their events set as obstacles are
// laid, in the middle of a run.
constexpr size_t kEventRoom = 4;
}  // namespace

AnimationClip::AnimationClip(std::string name, float length, float frameRate, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {
    events_.reserve(kEventRoom);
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

void AnimationClip::SetEvents(std::span<const AnimationEvent> events) {
    // Copied into the room the list has, and put in order in place (a clip has a handful of events;
    // a stable sort would take a buffer from the heap): replacing a clip's events in a run asks for
    // no memory.
    events_.assign(events.begin(), events.end());
    const auto earlier = [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; };
    if (events_.size() > kSortedInPlace) {
        std::stable_sort(events_.begin(), events_.end(), earlier);
    } else {
        for (size_t i = 1; i < events_.size(); ++i)
            for (size_t j = i; j > 0 && earlier(events_[j], events_[j - 1]); --j)
                std::swap(events_[j], events_[j - 1]);
    }
    ++eventsVersion_;
}

}  // namespace engine
