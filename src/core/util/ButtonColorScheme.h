#pragma once

#include <optional>

#include "engine/math/Color32.h"

/// The tints of one kind of button; a kind without colours leaves them all empty.
struct ButtonColorScheme {
    /// The tint while pressed.
    std::optional<engine::Color32> light;
    /// The tint while selected.
    std::optional<engine::Color32> selected;
    /// The tint while not available.
    std::optional<engine::Color32> unavailable;
    /// The resting colour.
    std::optional<engine::Color32> original;
};
