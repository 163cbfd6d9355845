#pragma once

#include "track/objects/BaseO.h"

namespace engine {
class Animation;
}

/// Plays one legacy animation while its piece is active.
class AnimationActivator : public BaseO {
public:
    /// The animation (the first one on the object or below when not set).
    engine::Animation* anim = nullptr;

    /// Finds the animation, subscribes, then starts still.
    void Awake() override;
    /// Enables the animation and plays its default clip.
    void OnActivate() override;
    /// Stops and disables it.
    void OnDeactivate() override;
};
