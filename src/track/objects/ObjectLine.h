#pragma once

#include <string>
#include <vector>

#include "track/objects/BaseO.h"

class LineManager;
class SpawnObject;
class SpawnPool;

/// Lays pooled coins along a straight line from its place forward. A line above `topLevelHight` is
/// elevated: its coins show only from a spring or bound jump.
class ObjectLine : public BaseO {
public:
    std::string poolName = "Coin";
    float length = 100.0f;
    float spacing = 15.0f;
    std::vector<SpawnObject*> activeobjs;
    LineManager* lineManager = nullptr;
    SpawnPool* pool = nullptr;
    float topLevelHight = 100.0f;

    /// Finds its pool; without one it stays inert.
    void Awake() override;
    void OnActivate() override;
    /// Gives the coins back and leaves the register of elevated lines.
    void OnDeactivate() override;
    /// Leaves the register, so it never holds a line that is gone.
    void OnDestroy() override;
    /// Gives every placed coin back.
    void RemoveCoins();
    /// Shows or hides the placed coins; they stay placed.
    void ToggleCoinVisibility(bool active);
    /// The number of objects one lay of the line takes from its pool.
    int ObjectCount() const;

private:
    bool IsElevated() const;
    void ReserveRoom();
};
