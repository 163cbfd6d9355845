#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class Character;
class TrackController;

/// The single relay of revives: clears the track ahead, hands the death state back to running and
/// throws the runner up.
class Revive : public engine::Behaviour {
public:
    /// Seconds between the start of the revive effect and the revive itself.
    float WaitForParticlesDelay = 0.144f;
    /// Length of track ahead cleared of obstacles, before scaling by speed.
    float RemoveObstaclesDistance = 250.0f;
    /// The revive effect; its object is on only during the revive.
    engine::ParticleSystem* reviveParticle = nullptr;
    Character* character = nullptr;
    TrackController* trackController = nullptr;
    /// The runner leaves the revive with a jump.
    bool jumpAfterRevive = true;
    /// Fired when the runner is revived.
    engine::Event<> OnRevive;
    /// Fired after the death state handed back to running.
    engine::Event<> OnSwitchToRunning;

    /// The relay in the loaded scenes, or null.
    static Revive* Instance();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the revive routine on this object.
    void SendRevive();
    /// The player declined: the death state goes on to the game-over screen.
    void SendSkipRevive();
    /// The revive routine.
    engine::Routine ReviveNow();
};
