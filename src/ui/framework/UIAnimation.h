#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "ui/framework/IUIAnim.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

/// A screen's enter and exit animation from named clips of the legacy clip player, sampled by hand on
/// the unscaled clock (so a screen closes while the game is paused).
class UIAnimation : public engine::Behaviour, public IUIAnim {
public:
    /// The clip player (the object's own when not set).
    engine::Animation* self = nullptr;
    /// The enter clip, and the normalised time from which onEnter is called.
    std::string enter;
    float enterTrigger = 1.0f;
    /// The exit clip, and the normalised time from which onExit is called.
    std::string exit;
    float exitTrigger = 1.0f;
    /// Normalised time of the clip playing, 0..1.
    float time = 0.0f;
    /// Its length in seconds.
    float length = 0.0f;
    /// 0 entering, 1 exiting, 2 idle.
    int state = 2;
    engine::AnimationState* animationState = nullptr;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    void Awake() override;
    void Update() override;

    void Enter(std::function<void()> onEnter, std::function<void()> onExit) override;
    bool Exit() override;

private:
    bool Begin(const std::string& clip, int newState);
};
