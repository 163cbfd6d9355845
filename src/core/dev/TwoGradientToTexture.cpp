/*
 * Fills a texture one pixel high from two gradients, each stretched over its half of the width.
 * Initialize must come first, as it creates the texture that BuildGradient resizes and fills.
 */
#include "core/dev/TwoGradientToTexture.h"

#include <algorithm>

#include "engine/math/Color32.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TwoGradientToTexture>("TwoGradientToTexture")
        .Field("pixelWidth", &TwoGradientToTexture::pixelWidth);
    return true;
}();
}  // namespace

// The texture has a single owner and is not copied: a copy starts without one and needs its own
// Initialize.
TwoGradientToTexture::TwoGradientToTexture(const TwoGradientToTexture& other)
    : Behaviour(other),
      firstGradient(other.firstGradient),
      secondGradient(other.secondGradient),
      pixelWidth(other.pixelWidth) {}

Texture2D* TwoGradientToTexture::Initialize() {
    // Destroys the texture of an earlier call, so pointers to that one must not be kept.
    gradientTexture_ = std::make_unique<Texture2D>(std::max(pixelWidth, 1), 2);
    BuildGradient();
    return gradientTexture_.get();
}

void TwoGradientToTexture::BuildGradient() {
    if (!gradientTexture_) return;
    const int width = std::max(pixelWidth, 1);
    gradientTexture_->Reinitialize(width, 1);
    // Width 64 gives half = 31.5: pixel 31 takes the first gradient at 0.98, pixel 32 the second
    // at 0.02, pixel 63 the second at 1. Width 1 gives half = 0, where the guards avoid dividing
    // by zero.
    const float half = (static_cast<float>(width) - 1.0f) / 2.0f;
    for (int x = 0; x < width; ++x) {
        const float at = static_cast<float>(x);
        const Color c = at / static_cast<float>(width) < 0.5f
                            ? firstGradient.Evaluate(half > 0.0f ? at / half : 0.0f)
                            : secondGradient.Evaluate(half > 0.0f ? (at - half) / half : 0.0f);
        gradientTexture_->SetPixel32(x, 0, Color32(c));
    }
}
