#pragma once

#include "engine/math/Color.h"

namespace engine::ui {

/// The tints of a control in each of its states, applied to its target graphic.
struct ColorBlock {
    /// At rest.
    Color normalColor = Color::white();
    /// With a pointer over it.
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    /// While pressed.
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    /// While selected.
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    /// While not interactable.
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    /// Multiplies every tint (1..5).
    float colorMultiplier = 1.0f;
    /// Seconds of each fade (unscaled).
    float fadeDuration = 0.1f;
};

}  // namespace engine::ui
