#pragma once

#include <vector>

#include "meta/Chest.h"

/// The queue of chests waiting to be opened by the chest popup. It is not saved: chests still queued
/// when the process ends are lost. So far it keeps the queue; the prize roll comes with the chest popup.
class ChestScreenManager {
public:
    /// Appends a chest to the queue.
    static void AddChest(Chest::Type type);
    /// Removes the chest at `index`; an index outside the queue does nothing.
    static void RemoveAt(int index);
    /// The chest at `index`, or `Copper` outside the queue.
    static Chest::Type Get(int index);
    /// The number of queued chests.
    static int Count();

private:
    static std::vector<Chest::Type>& PendingChests();
};
