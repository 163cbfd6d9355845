/*
 * Stores keys ordered by time and evaluates a smooth curve through them. SetKeys, AddKey and
 * MoveKey keep the times finite, ascending and distinct, which the binary searches and the
 * division by segment length depend on. Evaluate first maps a time outside the keys back into
 * their range by the wrap mode of that side, then finds the two surrounding keys and blends them
 * with a cubic that honours their tangents. The factory functions build short curves through the
 * same constructor, and SmoothTangents recomputes one key's slopes from its neighbours.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Looks at time alone, so searches can use a key with any value. A NaN time would break the
// ordering that sorting and searching need, so keys with one are refused before they are stored.
bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Cubic Hermite interpolation; k1 must be later than k0, or span is no valid divisor. With values
// 0 and 1 and flat tangents, u = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float span = k1.time - k0.time;
    // A non-finite tangent on either side of the segment makes a step: the left value holds until
    // the next key is reached.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float u = (time - k0.time) / span;
    // Tangents are slopes per second; per unit of u they scale by the segment length.
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * k0.value + (u3 - 2.0f * u2 + u) * m0 +
           (-2.0f * u3 + 3.0f * u2) * k1.value + (u3 - u2) * m1;
}

bool ValidIndex(int index, int count, const char* caller) {
    if (index >= 0 && index < count) return true;
    Debug::LogError(std::string("AnimationCurve::") + caller + ": key index " + std::to_string(index) +
                    " out of range (" + std::to_string(count) + " keys)");
    return false;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(std::vector<Keyframe>(keys));
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys with such times go before the sort, because NaN has no place in its ordering.
    const auto badTime = [](const Keyframe& k) { return !std::isfinite(k.time); };
    const auto bad = std::remove_if(keys.begin(), keys.end(), badTime);
    if (bad != keys.end()) {
        Debug::LogWarning("AnimationCurve: dropped keys whose time is not a finite number");
        keys.erase(bad, keys.end());
    }
    // Keys usually come in order; sorting only when not spares the buffer a stable sort allocates.
    if (!std::is_sorted(keys.begin(), keys.end(), EarlierThan))
        std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    // Of several keys at one time the first in the caller's order stays, which is why the sort has
    // to be stable. Times 2, 1, 2 end up as 1 and the first of the 2s.
    keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
    keyframes = std::move(keys);
}

// Needs at least one key and a time that isn't NaN; Evaluate sees to both.
float AnimationCurve::WrapTime(float time) const {
    const float start = keyframes.front().time;
    const float end = keyframes.back().time;
    const float span = end - start;
    const bool before = time < start;
    // Repeating has no meaning at an infinite time, so that clamps too.
    if ((!before && time <= end) || span <= 0.0f || std::isinf(time)) return Mathf::Clamp(time, start, end);
    // Each side has its own mode. The time is made relative to the first key before wrapping and
    // shifted back after, so a curve needn't start at 0.
    switch (before ? preWrapMode : postWrapMode) {
        case WrapMode::Loop:
            return start + Mathf::Repeat(time - start, span);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(time - start, span);
        default:
            return Mathf::Clamp(time, start, end);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return 0.0f;
    if (keyframes.size() == 1 || std::isnan(time)) return keyframes.front().value;
    time = WrapTime(time);
    // The segment whose left key is the last one at or before time.
    const auto right =
        std::upper_bound(keyframes.begin(), keyframes.end(), Keyframe(time, 0.0f), EarlierThan);
    // These two checks keep right - 1 and right valid to read. A time equal to the last key's
    // finds no later key and returns the last value.
    if (right == keyframes.begin()) return keyframes.front().value;
    if (right == keyframes.end()) return keyframes.back().value;
    return EvaluateSegment(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) {
        Debug::LogWarning("AnimationCurve::AddKey: the key's time is not a finite number");
        return -1;
    }
    const auto at = std::lower_bound(keyframes.begin(), keyframes.end(), key, EarlierThan);
    if (at != keyframes.end() && at->time == key.time) return -1;
    // Taken before the insert, which may reallocate and invalidate the iterator.
    const auto index = at - keyframes.begin();
    keyframes.insert(at, key);
    return static_cast<int>(index);
}

// Takes the key out and adds it again so the order holds, and returns its new index. With times 0,
// 1, 2, moving key 0 to 1.5 returns 1.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!ValidIndex(index, length(), "MoveKey")) return -1;
    if (!std::isfinite(key.time)) {
        Debug::LogWarning("AnimationCurve::MoveKey: the key's time is not a finite number");
        return -1;
    }
    // The copy is made before the erase, so key may refer to an element of this curve.
    Keyframe moved = key;
    const auto clash = std::find_if(keyframes.begin(), keyframes.end(),
                                    [&](const Keyframe& k) { return k.time == key.time; });
    // If another key already has that time, the moved key keeps its old time and takes only the
    // new value and tangents. That also means AddKey can't refuse it and lose the key.
    if (clash != keyframes.end() && clash - keyframes.begin() != index) moved.time = keyframes[index].time;
    keyframes.erase(keyframes.begin() + index);
    return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (!ValidIndex(index, length(), "RemoveKey")) return;
    keyframes.erase(keyframes.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Equal tangents at this slope make the cubic a straight line: from (0, 0) to (2, 4) the slope
    // is 2 and the midpoint comes out as 2. The guard above avoids dividing by zero.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope),
                          Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Needs no check for equal times, as nothing is divided and SetKeys reduces the two keys to
    // one.
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

// Reads only the neighbours' times and values, not their tangents, so keys can be smoothed in any
// order.
void AnimationCurve::SmoothTangents(int index, float weight) {
    if (!ValidIndex(index, length(), "SmoothTangents")) return;
    Keyframe& key = keyframes[static_cast<size_t>(index)];
    const auto slope = [](const Keyframe& a, const Keyframe& b) {
        const float dt = b.time - a.time;
        return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
    };
    const bool hasPrev = index > 0;
    const bool hasNext = index + 1 < length();
    float m = 0.0f;
    if (hasPrev && hasNext) {
        const float w = std::clamp(weight, -1.0f, 1.0f);
        const float in = slope(keyframes[static_cast<size_t>(index - 1)], key);
        const float out = slope(key, keyframes[static_cast<size_t>(index + 1)]);
        // Weight 0 averages the two slopes, -1 takes only the incoming and 1 only the outgoing.
        // For slopes 2 and 4, a weight of 0.5 gives 0.25 * 2 + 0.75 * 4 = 3.5.
        m = (1.0f - w) * 0.5f * in + (1.0f + w) * 0.5f * out;
    } else if (hasPrev) {
        m = slope(keyframes[static_cast<size_t>(index - 1)], key);
    } else if (hasNext) {
        m = slope(key, keyframes[static_cast<size_t>(index + 1)]);
    }
    // Sharing one slope on both sides avoids a corner at the key. End keys use their single
    // neighbour and ignore the weight, and a lone key gets 0.
    key.inTangent = key.outTangent = m;
}

}  // namespace engine
