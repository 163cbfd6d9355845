/*
 * Keeps the waiting chests in one process-wide list, in the order they were added. The methods
 * reach it through PendingChests, which creates it at first use, so no set-up call is needed.
 */
#include "meta/ChestScreenManager.h"

#include <memory>

#include "engine/core/Singletons.h"

namespace {

std::unique_ptr<std::vector<Chest::Type>> pendingChests;

}  // namespace

std::vector<Chest::Type>& ChestScreenManager::PendingChests() {
    if (!pendingChests) {
        pendingChests = std::make_unique<std::vector<Chest::Type>>();
        // Each creation registers a callback that destroys the list. A use after that makes a new
        // empty list and registers again.
        engine::Singletons::Register([] { pendingChests.reset(); });
    }
    return *pendingChests;
}

void ChestScreenManager::AddChest(Chest::Type type) {
    PendingChests().push_back(type);
}

void ChestScreenManager::RemoveAt(int index) {
    std::vector<Chest::Type>& queue = PendingChests();
    if (index < 0 || index >= static_cast<int>(queue.size())) return;
    // Later chests move down by one, so removing index 0 makes the former index 1 the front.
    queue.erase(queue.begin() + index);
}

Chest::Type ChestScreenManager::Get(int index) {
    const std::vector<Chest::Type>& queue = PendingChests();
    // Copper is also a real chest kind, so a caller needs Count to tell the two cases apart.
    if (index < 0 || index >= static_cast<int>(queue.size())) return Chest::Type::Copper;
    return queue[static_cast<size_t>(index)];
}

int ChestScreenManager::Count() {
    return static_cast<int>(PendingChests().size());
}
