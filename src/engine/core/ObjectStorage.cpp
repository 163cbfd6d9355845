#include "engine/core/ObjectStorage.h"

#include <array>
#include <new>

namespace engine {

namespace {

// Under the address sanitizer every block goes back to the heap, so that a use after destruction and
// a leak are still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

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
    if (!kRecycle || c >= kClasses) return ::operator new(size);
    FreeLists& lists = Lists();
    if (FreeBlock* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.count;
        return block;
    }
    return ::operator new(c* kStep);
}

void ObjectStorage::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (!kRecycle || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeLists& lists = Lists();
    auto* free = static_cast<FreeBlock*>(block);
    free->next = lists.heads[c];
    lists.heads[c] = free;
    ++lists.count;
}

bool ObjectStorage::Recycles() {
    return kRecycle;
}

std::size_t ObjectStorage::FreeCount() {
    return Lists().count;
}

}  // namespace engine
