#pragma once

#include <vector>

#include "track/objects/BaseO.h"

namespace engine {
class Animation;
}

/// Plays several legacy animations while its piece is active.
class AnimationsActivator : public BaseO {
public:
    /// The animations (all on the object and below when not set); empty entries are skipped.
    std::vector<engine::Animation*> animations;

    /// Finds the animations, subscribes, then starts still.
    void Awake() override;
    /// Enables each animation and plays its default clip.
    void OnActivate() override;
    /// Stops and disables each.
    void OnDeactivate() override;
};
