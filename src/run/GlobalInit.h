#pragma once

#include <string>

#include "engine/core/Behaviour.h"

/// The start-up object. Only the scene names the track generator reads exist so far.
class GlobalInit : public engine::Behaviour {
public:
    /// Whether the start city is the debug city scene.
    bool debug = false;
    /// The scene name of the debug start city.
    std::string citySceneName_Debug;
    /// The scene name of the race city.
    std::string raceSceneName = "Race";

    /// The start-up object of the loaded scenes, or null.
    static GlobalInit* Instance();
    /// Registers the first start-up object created.
    void Awake() override;
};
