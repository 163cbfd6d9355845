#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

/// Adds to one clip of its object's animation an event that plays a particle effect in a short burst.
class AddAnimationEvent : public engine::Behaviour {
public:
    /// The effect to play.
    engine::Ref<engine::ParticleSystem> texiaoEffect;
    /// Seconds into the clip.
    float effectPlayTime = 0.0f;
    /// The clip's name on the object's animation.
    std::string aniationName;

    void Start() override;
    void OnDisable() override;
    bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;
    /// Plays the effect and ends its emission soon after.
    void PlayEventEffect();

private:
    engine::Routine CloseEffext();
};
