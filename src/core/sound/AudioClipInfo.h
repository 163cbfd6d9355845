#pragma once

#include <string>

/// One playable sound as a caller sets it up: the clip and the ranges its pitch and volume are drawn
/// from. (The sound manager that plays it comes with the sound subsystem.)
struct AudioClipInfo {
    /// The clip name; empty for none.
    std::string clip;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float minVolume = 1.0f;
    float maxVolume = 1.0f;
};
