#include "AllocationCounter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};

// Finding allocation sites: with TUBRAIL_BENCH_ALLOC_TRACE=<file> set, every allocation made while
// tracing is on writes its call stack to that file (raw frames, for addr2line).
int g_traceFile = -1;
bool g_tracing = false;
thread_local bool t_inTrace = false;

void Trace() {
    if (!g_tracing || g_traceFile < 0 || t_inTrace) return;
    t_inTrace = true;
    void* frames[48];
    const int n = ::backtrace(frames, 48);
    ::write(g_traceFile, "----\n", 5);
    ::backtrace_symbols_fd(frames, n, g_traceFile);
    t_inTrace = false;
}

void* Count(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return std::malloc(size ? size : 1);
}
}  // namespace

namespace bench {
uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

void TraceAllocations(bool on) {
    static const bool opened = [] {
        if (const char* path = std::getenv("TUBRAIL_BENCH_ALLOC_TRACE")) {
            g_traceFile = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
            void* warm[2];
            ::backtrace(warm, 2);  // loads the unwinder before the first traced allocation
        }
        return true;
    }();
    (void)opened;
    if (g_traceFile < 0) return;
    if (g_tracing && !on) ::write(g_traceFile, "====\n", 5);
    g_tracing = on;
}

void DiscardTrace() {
    if (g_traceFile >= 0) ::write(g_traceFile, "drop\n", 5);
}
}  // namespace bench

void* operator new(std::size_t size) {
    if (void* p = Count(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Count(size);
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
