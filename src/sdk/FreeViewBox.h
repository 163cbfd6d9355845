#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {
class Animation;
class AudioSource;
class ParticleSystem;
}  // namespace engine

/// The gift box of the main menu: after `wait` seconds in the top menu with nothing else on screen it
/// drops into view (clip "Box_fall", then "Prop_box_Alert"); a tap opens the online reward.
class FreeViewBox : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// How far out of view the box waits.
    static constexpr float kOutOfView = 1000.0f;

    /// Seconds in the top menu before it drops.
    float wait = 8.0f;
    /// The box's effects.
    engine::ParticleSystem* particles = nullptr;
    /// The box's sound.
    engine::AudioSource* sound = nullptr;
    /// The box's clips.
    engine::Animation* anim = nullptr;
    /// Whether it has dropped.
    bool shown = false;
    /// Seconds left before it drops.
    float timer = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    /// Counts down while the main menu shows alone.
    void Update() override;
    /// A tap opens "BoxVideoPopup" over the bare main menu.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    /// The clips' events.
    bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

    /// Plays the effects and the sound (from the box's clip).
    void PlayParticleSystem();
    /// Stops the effects.
    void StopParticleSystem();
    /// A run starts: the box goes out of view again.
    void OnIntroRun();

private:
    void Park();
    engine::Vector3 home_;
    bool subscribed_ = false;
};
