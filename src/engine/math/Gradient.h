#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A colour key of a gradient: the colour at `time` (0..1).
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// An alpha key of a gradient: the alpha at `time` (0..1).
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// A colour gradient over 0..1, blended linearly between keys and held beyond the first and last.
/// Without colour keys it is white; without alpha keys, opaque.
class Gradient {
public:
    /// Replaces the keys (each list is sorted by time).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    /// The colour at `time`.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
