#pragma once

#include <cstddef>

namespace testsupport {

/// Notes the largest single heap allocation made while it lives, so a test can show that damaged
/// input does not make the code ask for memory it names. It watches through AddressSanitizer's
/// allocation hooks; without the sanitizer `available()` is false and nothing is noted.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    /// Whether allocations can be watched in this build.
    static bool available();
    /// The largest allocation since construction, in bytes.
    size_t bytes() const;
};

}  // namespace testsupport
