#pragma once

#include "engine/math/Color.h"

namespace engine {

/// Scene-wide rendering values. Headless they are kept for the game and tests to read.
class RenderSettings {
public:
    /// The fog colour.
    static Color fogColor();
    /// Sets the fog colour.
    static void SetFogColor(const Color& value);
    /// Restores the defaults (tests).
    static void Reset();
};

}  // namespace engine
