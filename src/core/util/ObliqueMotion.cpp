/*
 * Evaluates a unit parabola and inverts it: height 0.75 gives times 0.75 and 0.25.
 */
#include "core/util/ObliqueMotion.h"

#include <cmath>

float ObliqueMotion::CalcHeight(float t) {
    return 4.0f * t * (1.0f - t);
}

float ObliqueMotion::CalcTA(float h) {
    return 0.5f + 0.5f * std::sqrt(1.0f - h);
}

float ObliqueMotion::CalcTB(float h) {
    return 0.5f - 0.5f * std::sqrt(1.0f - h);
}
