/*
 * Replaces the global operator new and delete so that calls to new are counted and, while a trace
 * is open, recorded with their call stacks. A traced span fills the pending table; ending it with
 * keep merges those stacks into the tally, which is sorted and printed at exit, while ending it
 * without keep leaves them for the next span to overwrite. The memory itself comes from malloc and
 * goes back through free.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};

// The trace keeps everything in fixed static tables: it must not allocate while it records.
constexpr int kDepth = 24;
// Allocations past the 512th of one span still count in the total but leave no stack.
constexpr int kPending = 512;
// Once this many distinct stacks are tallied, new ones are dropped while known ones keep counting.
constexpr int kStacks = 4096;
struct Stack {
    void* frames[kDepth];
    int depth = 0;
    uint64_t count = 0;
};
Stack g_pending[kPending];
int g_pendingCount = 0;
Stack g_stacks[kStacks];
int g_stackCount = 0;
bool g_tracing = false;
// Set while backtrace runs, so an allocation made inside it does not record itself recursively.
bool g_inside = false;
// -1 until the environment has been read, then 0 or 1, so the variable is looked up once.
int g_enabled = -1;

bool TraceEnabled() {
    if (g_enabled < 0) {
        g_enabled = std::getenv("TUBRAIL_ALLOC_TRACE") != nullptr ? 1 : 0;
        if (g_enabled == 1) {
            void* warm[4];
            ::backtrace(warm, 4);  // loads the unwinder before the first traced frame
        }
    }
    return g_enabled == 1;
}

uintptr_t ExecutableBase() {
    uintptr_t base = 0;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            *static_cast<uintptr_t*>(out) = info->dlpi_addr;
            return 1;  // the first entry is the executable
        },
        &base);
    return base;
}

void Record() {
    if (!g_tracing || g_inside || g_pendingCount >= kPending) return;
    g_inside = true;
    Stack& s = g_pending[g_pendingCount++];
    s.depth = ::backtrace(s.frames, kDepth);
    s.count = 1;
    g_inside = false;
}

void Print() {
    if (g_stackCount == 0) return;
    std::sort(g_stacks, g_stacks + g_stackCount,
              [](const Stack& a, const Stack& b) { return a.count > b.count; });
    const uintptr_t base = ExecutableBase();
    std::fprintf(stderr, "allocation stacks (base %#lx):\n", static_cast<unsigned long>(base));
    for (int i = 0; i < g_stackCount; ++i) {
        std::fprintf(stderr, "== %lu\n", static_cast<unsigned long>(g_stacks[i].count));
        // Frame 0 belongs to the recording itself. The others are return addresses, so the extra 1
        // steps back into the call instruction: base 0x1000 and frame 0x1235 print 0x234.
        for (int f = 1; f < g_stacks[i].depth; ++f)
            std::fprintf(
                stderr, "  %#lx\n",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(g_stacks[i].frames[f]) - base - 1));
    }
}
}  // namespace

namespace bench {
uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

void BeginTrace() {
    if (!TraceEnabled()) return;
    g_pendingCount = 0;
    g_tracing = true;
}

void EndTrace(bool keep) {
    if (!g_tracing) return;
    g_tracing = false;
    if (!keep) return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(Print);
    }
    for (int p = 0; p < g_pendingCount; ++p) {
        const Stack& s = g_pending[p];
        int i = 0;
        // Depth is compared first, so memcmp covers only entries that both stacks filled.
        for (; i < g_stackCount; ++i)
            if (g_stacks[i].depth == s.depth &&
                std::memcmp(g_stacks[i].frames, s.frames, sizeof(void*) * s.depth) == 0)
                break;
        if (i == g_stackCount) {
            if (g_stackCount >= kStacks) continue;
            g_stacks[g_stackCount++] = s;
            // The copy arrives with a count of 1; zeroing it lets the shared increment below count
            // it once.
            g_stacks[i].count = 0;
        }
        ++g_stacks[i].count;
    }
}
}  // namespace bench

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Record();
    // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
    // requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Record();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
