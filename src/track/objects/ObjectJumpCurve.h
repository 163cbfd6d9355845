#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "track/objects/BaseO.h"

class SpawnObject;
class SpawnPool;
class Speed;

/// Lays pooled coins along the arc of the runner's own jump from its place, and re-lays them when the
/// runner's speed changes.
class ObjectJumpCurve : public BaseO {
public:
    std::string poolName = "Coin";
    float curveOffset = 0.0f;
    float coinSpacing = 15.0f;
    float beginRatio = 0.0f;
    float endRatio = 1.0f;
    int activation = 0;
    SpawnPool* pool = nullptr;
    std::vector<SpawnObject*> objs;
    int previewSteps = 10;

    void Awake() override;
    /// Makes room for the arc's coins; the piece calls it at load for arcs of variants not shown yet.
    void ReserveCoins();
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    /// The arc point at `ratio` at the current level speed.
    engine::Vector3 CalcJumpCurve(float ratio) const;
    /// The arc point at `ratio` at `speed`.
    engine::Vector3 CalcJumpCurve(float ratio, float speed) const;
    /// Spreads the placed coins evenly over the whole arc at `forSpeed`.
    void PositionCoins(float forSpeed);
    static float NormalizedJumpCurve(float z) { return 4.0f * z * (1.0f - z); }
    static float InvertedSpeed(float z);
    /// The runner's normal jump height.
    static float JumpHeight();

private:
    static float LevelSpeed();
    static float JumpLength(float speed);
    engine::Ref<Speed> subscribed;
};
