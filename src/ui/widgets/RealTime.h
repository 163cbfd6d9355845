#pragma once

/// Time that the game's time scale does not touch: the engine's unscaled clock and frame time.
class RealTime {
public:
    /// Unscaled seconds since start-up.
    static float time();
    /// Unscaled length of the current frame.
    static float deltaTime();
};
