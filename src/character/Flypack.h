#pragma once

#include "character/CharacterState.h"
#include "core/profile/PropType.h"
#include "engine/core/Event.h"

/// The jetpack state. So far its start flags and its reset; the flight comes with Flypack's flight
/// (LayJetpackPieces).
class Flypack : public CharacterState {
public:
    /// Whether the flight is a head start.
    bool headStart = false;
    /// The power-up that started the flight.
    PropType powerType = PropType::flypack;
    /// True while a flight runs.
    bool isActive = false;
    /// The z length of one lane change in flight.
    float characterChangeTrackLength = 60.0f;
    /// Fired when a flight ends.
    engine::Event<> OnStop;
    /// Fired while a head-start flight nears its end: the head-start buttons go away.
    engine::Event<> OnHidTurboHeadstartButtons;

    /// The state in the loaded scenes, or null.
    static Flypack* Instance();
    /// Puts the state back to its start.
    void Reset();
};
