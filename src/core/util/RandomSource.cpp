/*
 * Turns raw 32-bit draws into bounded integers and doubles.
 */
#include "core/util/RandomSource.h"

int RandomSource::Next(int n) {
    if (n <= 0) return 0;
    // Keeps the high half of a 64-bit product: a draw of 2147483648 with n = 6 gives 3.
    return static_cast<int>(static_cast<uint64_t>(stream.NextUInt()) * static_cast<uint64_t>(n) >> 32);
}

double RandomSource::NextDouble() {
    // 53 random bits scaled by 2^-53: never 1.
    const uint64_t high = stream.NextUInt() >> 5;  // 27 bits
    const uint64_t low = stream.NextUInt() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}
