/*
 * Places pooled coins in the air for flights and for spring jumps. For a flight, Spawn first
 * builds a curve of x over z that wanders between lanes, and MoveCoins then follows it, one coin a
 * frame. The spring jump manager places its coins at once, by row or singly. Both take coins from
 * the same pool, remember them in objs and return them in ReleaseCoins; Start must have run first,
 * as it finds the pool and the track.
 */
#include "track/objects/InAirCoinsManager.h"

#include <algorithm>

#include "character/Flypack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/TrackController.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"
#include "track/objects/SpringJumpCoinsManager.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<InAirCoinsManager>("InAirCoinsManager")
        .Field("stayInTrackDistance", &InAirCoinsManager::stayInTrackDistance)
        .Field("distance", &InAirCoinsManager::distance);
    ComponentRegistry::Register<SpringJumpCoinsManager>("SpringJumpCoinsManager");
    return true;
}();

SpawnPool* CoinPool() {
    PoolManager* manager = PoolManager::Instance();
    return manager != nullptr ? manager->GetSpawnPool("Coin") : nullptr;
}

}  // namespace

// Room for a flight's trail, made at load: a flight lays a few hundred coins at most.
constexpr size_t kTrailCoins = 512;
// Each curve step adds three keys, so 256 hold 85 steps; at the default hold of 60 with no change
// length that covers 5100 units.
constexpr int kTrailKeys = 256;

void InAirCoinsManager::Start() {
    trackController = TrackController::Instance();
    pool = CoinPool();
    flypack = Flypack::Instance();
    objs.reserve(kTrailCoins);
    curve.Reserve(kTrailKeys);
}

void InAirCoinsManager::Spawn(float startZ, float length, float height) {
    // The old routine reads the same curve, so it must stop before the curve is rebuilt, or it
    // would go on laying coins along the new one.
    if (laying_) StopRoutine(laying_);
    laying_ = {};
    // A fresh curve in the room of the last one.
    curve.Clear();
    curve.preWrapMode = WrapMode::Clamp;
    curve.postWrapMode = WrapMode::Clamp;
    if (startZ + length > startZ && trackController != nullptr) {
        const float change = flypack != nullptr ? flypack->characterChangeTrackLength : 0.0f;
        const int lanes = trackController->NumberOfTracks();
        int lane = 1;
        // Each step moves z on by at least the hold distance, so the loop ends.
        const float step = std::max(stayInTrackDistance + change, 1.0f);
        // With a hold of 60 and a change length of 30, a step from z 0 sets lane x at 0 and 60 and
        // the next lane's x at 90, where the next step begins. The trail runs straight for 60
        // units and drifts over 30.
        for (float z = startZ; z < startZ + length; z += step) {
            const float x = trackController->GetTrackX(lane);
            curve.AddKey(z, x);
            curve.AddKey(z + stayInTrackDistance, x);
            // The lane moves by at most one, and the clamp keeps it on the track: a move left from
            // lane 0 stays in lane 0.
            lane = std::clamp(lane + Random::Range(-1, 2), 0, std::max(lanes - 1, 0));
            curve.AddKey(z + stayInTrackDistance + change, trackController->GetTrackX(lane));
        }
    }
    laying_ = StartRoutine(MoveCoins(startZ, length, height));
}

Routine InAirCoinsManager::MoveCoins(float startZ, float length, float height) {
    // A spacing of zero or less would never bring z to the end of the loop.
    if (pool == nullptr || trackController == nullptr || distance <= 0.0f) co_return;
    // The end is exclusive: from z 100 over a length of 90 at spacing 30, coins go to 100, 130 and
    // 160.
    for (float z = startZ; z < startZ + length; z += distance) {
        SpawnObject* coin = pool->Get();
        if (coin == nullptr) co_return;
        coin->transform()->SetPositionAndRotation(
            trackController->GetPosition(curve.Evaluate(z), z) + Vector3::up() * height,
            Quaternion::identity());
        coin->Activate();
        objs.push_back(coin);
        co_await NextFrame{};
    }
}

void InAirCoinsManager::ReleaseCoins() {
    // Stopping comes first, since a routine still running would add coins to objs after the
    // release.
    if (laying_) StopRoutine(laying_);
    laying_ = {};
    if (pool != nullptr) pool->Put(objs);
    objs.clear();
}

void SpringJumpCoinsManager::Start() {
    trackController = TrackController::Instance();
    pool = CoinPool();
    objs.reserve(kTrailCoins);
}

void SpringJumpCoinsManager::placeRow(float z, float height) {
    if (trackController == nullptr) return;
    for (float x : {0.0f, 20.0f, 40.0f})
        MoveCoin(trackController->GetPosition(x, z) + Vector3::up() * height);
}

void SpringJumpCoinsManager::placeRowByContinueJump(float z, float height, float x) {
    if (trackController == nullptr) return;
    // Here x is an offset from the middle position of placeRow: -20, 0 and 20 give 0, 20 and 40.
    MoveCoin(trackController->GetPosition(x + 20.0f, z) + Vector3::up() * height);
}

void SpringJumpCoinsManager::MoveCoin(const Vector3& position) {
    if (pool == nullptr) return;
    SpawnObject* coin = pool->Get();
    if (coin == nullptr) return;
    coin->transform()->SetPositionAndRotation(position, Quaternion::identity());
    coin->Activate();
    objs.push_back(coin);
}

void SpringJumpCoinsManager::ReleaseCoins() {
    if (pool != nullptr) pool->Put(objs);
    objs.clear();
}
