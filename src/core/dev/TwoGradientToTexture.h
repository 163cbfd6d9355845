#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"
#include "engine/render/Texture.h"

/// Bakes two colour gradients side by side into a strip texture: the first over the left half, the
/// second over the right.
class TwoGradientToTexture : public engine::Behaviour {
public:
    engine::Gradient firstGradient;
    engine::Gradient secondGradient;
    int pixelWidth = 64;

    TwoGradientToTexture() = default;
    TwoGradientToTexture(const TwoGradientToTexture& other);

    /// Makes the texture, builds it and returns it.
    engine::Texture2D* Initialize();
    /// Resizes the texture to pixelWidth x 1 and fills it from the gradients.
    void BuildGradient();
    /// The texture (null before Initialize).
    engine::Texture2D* gradientTexture() const { return gradientTexture_.get(); }

private:
    std::unique_ptr<engine::Texture2D> gradientTexture_;
};
