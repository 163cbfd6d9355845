#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class TopMenuAnimations;
class TrackController;

/// The base of the game modes: how a run begins, how a crash ends it and how the game returns to the
/// menu, with the run clock.
class BaseGameManager : public engine::Behaviour {
public:
    /// The runner model's animation component.
    engine::Animation* characterAnimation = nullptr;
    /// The runner.
    Character* character = nullptr;
    /// The runner's camera.
    CharacterCamera* characterCamera = nullptr;
    /// The run controller.
    Game* game = nullptr;
    /// The track generator.
    TrackController* trackController = nullptr;
    /// Game time at which the run's intro started (set by the run controller's intro).
    float startTime = 0.0f;
    /// Game time of the last reading of the flag duration.
    float flagTime = 0.0f;
    /// Start time of the helmet clock.
    float startHelmetTime = 0.0f;
    /// Fixed-step time at which a race started.
    float fixedStartTime = 0.0f;
    /// The figures behind the menu (set in the scene; else found in the loaded scenes at creation).
    TopMenuAnimations* topMenu = nullptr;
    /// Set when the runner died in this mode (only the endless mode sets it).
    bool isDead = false;

    /// Takes the references and starts the flag clock.
    void Awake() override;
    /// The mode's top-menu routine: waits one step and ends.
    virtual engine::Routine TopMenu();
    /// Prepares a new run of the mode.
    virtual void StartNewGame() {}
    /// The hand-off to the game-over screen: waits one step and ends.
    virtual engine::Routine DelayGameOverScreen();
    /// The mode's intro routine: waits one step and ends.
    virtual engine::Routine Intro();
    /// A crash the current state passed on.
    virtual void HandleCriticalHit() {}
    /// Whether the runner is dead in this mode.
    virtual bool IsDead() const { return isDead; }

    /// Seconds of game time since the intro started.
    float GetDuration() const;
    /// Seconds since the previous reading (the first one counts from creation).
    float GetFlagDuration();
    /// Seconds since the helmet clock started.
    float GetHelmetDuration() const;
    /// Fixed-step seconds since the race started.
    float GetFixedDuration() const;

protected:
    /// Takes the runner model's animation once the runner has made its model.
    void TakeCharacterAnimation();
};
