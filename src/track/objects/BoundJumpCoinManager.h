#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

class BoundJumpCoins;

/// The register of every active bound-jump arc, which the jetpack clears.
class BoundJumpCoinManager : public engine::Behaviour {
public:
    std::vector<BoundJumpCoins*> topLevelPlaced;

    /// The manager in the loaded scenes, or null.
    static BoundJumpCoinManager* Instance();
    void Awake() override;
    void OnDestroy() override;
    void Add(BoundJumpCoins* line);
    /// Shows the arc's coins again, then forgets it.
    void Remove(BoundJumpCoins* line);
    void Reset() { topLevelPlaced.clear(); }
    /// Gives back every registered arc's coins, then empties the register.
    void ClearTopLevelLines();
};
