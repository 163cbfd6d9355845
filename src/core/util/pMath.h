#pragma once

/// Shaping functions for motion.
class pMath {
public:
    /// A smooth bump: v = 1 - 2|x - 0.5| clamped to 0..1, then 3v^2 - 2v^3 (0 at both ends, 1 at 0.5).
    static float Bell(float x);
    /// Maps x from [xFrom, xTo] to [yFrom, yTo], the fraction clamped to 0..1 (not-a-number counts as 0).
    static float Lerp(float xFrom, float xTo, float x, float yFrom, float yTo);
    /// A square wave of period 1: 0 while x minus its floor is below 0.5, else 1.
    static float Square(float x);
};
