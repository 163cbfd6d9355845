#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// The music and sound-effects options, read from the profile once (at the first read, or when the
/// scene object is created) and kept in memory; a change goes to the profile and is announced.
class Settings : public engine::Behaviour {
public:
    /// Whether the options were read from the profile.
    static inline bool _optionsLoaded = false;
    /// Music on.
    static inline bool _optionSound = true;
    /// Sound effects on.
    static inline bool _optionEffect = true;
    /// Fired after either option changes.
    static engine::Event<> onOptionChanged;

    /// Reads the options when the scene object is created.
    void Awake() override;

    /// The music option (true = music on).
    static bool optionSound();
    /// The sound-effects option (true = effects on).
    static bool optionEffect();
    /// Switches the music option; a change is kept in the profile and fires onOptionChanged.
    static void SetOptionSound(bool value);
    /// Switches the effects option; a change is kept in the profile and fires onOptionChanged.
    static void SetOptionEffect(bool value);

private:
    static void LoadOptions();
};
