#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
}  // namespace engine

/// Drives a walker's animation, and mirrors every command on an optional second one. It has no frame
/// work of its own.
class PointAnimationCtrl : public engine::Behaviour {
public:
    /// The animation driven. Held weakly: it usually lives on a figure's model, which the walker destroys
    /// and makes anew.
    engine::Ref<engine::Animation> anim;
    /// A second animation that mirrors the commands, or null.
    engine::Ref<engine::Animation> follow;

    /// Disables itself: it only answers calls.
    void Awake() override;

    /// Adds the clip under its own name when missing.
    void AddClip(const std::shared_ptr<engine::AnimationClip>& clip);
    /// Removes the clip's state when present.
    void RemoveClip(const std::shared_ptr<engine::AnimationClip>& clip);
    void Play(std::string_view name);
    void CrossFade(std::string_view name, float time);
    void CrossFadeQueued(std::string_view name, float time);
    void SetSpeed(std::string_view name, float speed);
    /// Stops `anim` (not `follow`).
    void Stop();
    /// Whether the clip's state of `anim` is enabled.
    bool IsEnable(std::string_view name) const;
    /// The clip's state of `anim`, or null.
    engine::AnimationState* Item(std::string_view name) const;
    /// Whether `anim` holds a clip of that name.
    bool Has(std::string_view name) const;
};
