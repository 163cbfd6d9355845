#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

/// A sparse uniform grid of colliders keyed by integer cell coordinates (an open-addressing hash
/// table). Cells come from a stock made up front, each with room for a crowd of colliders; emptied
/// cells are given back and their lists reused, so a scene that moves on (a track laid ahead and
/// removed behind) allocates nothing once made. A list that grew past the stock room (a spot where
/// many colliders gather) keeps its room when its cell empties, and the next crowded cell takes it
/// over rather than growing a list of its own.
class SpatialHashGrid {
public:
    SpatialHashGrid();

    /// Adds a collider to one cell.
    void Insert(int x, int y, int z, Collider* c);
    /// Removes a collider from one cell (absent entries are ignored).
    void Remove(int x, int y, int z, Collider* c);
    /// The colliders of a cell, or null when the cell is empty.
    const std::vector<Collider*>* Find(int x, int y, int z) const;
    /// The number of non-empty cells.
    int cellCount() const { return used_; }
    /// Empties the grid.
    void Clear();

private:
    struct Slot {
        uint64_t key = 0;
        int cell = -1;  // -1: free slot
    };
    static uint64_t Key(int x, int y, int z);
    size_t Probe(uint64_t key) const;
    void Grow();

    std::vector<Slot> table_;
    std::vector<std::vector<Collider*>> cells_;
    void MakeRoom(int cell);
    void GiveBack(int cell);

    std::vector<int> freeCells_;   // free cells with the stock room
    std::vector<int> roomyCells_;  // free cells whose lists grew past it
    int used_ = 0;
};

}  // namespace engine::detail
