/*
 * Pure functions that shape a number for motion, without any state.
 */
#include "core/util/pMath.h"

#include <cmath>

#include "engine/math/Mathf.h"

float pMath::Bell(float x) {
    const float v = engine::Mathf::Clamp01(1.0f - 2.0f * std::fabs(x - 0.5f));
    return 3.0f * v * v - 2.0f * v * v * v;
}

float pMath::Lerp(float xFrom, float xTo, float x, float yFrom, float yTo) {
    float f = (x - xFrom) / (xTo - xFrom);
    // Equal bounds with x on them give 0 / 0, hence yFrom; other x give an infinity, which clamps.
    if (std::isnan(f)) f = 0.0f;
    f = engine::Mathf::Clamp01(f);
    return yFrom + (yTo - yFrom) * f;
}

float pMath::Square(float x) {
    return x - std::floor(x) < 0.5f ? 0.0f : 1.0f;
}
