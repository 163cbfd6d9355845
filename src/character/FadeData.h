#pragma once

#include "engine/math/Color.h"

/// The colour and timing of one full-screen fade.
struct FadeData {
    engine::Color color;
    float fadeInDuration = 0.3f;
    float onDuration = 0.3f;
    float fadeOutDuration = 0.3f;
};
