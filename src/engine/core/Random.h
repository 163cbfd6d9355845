#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// An independent, seedable stream of pseudo-random numbers (xorshift128).
class RandomStream {
public:
    /// A stream seeded with `seed`.
    explicit RandomStream(uint32_t seed = 0) { InitState(seed); }
    /// Reseeds the stream.
    void InitState(uint32_t seed);
    /// The next raw 32-bit value.
    uint32_t NextUInt();
    /// A float in [0, 1], both ends included.
    float value();
    /// An integer in [min, max): the maximum is excluded; min when max <= min.
    int Range(int min, int max);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// A point inside the unit sphere.
    Vector3 insideUnitSphere();
    /// A point on the unit sphere.
    Vector3 onUnitSphere();
    /// A point inside the unit circle.
    Vector2 insideUnitCircle();
    /// A uniformly random rotation.
    Quaternion rotation();

    /// The full state, to save and restore a sequence.
    struct State {
        uint32_t s[4];
    };
    State state() const { return state_; }
    void SetState(const State& st) { state_ = st; }

private:
    State state_{};
};

/// The global random generator (a RandomStream seeded at start and by InitState).
class Random {
public:
    static void InitState(uint32_t seed) { Stream().InitState(seed); }
    static float value() { return Stream().value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vector3 insideUnitSphere() { return Stream().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Stream().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return Stream().insideUnitCircle(); }
    static Quaternion rotation() { return Stream().rotation(); }
    static RandomStream::State state() { return Stream().state(); }
    static void SetState(const RandomStream::State& s) { Stream().SetState(s); }
    /// The global stream itself.
    static RandomStream& Stream();
};

}  // namespace engine
