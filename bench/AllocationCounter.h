#pragma once

#include <cstdint>

namespace bench {

/// The number of heap allocations made by the process so far (the bench binary replaces the
/// global allocation functions to count them).
uint64_t AllocationCount();

}  // namespace bench
