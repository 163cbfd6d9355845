#pragma once

#include <cstdint>

namespace bench {

/// The number of heap allocations made by the process so far (the bench binary replaces the
/// global allocation functions to count them).
uint64_t AllocationCount();

/// Turns call-stack tracing of allocations on or off; it traces only when the environment
/// variable TUBRAIL_BENCH_ALLOC_TRACE names a file to write the stacks to (a tool for finding
/// allocation sites, never on in a measurement).
void TraceAllocations(bool on);

/// Marks the stacks traced since the last switch-off as not counted (a frame that left the run).
void DiscardTrace();

}  // namespace bench
