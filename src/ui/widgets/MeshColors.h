#pragma once

#include "engine/math/Color32.h"

/// Colour arithmetic shared by the mesh effects.
class MeshColors {
public:
    /// Per channel a + (b - a) x t, truncated toward zero.
    static engine::Color32 Lerp(const engine::Color32& a, const engine::Color32& b, float t);
    /// offset / span clamped to 0..1; 0 for a span of 0 (every vertex at one place takes the start colour).
    static float Share(float offset, float span);
};
