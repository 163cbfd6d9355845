#pragma once

#include <cstddef>

namespace engine {

/// The memory of engine objects (game objects and components). A block given back is kept on a free
/// list of its size and handed to the next object of that size, so that objects made and destroyed
/// over and over (pooled pickups, track pieces) stop asking the heap for memory once the largest
/// number alive at once has been reached. The engine runs on one thread; so does this.
class ObjectStorage {
public:
    /// A block of at least `size` bytes, aligned for any object.
    static void* Allocate(std::size_t size);
    /// Gives back a block that Allocate returned for `size` bytes.
    static void Release(void* block, std::size_t size) noexcept;
    /// Whether blocks are kept (not under the address sanitizer, which must see every free).
    static bool Recycles();
    /// The number of blocks waiting on the free lists (for tests).
    static std::size_t FreeCount();
};

}  // namespace engine
