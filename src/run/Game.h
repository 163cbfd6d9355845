#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// The run controller. So far it carries the jigsaw limit and the run length the profile reads; the
/// frame loop, states and modes come with the run controller.
class Game : public engine::Behaviour {
public:
    /// The most jigsaw pieces that may be picked in one run.
    int pickBlockNumSingleRun = 3;
    /// Set once the run controller has finished its own creation set-up.
    bool awakeDone = false;
    /// Raised with true when the game is paused and false when it resumes.
    engine::Event<bool> OnPauseChange;

    /// The run controller in the loaded scenes, or null when there is none.
    static Game* Instance();
    /// Registers the first run controller created.
    void Awake() override;
    /// The current mode's run length in whole seconds; 0 without a mode.
    int GetRunDuration() const;
};
