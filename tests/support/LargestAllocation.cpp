/*
 * Two process-wide atomics hold the on/off switch and the running maximum; the allocation hook
 * updates the maximum, while the object's constructor and destructor reset it and flip the switch.
 * As this state is shared, a second object made while one lives zeroes the first one's maximum,
 * and whichever ends first stops the watching for both.
 */
#include "support/LargestAllocation.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define TUBRAIL_WATCH_ALLOCATIONS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUBRAIL_WATCH_ALLOCATIONS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));
#endif
#endif

namespace testsupport {

namespace {

std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};

[[maybe_unused]] void OnMalloc(const volatile void*, size_t size) {
    if (!watching.load(std::memory_order_relaxed)) return;
    size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so a racing thread's larger size ends the loop: with 64
    // stored, 100 replaces it and 32 leaves it.
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

[[maybe_unused]] void OnFree(const volatile void*) {}

bool Installed() {
#if defined(TUBRAIL_WATCH_ALLOCATIONS)
    // Hooks cannot be taken out again: they are put in once and switched on and off.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    return installed;
#else
    return false;
#endif
}

}  // namespace

LargestAllocation::LargestAllocation() {
    largest = 0;
    watching = Installed();
}

LargestAllocation::~LargestAllocation() {
    watching = false;
}

bool LargestAllocation::available() {
    return Installed();
}

size_t LargestAllocation::bytes() const {
    return largest.load();
}

}  // namespace testsupport
