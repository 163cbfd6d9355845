#pragma once

#include <cstdint>

namespace bench {

/// The number of heap allocations made by the process so far (the bench binary replaces the
/// global allocation functions to count them).
uint64_t AllocationCount();

/// With TUBRAIL_ALLOC_TRACE set, the call stacks of allocations made between BeginTrace and
/// EndTrace(true) are tallied and printed at exit (addresses relative to the executable, for
/// addr2line); EndTrace(false) drops the frame's stacks. Without the variable these do nothing.
void BeginTrace();
void EndTrace(bool keep);

}  // namespace bench
