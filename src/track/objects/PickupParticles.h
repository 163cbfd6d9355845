#pragma once

#include <array>

#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

class Flypack;
class IPickup;

/// The runner's (and the thief's) pickup effects: a short flash of the coin or power-up effect and
/// the pickup sound, whose pitch climbs along a jump arc and through a jetpack flight.
class PickupParticles : public engine::Behaviour {
public:
    /// One short effect: its object flashes, tints and scales over `duration`.
    struct EffectDetails {
        /// The effect's drawing object.
        engine::GameObject* target = nullptr;
        float duration = 0.05f;
        engine::AnimationCurve scaleCurve;
        bool isActive = false;
        /// Start time.
        float time = 0.0f;
        float factor = 0.0f;
        /// The tint the effect fades through (1 - c, 1 - c, 1 - c, 1).
        float tint = 1.0f;
        /// Starts the effect now.
        void StartPlay();
        /// One frame of a playing effect.
        void OnUpdate();
    };

    /// Where the coin effect sits on the runner.
    static constexpr engine::Vector3 coinEfxOffset{0.0f, 0.0f, 3.0f};

    engine::GameObject* CoinEFX = nullptr;
    engine::GameObject* PowerUpEFX = nullptr;
    AudioClipInfo CoinPickup;
    AudioClipInfo PowerUpPickup;
    engine::AnimationCurve compressCurve;
    EffectDetails coinEffect;
    EffectDetails powerupEffect;
    int coinStairway = 0;
    int flyCount = 0;
    Flypack* flypack = nullptr;
    /// Semitone steps of the arc pitch ladder.
    std::array<int, 17> slendro{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

    /// Follows the jetpack's end; no per-frame work until an effect plays.
    void Start() override;
    void OnDestroy() override;
    /// Plays the active effects; stops its own updates when none is left.
    void Update() override;

    /// A coin: its pitch from its height, then the coin effect.
    void PickedupCoin(IPickup* pickup);
    /// Race energy: the coin sound at its last pitch and the coin effect.
    void PickedupEnergy();
    /// A power-up: its sound and effect.
    void PickedupPowerUp();
    /// The power-up effect alone.
    void PickedupDefaultPowerUp();
    /// The jetpack ended: the sky coins start from the bottom again.
    void OnFlypackStop();

private:
    void Play(const AudioClipInfo& sound) { (void)sound; }
    engine::Ref<Flypack> subscribed;
};
