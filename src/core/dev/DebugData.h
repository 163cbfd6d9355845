#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

/// The developer cheat panel: edits the profile's balances, attribute tiers, stocks and progress
/// flags. Built only into developer builds; the game's own code never calls it.
class DebugData : public engine::Behaviour {
public:
    /// The panel of the loaded scenes, or null.
    static DebugData* Instance();

    /// The character chosen in the panel (`none` until one is chosen).
    int id;

    DebugData();
    /// The integer value of `str`; 0 when it is not an integer.
    static int StringParseToInt(const std::string& str, int def);

    void OnEnable() override;
    /// Draws the panel (once a frame).
    void LateUpdate() override;
    /// One pass of the panel's immediate-mode drawing and its edits.
    void OnGUI();
};
