#pragma once

#include "engine/core/Behaviour.h"

/// The thief who runs ahead and steals coins. So far it keeps the coins stolen in the current encounter,
/// which the in-run screen gives back; the chase itself comes with PathWay and ThiefAnimationController.
class ThiefMove : public engine::Behaviour {
public:
    /// Coins stolen in the current encounter.
    int thiefStealCoins = 0;

    /// The thief in the loaded scenes, or null.
    static ThiefMove* instance();
    /// Registers the first thief created.
    void Awake() override;
};
