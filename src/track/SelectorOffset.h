#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

/// Moves its object to one of the allowed lane offsets at each lay.
class SelectorOffset : public engine::Behaviour {
public:
    /// The allowed lanes.
    struct RandomOffsets {
        bool left = true;
        bool mid = true;
        bool right = true;
    };
    RandomOffsets randomOffsets;
    /// The local x values to choose from: -20, 0 and 20 for the allowed lanes.
    std::vector<float> list;

    /// Builds `list` from `randomOffsets`.
    void Awake() override;
    /// Sets the local x to a uniformly chosen entry of `list` (y and z kept).
    void ChooseRandomOffset();
};
