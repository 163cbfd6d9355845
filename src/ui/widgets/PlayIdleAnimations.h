#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

/// Plays a model's "idle" clip and now and then cross-fades into one of its other "idle..." clips.
class PlayIdleAnimations : public engine::Behaviour {
public:
    engine::Animation* mAnim = nullptr;
    engine::AnimationState* mIdle = nullptr;
    std::vector<engine::AnimationState*> mBreaks;
    /// Game time of the next break.
    float mNextBreak = 0.0f;
    int mLastIndex = 0;

    void Start() override;
    void Update() override;
};
