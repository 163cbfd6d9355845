#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

/// For one clip of a character model: a particle system to start at a frame of the clip and a
/// second animated object to play alongside. Its owner forwards the clip's events to it.
class AvatarAnimationHelp {
public:
    std::shared_ptr<engine::AnimationClip> animationClip;
    engine::Ref<engine::ParticleSystem> particleSystem;
    /// The frame of the clip at which the particle system starts.
    int atFramesForParticleSystem = 0;
    engine::Ref<engine::Animation> otherAnimation;
    std::shared_ptr<engine::AnimationClip> otherClip;

    /// Hides the particle system and the other animated object.
    void OnStart();
    /// Before the clip plays: replaces the clip's events with this helper's ("PlayParticleSystem" at
    /// its frame, "PlayAnimation" at 0, each with the clip's name) and hides what they show.
    void Prepare();
    /// Shows the other object and plays the other clip on it (added first when missing).
    void PlayAnimation();
    /// Shows and plays the particle system.
    void PlayParticle();
    /// Stops and hides the particle system; hides the other object only for "@Ninja_idle2_daoju".
    void Finish();
};
