#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "run/SpeedManager.h"

/// A runner's forward speed: a linear ramp inside the current speed band, measured from a start mark.
/// Band switches move the start mark so that the level speed carries over.
class Speed : public engine::Behaviour {
public:
    /// The ramp's start mark, in seconds of the engine clock.
    float internalStartTime = 0.0f;
    /// The scene's bands.
    SpeedManager* manager = nullptr;
    /// The ramped speed.
    float currentLevelSpeed = 0.0f;
    /// The speed the runner moves at (the running states add their extra speed to the level speed).
    float currentSpeed = 0.0f;
    /// Seconds of the camera transition when the player starts a sprint.
    float transition = 0.5f;
    /// Fired with the new speed when a run starts.
    engine::Event<float> OnSpeedChanged;
    /// True ramps from min to max, false from max to min.
    bool dirction = true;

    /// The first runner speed created, or null.
    static Speed* instance();

    /// Takes the bands and starts at the normal band's minimum.
    void Awake() override;
    /// Forgets the registered instance.
    void OnDestroy() override;

    /// The runner's current band.
    const SpeedManager::SpeedInfo& speed() const { return _speed; }
    /// The ramp on the own band.
    float SetSpeed(float t, bool dir) const;
    /// The frame update (called by the run controller, or by a ghost for itself).
    void OnUpdate();
    /// Puts the runner at the start of its band for a new run.
    void Intro();
    /// Chooses the band of the mode: the race band at its top at once, or the normal band from now.
    void ResetSpeed();
    /// Restarts the ramp from the band's minimum.
    void ResetCurrentLevelSpeed();
    /// Jumps the ramp ahead as if `timeOffset` seconds had passed.
    void ChangeCurrentSpeed(float timeOffset);
    /// In a race only: the runner moves at the level speed.
    void SetCurrentSpeedToLevelSpeed();

    /// Switches to the sprint band (never below its minimum).
    void ActivateSprintSpeed(bool isChar);
    /// Descends from the sprint to the race band's top, then calls `EndCallback`.
    void DeactivateSprintSpeed(std::function<void()> EndCallback, bool ischar);
    /// Switches to the speed-up band, stopping any descent under way.
    void ActivateHighSpeedInfo(bool ishaloing);
    /// Descends from the current level to the race band's top, then calls `EndCallback`.
    void DeactivateHighSpeedInfo(std::function<void()> EndCallback);
    /// Switches to the slow-zone band.
    void ActivateLowSpeedInfo();
    /// Switches back from the slow zone to the race band.
    void DeactivateLowSpeedInfo();
    /// Restarts the ramp from the race band's minimum after a survived hit.
    void ActivateHalo();
    /// Nothing: the halo's band stays until the next switch.
    void DeactivateHalo();

private:
    // The new band, continuing from the current level speed.
    void SwitchKeepingLevel(const SpeedManager::SpeedInfo& band);
    engine::Routine Descend(std::function<void()> EndCallback);

    SpeedManager::SpeedInfo _speed;
};
