#pragma once

#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

/// Scalar maths with the semantics game code expects of a common game engine (angles in degrees).
class Mathf {
public:
    /// The ratio of a circle's circumference to its diameter.
    static constexpr float PI = 3.14159265358979323846f;
    /// Multiply degrees by this to get radians.
    static constexpr float Deg2Rad = PI / 180.0f;
    /// Multiply radians by this to get degrees.
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), as common engines define it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    /// Positive infinity.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// Negative infinity.
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    /// Absolute value.
    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    /// Absolute value; INT_MIN saturates to INT_MAX instead of overflowing.
    static constexpr int Abs(int value) { return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value); }
    /// 1 when f is zero or positive, -1 when negative.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    /// The smaller of two values.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    /// The smaller of two values.
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    /// The smallest value of a list; 0 for an empty list.
    static constexpr float Min(std::initializer_list<float> values) { return Pick(values, true); }
    /// The smallest value of a list; 0 for an empty list.
    static constexpr int Min(std::initializer_list<int> values) { return Pick(values, true); }
    /// The larger of two values.
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    /// The larger of two values.
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// The largest value of a list; 0 for an empty list.
    static constexpr float Max(std::initializer_list<float> values) { return Pick(values, false); }
    /// The largest value of a list; 0 for an empty list.
    static constexpr int Max(std::initializer_list<int> values) { return Pick(values, false); }

    /// Clamps value to [min, max].
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    /// Clamps value to [min, max].
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    /// Clamps value to [0, 1].
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// Interpolates from a to b with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// Interpolates from a to b, extrapolating when t is outside [0, 1].
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Interpolates between angles in degrees along the shorter way round; t is clamped.
    static float LerpAngle(float a, float b, float t);
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Moves current towards target by at most maxDelta without passing it (negative maxDelta moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }
    /// MoveTowards for angles in degrees, going the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// The shortest signed difference from current to target in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    /// Hermite interpolation from `from` to `to`, easing in and out; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        const float u = Clamp01(t);
        const float s = -2.0f * u * u * u + 3.0f * u * u;
        return to * s + from * (1.0f - s);
    }

    /// Critically damped approach of current to target over about smoothTime seconds; updates
    /// currentVelocity, never moves faster than maxSpeed and never overshoots the target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// SmoothDamp for angles in degrees, going the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    /// Wraps t into [0, length] (negative t wraps from the top); 0 when length is not positive.
    static float Repeat(float t, float length);
    /// Moves t back and forth between 0 and length; 0 when length is not positive.
    static float PingPong(float t, float length);
    /// Whether two floats are equal within a relative tolerance of 1e-6 (or 8 Epsilon near zero).
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    /// Rounds to the nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2); -0.5 gives -0.
    static float Round(float f);
    /// Round, as an int (saturating; NaN gives 0).
    static int RoundToInt(float f);
    /// Largest integer not above f.
    static float Floor(float f) { return std::floor(f); }
    /// Floor, as an int (saturating; NaN gives 0).
    static int FloorToInt(float f);
    /// Smallest integer not below f.
    static float Ceil(float f) { return std::ceil(f); }
    /// Ceil, as an int (saturating; NaN gives 0).
    static int CeilToInt(float f);

    /// Square root (NaN for negative input).
    static float Sqrt(float f) { return std::sqrt(f); }
    /// f raised to the power p.
    static float Pow(float f, float p) { return std::pow(f, p); }
    /// e raised to the power p.
    static float Exp(float p) { return std::exp(p); }
    /// Natural logarithm.
    static float Log(float f) { return std::log(f); }
    /// Logarithm of f in base p.
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    /// Base-10 logarithm.
    static float Log10(float f) { return std::log10(f); }
    /// Sine of an angle in radians.
    static float Sin(float f) { return std::sin(f); }
    /// Cosine of an angle in radians.
    static float Cos(float f) { return std::cos(f); }
    /// Tangent of an angle in radians.
    static float Tan(float f) { return std::tan(f); }
    /// Arc-sine in radians.
    static float Asin(float f) { return std::asin(f); }
    /// Arc-cosine in radians.
    static float Acos(float f) { return std::acos(f); }
    /// Arc-tangent in radians.
    static float Atan(float f) { return std::atan(f); }
    /// Angle in radians of the point (x, y) from the x axis.
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    /// Whether value is a positive power of two.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    /// The power of two nearest value (ties go up; 1 for values up to 1; at most 2^30).
    static int ClosestPowerOfTwo(int value);
    /// Remainder of x / y with the sign of x, like C's fmod (-7 mod 3 = -1); 0 when y is 0.
    static float Fmod(float x, float y);

    /// Converts a colour channel from sRGB gamma space to linear space.
    static float GammaToLinearSpace(float value);
    /// Converts a colour channel from linear space to sRGB gamma space.
    static float LinearToGammaSpace(float value);

private:
    template <typename T>
    static constexpr T Pick(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T{};
        T best = *values.begin();
        for (T v : values) {
            if (smallest ? v < best : v > best) best = v;
        }
        return best;
    }
};

}  // namespace engine
