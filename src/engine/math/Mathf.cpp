/*
 * Works out angles, damping, wrapping, rounding and gamma without keeping any state of its own;
 * only the velocity passed by reference to the damping functions carries over between calls. The
 * angle functions rest on Repeat, which brings a difference into one turn before the shorter way
 * round is chosen. The int conversions round in double and end in one saturating cast.
 */
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Float-to-int casts out of range are undefined behaviour, so every *ToInt saturates.
int SaturateToInt(double d) {
    // NaN fails both range tests below, so it has to be caught before it reaches the cast.
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

// Half-to-even without depending on the process's current rounding mode. Doubles hold every
// float plus 0.5 exactly, so the tie test is exact. What rounds to zero keeps the value's sign.
double RoundHalfEven(double d) {
    double r = std::floor(d + 0.5);
    // The floor sends ties up, so an odd result at a tie steps back: 2.5 gives 3, then 2, while
    // 3.5 gives 4 and stays.
    if (r - d == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
    return std::copysign(r, d);
}
}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the caller's own number at the end of the turn: 350 to 10 with maxDelta 30 gives 10,
    // not 370. A negative maxDelta never passes this test.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly 180 stays
    // positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Padé-style approximation of exp(-x), accurate enough for frame-sized steps.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed; target then moves closer, which is why originalTo is
    // kept for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Unwraps the target next to current, so 350 to 10 heads for 370 and the result can leave [0,
    // 360).
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // With length 360, -30 gives 330. A tiny negative t can round up to length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfEven(f));
}
int Mathf::RoundToInt(float f) {
    return SaturateToInt(RoundHalfEven(f));
}
int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(static_cast<double>(f)));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    constexpr int largest = 1 << 30;
    if (value >= largest) return largest;
    int next = 1;
    while (next < value)
        next <<= 1;
    const int previous = next >> 1;
    // 5 is nearer to 4 than to 8; 6 is a tie and gives 8.
    return (next - value > value - previous) ? previous : next;
}

float Mathf::Fmod(float x, float y) {
    if (y == 0.0f) return 0.0f;
    return std::fmod(x, y);
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
