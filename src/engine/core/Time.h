#pragma once

namespace engine {

/// The frame clocks. Real time is the sum of the frame durations handed to Engine::Tick, so a
/// headless run is deterministic; scaled time follows timeScale.
class Time {
public:
    /// Scaled duration of the current frame (the fixed delta inside a fixed step).
    static float deltaTime();
    /// Scaled time since start (fixed time inside a fixed step).
    static float time();
    /// Real duration of the current frame.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Real time since start, counted in frames.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    /// Real time since start (same clock as unscaledTime, kept in double precision).
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    /// Real time since start in double precision.
    static double realtimeSinceStartupAsDouble() { return unscaledTime_; }
    /// Scaled time since start in double precision.
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    /// The fixed step's length.
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    /// Changes the fixed step's length.
    static void SetFixedDeltaTime(float value);
    /// Scaled time at the start of the current fixed step.
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    /// The number of frames begun since start.
    static int frameCount() { return frameCount_; }
    /// The factor from real to scaled time (0 freezes scaled time and fixed steps).
    static float timeScale() { return timeScale_; }
    /// Sets the time scale (negative values are taken as 0).
    static void SetTimeScale(float value);
    /// The longest scaled duration one frame may feed to fixed steps.
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    /// Sets that limit.
    static void SetMaximumDeltaTime(float value) { maximumDeltaTime_ = value; }
    /// Whether a fixed step is running.
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class Engine;
    static void Reset();

    static inline float deltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double unscaledTime_ = 0.0;
    static inline float fixedDeltaTime_ = 1.0f / 60.0f;
    static inline double fixedTime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
