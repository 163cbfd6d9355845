#pragma once

#include <memory>
#include <vector>

#include "core/sound/AudioClipInfo.h"
#include "core/sound/LoopType.h"
#include "core/sound/SoundInfo.h"
#include "engine/core/Behaviour.h"

class SoundLoop;
class FlybackLoop;
class MagnetLoop;
class ReviveLoop;
class UnlockSound;
class ChestOpenSound;
class ChestShowSound;
class StartSound;
class IngameLoop;

/// Plays the game's short sounds from a small pool of sources and switches the current sound loop
/// (music, jetpack, magnet and the jingles, which are its children). Its per-frame update runs only
/// while one-shot sounds play.
class SoundManager : public engine::Behaviour {
public:
    /// The manager of the loaded scenes (the first one created), or null.
    static SoundManager* Instance();

    SoundManager() = default;
    /// A copy of the settings; the copy makes its own pool and finds its own loops when it wakes.
    SoundManager(const SoundManager& other)
        : engine::Behaviour(other), initialCapacity(other.initialCapacity) {}

    /// The number of pooled sources made at creation.
    int initialCapacity = 5;

    /// The loop components among the children.
    engine::Ref<FlybackLoop> flyback;
    engine::Ref<MagnetLoop> magnet;
    engine::Ref<ReviveLoop> revive;
    engine::Ref<UnlockSound> unlock;
    engine::Ref<ChestOpenSound> chestOpen;
    engine::Ref<ChestShowSound> chestShow;
    engine::Ref<StartSound> start;
    engine::Ref<IngameLoop> ingame;

    /// Plays `audioClip` at the manager's position; null when it has no clip.
    SoundInfo* PlayAudioClip(const AudioClipInfo& audioClip);
    /// Plays a clip with a volume and a pitch drawn from their ranges; null without a clip.
    SoundInfo* PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                             float minVolume, float maxVolume, float minPitch, float maxPitch,
                             const engine::Vector3& position);
    /// Selects the current loop; `order` is the in-game music's BackgroundMusicType for `ingame`.
    void SetLoopState(LoopType loop, int order = 0);
    /// Stops (stop true) or plays (starting silent with `zero`) the current loop.
    void BackgroundSoundChange(bool stop, bool zero = false);
    /// Takes an entry out of the pool.
    void removeSound(SoundInfo* s);
    /// The current loop, or null (also once its component is gone).
    SoundLoop* currentSound() const { return currentOwner_.Get() != nullptr ? currentSound_ : nullptr; }
    /// The pool, in order.
    const std::vector<std::unique_ptr<SoundInfo>>& soundList() const { return _soundList; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindLoops();

    std::vector<std::unique_ptr<SoundInfo>> _soundList;
    SoundLoop* currentSound_ = nullptr;
    engine::Ref<engine::Behaviour> currentOwner_;  // the component behind currentSound_
    bool primary_ = false;
};
