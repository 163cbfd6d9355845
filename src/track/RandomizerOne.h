#pragma once

#include "track/Randomizer.h"

/// Keeps one child, chosen uniformly at random.
class RandomizerOne : public Randomizer {
public:
    /// Keeps child r of a uniform draw and switches the others off.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
