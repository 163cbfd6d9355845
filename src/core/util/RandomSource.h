#pragma once

#include <cstdint>

#include "engine/core/Random.h"

/// A seeded source of uniform draws in the two forms the weighted draws use: a whole number below n
/// and a real number in [0, 1). Independent of the engine's global random state.
class RandomSource {
public:
    /// A source seeded with `seed` (the lottery wheel seeds it with the low 32 bits of UTC ticks).
    explicit RandomSource(uint32_t seed) : stream(seed) {}
    /// A uniform integer in 0..n-1 (0 when n <= 0).
    int Next(int n);
    /// A uniform double in [0, 1).
    double NextDouble();

private:
    engine::RandomStream stream;
};
