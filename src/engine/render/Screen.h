#pragma once

namespace engine {

/// The device's display and the resolution the game renders at. Headless the display is the
/// simulated phone's (1080 x 1920 portrait by default) and the render resolution is only kept.
class Screen {
public:
    /// The display's width in pixels.
    static int currentResolutionWidth();
    /// The display's height in pixels.
    static int currentResolutionHeight();
    /// Sets the display's size (the simulated phone and tests); values below 1 are taken as 1.
    static void SetCurrentResolution(int width, int height);
    /// The render width in pixels (the display's until SetResolution).
    static int width();
    /// The render height in pixels.
    static int height();
    /// Whether the game runs full screen.
    static bool fullScreen();
    /// Asks to render at `width` x `height`; values below 1 are taken as 1.
    static void SetResolution(int width, int height, bool fullScreen);
    /// Restores the defaults (tests).
    static void Reset();
};

}  // namespace engine
