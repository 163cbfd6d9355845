#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// The receiver of an animated obstacle's clip events "PlaySound", "Shake" and "PlayParticles",
/// passed on to whoever subscribed.
class AnimationEvents : public engine::Behaviour {
public:
    engine::Event<> OnPlaySound;
    engine::Event<> OnShake;
    engine::Event<> OnPlayParticles;

    void PlaySound(int) { OnPlaySound.Invoke(); }
    void Shake() { OnShake.Invoke(); }
    void PlayParticles() { OnPlayParticles.Invoke(); }
    /// Drops every subscriber.
    void Clear();

    bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;
};
