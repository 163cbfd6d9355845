#pragma once

#include "character/CharacterState.h"

namespace engine {
class CharacterController;
}  // namespace engine

class Game;
class RacePlayer;

/// The running state of a ghost racer: it moves the ghost forward and drops it onto the track. The
/// ghost steps this routine itself, apart from the player's state; its lanes, jumps and rolls come from
/// the recording through RacePlayer.
class RacePlayerRunning : public CharacterState {
public:
    /// The ghost on the same object.
    RacePlayer* player = nullptr;
    /// The ghost's controller, taken at the routine's second step.
    engine::CharacterController* characterController = nullptr;
    Game* game = nullptr;

    /// The scene's ghost running state, or null.
    static RacePlayerRunning* Instance();
    /// Takes the ghost and the run controller.
    void Awake() override;
    void OnDestroy() override;
    /// Waits a frame, settles the ghost on the ground, then moves it every frame without end.
    engine::Routine Begin() override;
    /// Passes the hit to the current game manager.
    void HandleCriticalHit(bool isShake) override;
};
