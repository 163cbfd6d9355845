#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

namespace engine {

/// A value over time, through keys joined by cubic Hermite segments. Keys stay sorted by time, no
/// two share a time and every time is finite. Outside the keys the wrap modes apply (Loop, PingPong; anything
/// else clamps). An empty curve is 0 everywhere.
class AnimationCurve {
public:
    /// What the curve does before its first key.
    WrapMode preWrapMode = WrapMode::Clamp;
    /// What the curve does after its last key.
    WrapMode postWrapMode = WrapMode::Clamp;

    /// An empty curve.
    AnimationCurve() = default;
    /// A curve through the given keys (sorted; of keys sharing a time, the first is kept).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    /// A curve through the given keys (sorted; of keys sharing a time, the first is kept).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The curve's value at time.
    float Evaluate(float time) const;
    /// Inserts a key in time order and returns its index, or -1 when a key already has its time
    /// (or the time is not finite, which logs a warning).
    int AddKey(const Keyframe& key);
    /// AddKey with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces the key at index and returns its new index; if another key already has the new
    /// time, the old time is kept. A bad index (error) or a time that is not finite (warning) logs
    /// and returns -1, changing nothing.
    int MoveKey(int index, const Keyframe& key);
    /// Smooths the key at index: both its tangents take one slope, blended from the slopes towards its
    /// neighbours by `weight` (0 averages them; -1 takes the one arriving, 1 the one leaving; values
    /// beyond are clamped). An end key takes its one neighbour's slope; a bad index logs an error.
    void SmoothTangents(int index, float weight);
    /// Removes the key at index; a bad index logs an error.
    void RemoveKey(int index);
    /// Number of keys.
    int length() const { return static_cast<int>(keyframes.size()); }
    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return keyframes; }
    /// Replaces every key (sorted; of keys sharing a time, the first is kept).
    void SetKeys(std::vector<Keyframe> keys);
    /// Removes every key, keeping the room they took.
    void Clear() { keyframes.clear(); }
    /// Makes room for `count` keys, so that adding them later does not allocate.
    void Reserve(int count) { keyframes.reserve(count > 0 ? static_cast<size_t>(count) : 0); }

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key if the times match.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A flat line at value between the two times; one key if the times match.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// An S-shaped ease (flat tangents at both ends); one key if the times match.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keyframes;
};

}  // namespace engine
