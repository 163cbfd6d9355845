/*
 * Plays one-shot clips through a pool and keeps one current loop. PlayAudioClip picks an entry,
 * loads the clip if needed and enables the component; Update then frees finished entries and
 * disables the component once none is busy. Loops take two steps: SetLoopState selects a component
 * found by FindLoops, and BackgroundSoundChange plays or stops it. Selecting a loop does not stop
 * the previous one, so a caller who wants that one silent must stop it before switching.
 */
#include "core/sound/SoundManager.h"

#include "core/sound/ChestOpenSound.h"
#include "core/sound/ChestShowSound.h"
#include "core/sound/FlybackLoop.h"
#include "core/sound/IngameLoop.h"
#include "core/sound/MagnetLoop.h"
#include "core/sound/ReviveLoop.h"
#include "core/sound/StartSound.h"
#include "core/sound/UnlockSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/Settings.h"

using namespace engine;

namespace {

Ref<SoundManager> instance;

// The lambda runs during static initialization, so registering needs no explicit call; the
// constant exists to trigger it.
const bool registered = [] {
    ComponentRegistry::Register<SoundManager>("SoundManager")
        .Field("initialCapacity", &SoundManager::initialCapacity);
    return true;
}();

}  // namespace

SoundManager* SoundManager::Instance() {
    // Searches when the stored reference is empty, so a call made before Awake can still find the
    // manager.
    if (instance.Get() == nullptr) instance = Object::FindObjectOfType<SoundManager>();
    return instance.Get();
}

void SoundManager::Awake() {
    SoundManager* existing = instance.Get();
    // Instance may already have stored this very object before its Awake ran, so only a different
    // manager makes this one a duplicate.
    if (existing != nullptr && existing != this) {
        Object::Destroy(this);
        return;
    }
    instance = this;
    primary_ = true;
    _soundList.clear();
    for (int i = 0; i < initialCapacity; ++i)
        _soundList.push_back(std::make_unique<SoundInfo>(this));
    FindLoops();
    currentSound_ = nullptr;
    currentOwner_ = nullptr;
    SetEnabled(false);
}

void SoundManager::OnDestroy() {
    // A duplicate that removed itself in Awake must not clear the reference to the manager that
    // stays.
    if (primary_ && instance.Get() == this) instance = nullptr;
}

void SoundManager::FindLoops() {
    flyback = GetComponentInChildren<FlybackLoop>(true);
    magnet = GetComponentInChildren<MagnetLoop>(true);
    revive = GetComponentInChildren<ReviveLoop>(true);
    unlock = GetComponentInChildren<UnlockSound>(true);
    chestOpen = GetComponentInChildren<ChestOpenSound>(true);
    chestShow = GetComponentInChildren<ChestShowSound>(true);
    start = GetComponentInChildren<StartSound>(true);
    ingame = GetComponentInChildren<IngameLoop>(true);
}

SoundInfo* SoundManager::PlayAudioClip(const AudioClipInfo& audioClip) {
    return PlayAudioClip(audioClip.Clip, audioClip.Rollof, audioClip.minVolume, audioClip.maxVolume,
                         audioClip.minPitch, audioClip.maxPitch, transform()->position());
}

SoundInfo* SoundManager::PlayAudioClip(const std::shared_ptr<AudioClip>& clip, AudioRolloffMode rolloff,
                                       float minVolume, float maxVolume, float minPitch, float maxPitch,
                                       const Vector3& position) {
    if (!clip || _soundList.empty()) return nullptr;
    SoundInfo* reuse = nullptr;
    SoundInfo* empty = nullptr;
    SoundInfo* lastAvailable = nullptr;
    // A free entry that already has the clip's name wins and ends the search. Otherwise the first
    // free "empty" entry is taken, then the last free one. With free entries A, "empty" and B,
    // clip A reuses the first and clip C goes into "empty"; with only A and B free, C replaces B.
    for (const auto& entry : _soundList) {
        if (!entry->available) continue;
        if (entry->name == clip->name()) {
            reuse = entry.get();
            break;
        }
        if (empty == nullptr && entry->name == "empty") empty = entry.get();
        lastAvailable = entry.get();
    }
    SoundInfo* chosen = reuse;
    if (chosen == nullptr) {
        chosen = empty != nullptr ? empty : lastAvailable;
        // All busy: the oldest entry gives way; the pool never grows after start-up.
        if (chosen == nullptr) {
            chosen = _soundList.front().get();
            chosen->Stop();
        }
        chosen->Load(clip);
    }
    // Update has to run again to notice the end of this sound and free its entry.
    SetEnabled(true);
    const float volume = Random::Range(minVolume, maxVolume);
    const float pitch = Random::Range(minPitch, maxPitch);
    chosen->Play(position, rolloff, volume, pitch, !Settings::optionEffect());
    return chosen;
}

void SoundManager::Update() {
    bool busy = false;
    for (const auto& entry : _soundList) {
        if (entry->available) continue;
        AudioSource* source = entry->audioSource.Get();
        if (source == nullptr || !source->isPlaying()) {
            entry->Stop();
        } else {
            busy = true;
        }
    }
    if (!busy) SetEnabled(false);
}

// The list owns its entries, so erasing one destroys it and invalidates pointers that
// PlayAudioClip returned for it. No replacement is made, and once the pool is empty PlayAudioClip
// returns null.
void SoundManager::removeSound(SoundInfo* s) {
    for (auto it = _soundList.begin(); it != _soundList.end(); ++it) {
        if (it->get() == s) {
            _soundList.erase(it);
            return;
        }
    }
}

void SoundManager::SetLoopState(LoopType loop, int order) {
    // An empty music reference triggers a new search for all the loops, for instance when this is
    // called before Awake.
    if (ingame.Get() == nullptr) FindLoops();
    // Stores the component both as the interface to call and as a tracked reference, through which
    // currentSound notices that it is gone. A missing component leaves the earlier selection in
    // place.
    auto pick = [this](auto* loop) {
        if (loop == nullptr) return;
        currentSound_ = loop;
        currentOwner_ = loop;
    };
    switch (loop) {
        case LoopType::flypack:
            pick(flyback.Get());
            break;
        case LoopType::magnet:
            pick(magnet.Get());
            break;
        case LoopType::revive:
            pick(revive.Get());
            break;
        case LoopType::unlock:
            pick(unlock.Get());
            break;
        case LoopType::chestopen:
            pick(chestOpen.Get());
            break;
        case LoopType::chestshow:
            pick(chestShow.Get());
            break;
        case LoopType::endlessStart:
        case LoopType::raceStart:
            if (StartSound* s = start.Get()) {
                s->SwitchClip(loop == LoopType::endlessStart);
                pick(s);
            }
            break;
        case LoopType::ingame:
        case LoopType::race:
        case LoopType::decorate:
            if (IngameLoop* music = ingame.Get()) {
                // The order argument counts only for ingame and must be a BackgroundMusicType
                // value, as the cast does not check it; race and decorate use fixed types.
                const auto type = loop == LoopType::ingame
                                      ? static_cast<IngameLoop::BackgroundMusicType>(order)
                                  : loop == LoopType::race ? IngameLoop::BackgroundMusicType::Race
                                                           : IngameLoop::BackgroundMusicType::Decorate;
                music->SwitchClip(type);
                pick(music);
            }
            break;
        default:
            break;
    }
}

void SoundManager::BackgroundSoundChange(bool stop, bool zero) {
    SoundLoop* loop = currentSound();
    if (loop == nullptr) return;
    if (stop) {
        loop->Stop();
    } else {
        loop->Play(zero);
    }
}
