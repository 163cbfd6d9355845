#pragma once

#include "engine/core/Event.h"

namespace engine::ui {

/// The screen size the UI lays out for, in pixels (portrait 1080 x 1920 by default). Screen-space
/// canvases fill it and their scalers follow it; changing it re-lays them out at once.
class UIScreen {
public:
    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// Dots per inch (for constant physical size scaling).
    static float dpi();
    /// Sets the size (values below 1 are taken as 1) and tells the canvases.
    static void SetSize(int width, int height);
    /// Sets the dots per inch (values of 0 or less mean unknown).
    static void SetDpi(float dpi);
    /// Fired after the size or the dpi changed.
    static Event<>& changed();
};

}  // namespace engine::ui
