#pragma once

#include <cstddef>

#include "engine/core/ObjectStorage.h"

namespace engine {

/// A standard allocator over ObjectStorage, for the engine's per-object lists (components of a game
/// object, handlers of an event): the lists of destroyed objects give their memory to the next ones.
template <class T>
class RecycledAllocator {
public:
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(ObjectStorage::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectStorage::Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const RecycledAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
