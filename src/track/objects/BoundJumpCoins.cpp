/*
 * Coins taken from a pool are placed row by row along a jump arc on activation and given back on
 * deactivation. Each laid arc registers with the manager, so ClearTopLevelLines can take back the
 * coins of all registered arcs at once without waiting for their own deactivation. Both routes end
 * in RemoveCoins, which empties the arc's own list, so whichever comes second finds nothing left
 * to return.
 */
#include "track/objects/BoundJumpCoins.h"

#include <algorithm>

#include "core/util/ObliqueMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/objects/BoundJumpCoinManager.h"
#include "track/objects/CoinPlacer.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

Ref<BoundJumpCoinManager> registeredManager;

const bool registered = [] {
    ComponentRegistry::Register<BoundJumpCoins>("BoundJumpCoins")
        .Field("poolName", &BoundJumpCoins::poolName)
        .Field("deltaX", &BoundJumpCoins::deltaX)
        .Field("rows", &BoundJumpCoins::rows)
        .Field("startRowPosition", &BoundJumpCoins::startRowPosition)
        .Field("endRowPosition", &BoundJumpCoins::endRowPosition)
        .Field("randomPickupPosition", &BoundJumpCoins::randomPickupPosition)
        .Field("jumpHeight", &BoundJumpCoins::jumpHeight)
        .Field("jumpDistance", &BoundJumpCoins::jumpDistance);
    ComponentRegistry::Register<BoundJumpCoinManager>("BoundJumpCoinManager");
    return true;
}();

}  // namespace

BoundJumpCoinManager* BoundJumpCoinManager::Instance() {
    // The search runs only while no manager is cached, so an arc that wakes before the manager can
    // still find it.
    if (!registeredManager) registeredManager = Object::FindObjectOfType<BoundJumpCoinManager>(true);
    return registeredManager.Get();
}

void BoundJumpCoinManager::Awake() {
    // Room for every arc laid at once, made while the scene loads.
    topLevelPlaced.reserve(64);
    if (!registeredManager) registeredManager = this;
}

void BoundJumpCoinManager::OnDestroy() {
    // Only the cached manager clears the reference; destroying another one leaves the register in
    // use.
    if (registeredManager.Get() == this) registeredManager = nullptr;
}

void BoundJumpCoinManager::Add(BoundJumpCoins* line) {
    // An arc activated again while still listed is kept once.
    if (std::find(topLevelPlaced.begin(), topLevelPlaced.end(), line) == topLevelPlaced.end())
        topLevelPlaced.push_back(line);
}

void BoundJumpCoinManager::Remove(BoundJumpCoins* line) {
    if (line != nullptr) line->ToggleCoinVisibility(true);
    std::erase(topLevelPlaced, line);
}

void BoundJumpCoinManager::ClearTopLevelLines() {
    // RemoveCoins leaves topLevelPlaced alone, which keeps this loop valid; calling Remove here
    // would erase from the vector being walked.
    for (BoundJumpCoins* line : topLevelPlaced)
        line->RemoveCoins();
    Reset();
}

void BoundJumpCoins::Awake() {
    pool = CoinPlacer::FindPool(poolName);
    // Without a pool the arc never subscribes, so activation events pass it by.
    if (pool == nullptr) return;
    boundJumpCoinManager = BoundJumpCoinManager::Instance();
    Subscribe();
    // Room for the arc's coins while the scene loads rather than at its first lay in a run.
    const int coins = std::max(0, endRowPosition - startRowPosition + 1);
    // The default rows 3 to 10 need 8 places; an end row below the start gives 0 instead of a
    // negative count.
    activeobjs.reserve(static_cast<size_t>(coins));
    transform()->ReserveChildren(coins);
}

void BoundJumpCoins::OnActivate() {
    if (pool == nullptr || rows <= 0) return;
    const float markerY = transform()->localPosition().y;
    for (int i = startRowPosition; i <= endRowPosition; ++i) {
        // The default of -1 lies outside rows 3 to 10, so no gap is left.
        if (i == randomPickupPosition) continue;
        // Rows divide the whole jump, not just the part with coins: with 18 rows over 400 units,
        // row 3 lies at about 67 and row 10 at about 222.
        const float t = static_cast<float>(i) / static_cast<float>(rows);
        SpawnObject* coin = pool->Get();
        // A pool that yields nothing ends the arc early; the coins already placed stay and are
        // still registered.
        if (coin == nullptr) break;
        coin->transform()->SetParent(transform());
        coin->transform()->SetLocalPosition(
            Vector3(coinX.Evaluate(t) * deltaX, ObliqueMotion::CalcHeight(t) * jumpHeight + markerY - 5.0f,
                    t * jumpDistance));
        coin->transform()->SetLocalRotation(Quaternion::identity());
        coin->Activate();
        activeobjs.push_back(coin);
    }
    if (boundJumpCoinManager != nullptr) boundJumpCoinManager->Add(this);
}

void BoundJumpCoins::OnDeactivate() {
    // Remove activates the coins again, so RemoveCoins has to follow it to leave them inactive.
    if (boundJumpCoinManager != nullptr) boundJumpCoinManager->Remove(this);
    RemoveCoins();
}

void BoundJumpCoins::RemoveCoins() {
    for (SpawnObject* coin : activeobjs)
        coin->Deactivate();
    if (pool != nullptr) pool->Put(activeobjs);
    activeobjs.clear();
}

void BoundJumpCoins::ToggleCoinVisibility(bool active) {
    for (SpawnObject* coin : activeobjs) {
        if (active) {
            coin->Activate();
        } else {
            coin->Deactivate();
        }
    }
}
