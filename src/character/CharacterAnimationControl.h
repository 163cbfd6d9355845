#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}  // namespace engine

/// Plays named clips of its object's animation on demand (for other scene objects and clip events).
class CharacterAnimationControl : public engine::Behaviour {
public:
    engine::Animation* animationComponent = nullptr;

    /// Takes the object's animation component.
    void Awake() override;
    /// Plays the clip `name`.
    void Play(const std::string& name);
    /// Sets the playback speed of the clip `name`.
    void Speed(const std::string& name, float speed);
};
