#pragma once

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "track/objects/BaseO.h"

class BoundJumpCoinManager;
class SpawnObject;
class SpawnPool;

/// Lays pooled coins along the arc of a bound jump, row by row, leaving one row free for a pickup.
class BoundJumpCoins : public BaseO {
public:
    std::string poolName = "Coin";
    SpawnPool* pool = nullptr;
    float deltaX = 0.0f;
    int rows = 18;
    int startRowPosition = 3;
    int endRowPosition = 10;
    int randomPickupPosition = -1;
    engine::AnimationCurve coinX;
    float jumpHeight = 70.0f;
    float jumpDistance = 400.0f;
    std::vector<SpawnObject*> activeobjs;
    BoundJumpCoinManager* boundJumpCoinManager = nullptr;

    void Awake() override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Deactivates and gives back every placed coin.
    void RemoveCoins();
    void ToggleCoinVisibility(bool active);
};
