#pragma once

#include "engine/core/Behaviour.h"

/// The scene's speed bands: the endless run, the race, a race sprint, a speed-up and a slow zone.
class SpeedManager : public engine::Behaviour {
public:
    /// One band: a linear ramp from `min` to `max` over `rampUpDuration` seconds.
    struct SpeedInfo {
        /// Speed at the start of the ramp.
        float min = 110.0f;
        /// Speed at the end of the ramp.
        float max = 220.0f;
        /// Seconds from `min` to `max`.
        float rampUpDuration = 200.0f;

        /// Copies the three values of `info`.
        void Reset(const SpeedInfo& info);
        /// Sets the three values.
        void EndlessReset(float newMin, float newMax, float newRampUpDuration);
    };

    /// The band of the endless run.
    SpeedInfo normalSpeed;
    /// The band of a race.
    SpeedInfo raceSpeed;
    /// The band of a race sprint.
    SpeedInfo sprintSpeed;
    /// The band of a speed-up.
    SpeedInfo highSpeed;
    /// The band of a slow zone.
    SpeedInfo lowSpeed;

    /// The manager in the loaded scenes, or null when there is none.
    static SpeedManager* Instance();
    /// Registers the first manager created.
    void Awake() override;

    /// The ramp: `t` seconds into `speedInfo`, upwards when `dirction`, else downwards; past the end
    /// it holds the end value, before the start it extrapolates.
    static float SetSpeed(float t, const SpeedInfo& speedInfo, bool dirction);
    /// The band's acceleration in speed per second.
    static float GetAcc(const SpeedInfo& speedInfo);
};
