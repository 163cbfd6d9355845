#include "engine/core/ObjectStorage.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TUBRAIL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TUBRAIL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TUBRAIL_POISON(p, n) ((void)(p), (void)(n))
#define TUBRAIL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
// Larger objects are rare and seldom churned: they go straight to the heap.
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kStep + 1;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::size_t count = 0;
};

// Constant-initialised and trivially destroyed: objects freed during static destruction still find it.
constinit FreeLists g_lists{};

FreeLists& Lists() {
    return g_lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep;
}

}  // namespace

void* ObjectStorage::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (c >= kClasses) return ::operator new(size);
    FreeLists& lists = Lists();
    if (FreeBlock* block = lists.heads[c]) {
        TUBRAIL_UNPOISON(block, sizeof(FreeBlock));
        lists.heads[c] = block->next;
        --lists.count;
        TUBRAIL_UNPOISON(block, c * kStep);
        return block;
    }
    return ::operator new(c* kStep);
}

void ObjectStorage::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeLists& lists = Lists();
    auto* free = static_cast<FreeBlock*>(block);
    free->next = lists.heads[c];
    lists.heads[c] = free;
    ++lists.count;
    // A use after destruction still trips the address sanitizer.
    TUBRAIL_POISON(block, c * kStep);
}

std::size_t ObjectStorage::FreeCount() {
    return Lists().count;
}

}  // namespace engine
