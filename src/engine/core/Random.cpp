/*
 * Turns four 32-bit words of state into repeatable random numbers, directions, points and
 * rotations. The draws all come down to NextUInt, which advances the state, so a result depends on
 * the seed and on the calls made before it.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void RandomStream::InitState(uint32_t seed) {
    // Spread the seed over the four words the usual way (a linear congruential fill).
    state_.s[0] = seed;
    // The added 1 keeps the state from being all zero, which xorshift could never leave: seed 0
    // gives 0, 1, 1812433254 and so on.
    state_.s[1] = state_.s[0] * 1812433253u + 1u;
    state_.s[2] = state_.s[1] * 1812433253u + 1u;
    state_.s[3] = state_.s[2] * 1812433253u + 1u;
}

uint32_t RandomStream::NextUInt() {
    uint32_t t = state_.s[0];
    t ^= t << 11;
    t ^= t >> 8;
    state_.s[0] = state_.s[1];
    state_.s[1] = state_.s[2];
    state_.s[2] = state_.s[3];
    state_.s[3] = state_.s[3] ^ (state_.s[3] >> 19) ^ t;
    return state_.s[3];
}

float RandomStream::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, as max - min can overflow an int. Range(3, 7) has span 4, so a raw 10
    // gives 3 + 2 = 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector3 RandomStream::insideUnitSphere() {
    // Direction times the cube root of a uniform radius gives a uniform density in the ball.
    return onUnitSphere() * std::cbrt(value());
}

Vector3 RandomStream::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    // Rounding must not hand sqrt a negative number.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
}

Vector2 RandomStream::insideUnitCircle() {
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area instead of crowding the centre.
    const float r = std::sqrt(value());
    return Vector2(r * std::cos(a), r * std::sin(a));
}

Quaternion RandomStream::rotation() {
    const float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

RandomStream& Random::Stream() {
    static RandomStream stream(0x5eed1234u);
    return stream;
}

}  // namespace engine
