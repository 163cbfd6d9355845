#pragma once

/// The normalised height of a throw over normalised time.
class ObliqueMotion {
public:
    /// 4t(1 - t): 0 at t = 0 and 1, 1 at t = 0.5.
    static float CalcHeight(float t);
    /// The later time at which the normalised height is h: 0.5 + 0.5 * sqrt(1 - h).
    static float CalcTA(float h);
    /// The earlier time at which the normalised height is h: 0.5 - 0.5 * sqrt(1 - h).
    static float CalcTB(float h);
};
