#pragma once

#include "engine/core/Event.h"

/// The music and sound-effects options of the settings screen, read from the profile once and kept
/// in memory.
class Settings {
public:
    /// Fired after either option changes.
    static engine::Event<> onOptionChanged;
    /// The music option (true = music on).
    static bool optionSound();
    /// The sound-effects option (true = effects on).
    static bool optionEffect();
    /// Switches the music option (kept in the profile), then fires onOptionChanged.
    static void SetOptionSound(bool value);
    /// Switches the effects option (kept in the profile), then fires onOptionChanged.
    static void SetOptionEffect(bool value);
};
