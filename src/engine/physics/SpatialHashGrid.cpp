#include "engine/physics/SpatialHashGrid.h"

#include <algorithm>

namespace engine::detail {

namespace {
uint64_t Mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return k;
}

// Every cell list gets this room when made: a reused cell may land where colliders crowd (a dozen
// or so on a busy stretch of track, a coin line's new coins where the pool makes them before they
// are placed), and a list that grows there allocates in the middle of a run.
constexpr size_t kCellCapacity = 32;
// Cells made up front, with a table that holds them all at half load, so a run's first laps don't
// make cells either. A run fills a few thousand: the track ahead, and the pools' idle objects parked
// in a row below it, a cell or so apart.
constexpr size_t kStockCells = 4096;
// Room for this many free lists that grew past the stock room.
constexpr size_t kRoomyCells = 256;
}  // namespace

SpatialHashGrid::SpatialHashGrid() : table_(kStockCells * 2) {
    cells_.reserve(kStockCells);
    freeCells_.reserve(kStockCells);
    roomyCells_.reserve(kRoomyCells);
    for (size_t i = 0; i < kStockCells; ++i) {
        cells_.emplace_back().reserve(kCellCapacity);
        freeCells_.push_back(static_cast<int>(kStockCells - 1 - i));
    }
}

uint64_t SpatialHashGrid::Key(int x, int y, int z) {
    auto part = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) & 0x1fffffu); };
    return part(x) | (part(y) << 21) | (part(z) << 42);
}

size_t SpatialHashGrid::Probe(uint64_t key) const {
    const size_t mask = table_.size() - 1;
    size_t i = Mix(key) & mask;
    while (table_[i].cell >= 0 && table_[i].key != key)
        i = (i + 1) & mask;
    return i;
}

void SpatialHashGrid::Grow() {
    std::vector<Slot> old;
    old.swap(table_);
    table_.assign(old.size() * 2, Slot{});
    for (const Slot& s : old) {
        if (s.cell < 0) continue;
        table_[Probe(s.key)] = s;
    }
}

void SpatialHashGrid::Insert(int x, int y, int z, Collider* c) {
    const uint64_t key = Key(x, y, z);
    size_t i = Probe(key);
    if (table_[i].cell < 0) {
        if (static_cast<size_t>(used_ + 1) * 2 > table_.size()) {
            Grow();
            i = Probe(key);
        }
        int cell;
        if (!freeCells_.empty()) {
            cell = freeCells_.back();
            freeCells_.pop_back();
        } else if (!roomyCells_.empty()) {
            cell = roomyCells_.back();
            roomyCells_.pop_back();
        } else {
            cell = static_cast<int>(cells_.size());
            cells_.emplace_back().reserve(kCellCapacity);
        }
        table_[i].key = key;
        table_[i].cell = cell;
        ++used_;
    }
    const int cell = table_[i].cell;
    if (cells_[static_cast<size_t>(cell)].size() == cells_[static_cast<size_t>(cell)].capacity())
        MakeRoom(cell);
    cells_[static_cast<size_t>(cell)].push_back(c);
}

void SpatialHashGrid::MakeRoom(int cell) {
    std::vector<Collider*>& list = cells_[static_cast<size_t>(cell)];
    size_t best = roomyCells_.size();
    for (size_t k = 0; k < roomyCells_.size(); ++k) {
        const size_t room = cells_[static_cast<size_t>(roomyCells_[k])].capacity();
        if (room > list.size() &&
            (best == roomyCells_.size() || room > cells_[static_cast<size_t>(roomyCells_[best])].capacity()))
            best = k;
    }
    if (best == roomyCells_.size()) return;  // none has more room: the list grows
    // The colliders move into the roomier list, which takes this cell's place; the smaller one is free.
    const int spare = roomyCells_[best];
    std::vector<Collider*>& roomy = cells_[static_cast<size_t>(spare)];
    roomy.assign(list.begin(), list.end());
    roomy.swap(list);
    roomy.clear();
    if (roomy.capacity() > kCellCapacity) return;  // stays among the roomy ones
    roomyCells_[best] = roomyCells_.back();
    roomyCells_.pop_back();
    freeCells_.push_back(spare);
}

void SpatialHashGrid::GiveBack(int cell) {
    if (cells_[static_cast<size_t>(cell)].capacity() > kCellCapacity) {
        roomyCells_.push_back(cell);
    } else {
        freeCells_.push_back(cell);
    }
}

void SpatialHashGrid::Remove(int x, int y, int z, Collider* c) {
    const uint64_t key = Key(x, y, z);
    size_t i = Probe(key);
    if (table_[i].cell < 0) return;
    std::vector<Collider*>& list = cells_[static_cast<size_t>(table_[i].cell)];
    auto it = std::find(list.begin(), list.end(), c);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
    if (!list.empty()) return;
    GiveBack(table_[i].cell);
    --used_;
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const size_t mask = table_.size() - 1;
    size_t hole = i;
    size_t j = i;
    for (;;) {
        j = (j + 1) & mask;
        if (table_[j].cell < 0) break;
        const size_t home = Mix(table_[j].key) & mask;
        const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            table_[hole] = table_[j];
            hole = j;
        }
    }
    table_[hole] = Slot{};
}

const std::vector<Collider*>* SpatialHashGrid::Find(int x, int y, int z) const {
    const size_t i = Probe(Key(x, y, z));
    if (table_[i].cell < 0) return nullptr;
    return &cells_[static_cast<size_t>(table_[i].cell)];
}

void SpatialHashGrid::Clear() {
    std::fill(table_.begin(), table_.end(), Slot{});
    freeCells_.clear();
    roomyCells_.clear();
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i].clear();
        GiveBack(static_cast<int>(i));
    }
    used_ = 0;
}

}  // namespace engine::detail
