#pragma once

#include "character/BasePlayer.h"
#include "run/BaseGameManager.h"

/// The manager of the endless run. So far its intro (track and runner restart, then the running
/// state) and its flags; the crash handling, the death state and the run analytics come later.
class EndlessManager : public BaseGameManager {
public:
    /// The last critical hit.
    BasePlayer::CriticalHitType hitType = BasePlayer::CriticalHitType::None;
    /// Whether slide-in power-up offers may appear.
    bool isReadyForSlideinPowerups = false;
    /// Whether the runner is dead.
    bool isDead = false;

    /// The manager in the loaded scenes, or null.
    static EndlessManager* Instance();
    /// Registers the first manager and takes the references.
    void Awake() override;
    /// Restarts the track and the runner, then hands over to the running state.
    engine::Routine Intro() override;
    /// Whether the runner is dead.
    bool IsDead() const override { return isDead; }
};
