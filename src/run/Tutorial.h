#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "run/Game.h"

class Character;
class TrackController;

/// A trigger volume on the tutorial track that, when the runner leaves it, shows a hint, freezes the
/// game for a swipe, or ends the tutorial.
class Tutorial : public engine::Behaviour {
public:
    /// Show a message.
    bool displayText = false;
    /// The localisation key of the message.
    std::string text;
    /// Show the swipe hint.
    bool displayMesh = false;
    /// The direction of the hint.
    SwipeDir meshDir = SwipeDir::None;
    /// This zone ends the tutorial.
    bool endTutorial = false;
    /// Taken once before the first frame (read as null once gone).
    engine::Ref<Character> character;
    engine::Ref<Game> game;
    engine::Ref<TrackController> trackController;
    bool hasInited = false;

    /// Takes the run controller, the runner and the track generator.
    void Start() override;
    /// The runner leaving the volume.
    void OnTriggerExit(engine::Collider* other) override;
};
