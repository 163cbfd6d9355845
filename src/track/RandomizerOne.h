#pragma once

#include "track/Randomizer.h"

/// Keeps one child, chosen uniformly at random.
class RandomizerOne : public Randomizer {
public:
    /// Collects the thief paths of its children while the scene loads, not at their first lay.
    void Awake() override;
    /// Keeps child r of a uniform draw and switches the others off.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
