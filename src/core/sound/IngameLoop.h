#pragma once

#include <memory>
#include <utility>

#include "core/sound/SoundLoop.h"
#include "core/sound/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/lang/EnumTable.h"

namespace engine {
class AudioSource;
class AudioLowPassFilter;
}  // namespace engine

/// The background music: one looping source that plays from creation to the end of the scene.
/// Stopping it only muffles it (low-pass filter, menu volume); fades duck it under jingles.
class IngameLoop : public engine::Behaviour, public SoundLoop {
public:
    /// The music clips by place.
    enum class BackgroundMusicType {
        Endless0 = 0,
        Endless1 = 1,
        Endless2 = 2,
        Endless3 = 3,
        Endless4 = 4,
        Race = 5,
        Decorate = 6,
    };

    /// The music source (made at creation).
    engine::Ref<engine::AudioSource> backgroundMusic;
    std::shared_ptr<engine::AudioClip> cityBgClip;
    std::shared_ptr<engine::AudioClip> tribeBgClip;
    std::shared_ptr<engine::AudioClip> circusBgClip;
    std::shared_ptr<engine::AudioClip> futureCityBgClip;
    std::shared_ptr<engine::AudioClip> volcanoCityBgClip;
    /// Room-decoration music; also the first clip.
    std::shared_ptr<engine::AudioClip> decorateBgClip;
    std::shared_ptr<engine::AudioClip> raceBgClip;
    /// Volume while stopped (menu).
    float menuMusicVolume = 0.3f;
    /// Volume while playing; the target of fades.
    float ingameMusicVolume = 0.3f;
    /// Seconds of a fade towards a volume.
    float fadeUpTime = 0.5f;
    /// Seconds of the fade-down when ducking.
    float fadeDownTime = 0.5f;
    /// Which option mutes it.
    SoundType soundType = SoundType::Music;
    /// Set by the first play.
    bool hasPlayedIntro = false;
    /// The volume being applied.
    float musicVolume = 0.0f;

    /// Loads the clip of `type` (other values: nothing).
    void SwitchClip(BackgroundMusicType type);
    void Play(bool zero) override;
    void Stop() override;
    void OnOptionSettingChange() override;
    /// Applies musicVolume to the source.
    void UpdateBackgroundMusic();

    /// Ducking: fades to silence in fadeDownTime, holds `pauseTime` seconds, fades back up to
    /// ingameMusicVolume in `fadeupTime`. Scaled game time; the caller hosts the routine.
    engine::Routine MusicFader(float fadeupTime, float pauseTime);
    /// Fades from the source's volume to `volume` in fadeUpTime.
    engine::Routine MusicFader1(float volume);
    /// Fades to ingameMusicVolume in fadeUpTime.
    engine::Routine MusicFader2();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioLowPassFilter> filter_;
};

template <>
struct engine::EnumTable<IngameLoop::BackgroundMusicType> {
    using T = IngameLoop::BackgroundMusicType;
    static constexpr std::pair<T, const char*> entries[] = {
        {T::Endless0, "Endless0"}, {T::Endless1, "Endless1"}, {T::Endless2, "Endless2"},
        {T::Endless3, "Endless3"}, {T::Endless4, "Endless4"}, {T::Race, "Race"},
        {T::Decorate, "Decorate"}};
};
