#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// Real time since start and the last frame's real duration, unaffected by the time scale. A hidden
/// object "_RealTimeTracker" (kept across scene loads) samples the real clock once a frame.
class RealTimeTracker : public engine::Behaviour {
public:
    /// Real seconds since start, as of the last frame (or of the tracker's creation).
    static float time();
    /// The last frame's real duration, clamped to 0..1 (0 until the tracker's first frame).
    static float deltaTime();
    /// Makes the tracker.
    static void Spawn();

    /// Samples the real clock.
    void Update() override;

private:
    static RealTimeTracker* Tracker();

    static inline engine::Ref<RealTimeTracker> mInst;
    float mRealDelta = 0.0f;
    float mRealTime = 0.0f;
};
