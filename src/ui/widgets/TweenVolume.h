#pragma once

#include "ui/widgets/UITweener.h"

namespace engine {
class AudioSource;
}

/// Tweens an audio source's volume; the source plays only while its volume is above 0.01.
class TweenVolume : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    /// The volume now (0 without a source).
    float value();
    void SetValue(float v);

    void Awake() override;
    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    /// Fades the object's audio to `targetVolume` over `duration` (at once when duration <= 0).
    static TweenVolume* Begin(engine::GameObject* go, float duration, float targetVolume);

private:
    engine::AudioSource* Source();
    bool mCached = false;
    engine::AudioSource* mSource = nullptr;
};
