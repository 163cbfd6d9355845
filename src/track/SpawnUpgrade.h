#pragma once

#include "track/Randomizer.h"

/// A power-up spawn point: one child per power-up kind; the power-up spawn choice decides which
/// (if any) appears.
class SpawnUpgrade : public Randomizer {
public:
    engine::GameObject* jigsaBlockwPickup = nullptr;
    engine::GameObject* doubleScoreMultiplier = nullptr;
    engine::GameObject* flypackPickup = nullptr;
    engine::GameObject* doubleCoins = nullptr;
    engine::GameObject* magnetBooster = nullptr;
    engine::GameObject* mysteryBox = nullptr;
    engine::GameObject* gem = nullptr;

    /// The power-up spawn choice's decision for one spawn point; set by that choice. While it is
    /// not set no power-up appears.
    static void (*performSelection)(SpawnUpgrade* spawn, std::vector<engine::GameObject*>& objects);

    /// Hands the choice to the power-up spawn choice.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
