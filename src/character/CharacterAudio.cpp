/*
 * Turns events of the runner, the elephant, the flypack, the headstart and the score boost into
 * one-shot clips, and switches the background sound while the flypack runs. The clips come from
 * scene data through the registration below and have to be loaded before Awake, which copies the
 * stumble clips into a table. Start hooks the handlers up and OnDestroy takes them off, both
 * through Subscribe. The handlers choose a clip and pass it to the local Play, which copes with a
 * missing clip or sound manager.
 */
#include "character/CharacterAudio.h"

#include "character/Elephant.h"
#include "character/Flypack.h"
#include "core/sound/LoopType.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/EndlessManager.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/widgets/SlideinPowerupHelper.h"

using namespace engine;

namespace {

// Taking the field as a template argument gives a plain function for each clip, so Custom can be
// handed its address without a lambda per field.
template <AudioClipInfo CharacterAudio::*Field>
bool ReadSound(CharacterAudio& a, const SceneJson& v, LoadContext& ctx) {
    return PointFields::ReadSound(v, a.*Field, ctx);
}

// The constant exists to run the lambda during static initialisation. The strings are the keys
// looked up in scene data, so renaming one silently detaches the data written under it.
const bool registered = [] {
    ComponentRegistry::Register<CharacterAudio>("CharacterAudio")
        .Custom("DodgeLeft", &ReadSound<&CharacterAudio::DodgeLeft>)
        .Custom("DodgeRight", &ReadSound<&CharacterAudio::DodgeRight>)
        .Custom("StumbleSound", &ReadSound<&CharacterAudio::StumbleSound>)
        .Custom("StumbleBushSound", &ReadSound<&CharacterAudio::StumbleBushSound>)
        .Custom("StumbleSideSound", &ReadSound<&CharacterAudio::StumbleSideSound>)
        .Custom("PowerupSound", &ReadSound<&CharacterAudio::PowerupSound>)
        .Custom("PowerdownSound", &ReadSound<&CharacterAudio::PowerdownSound>)
        .Custom("TurboHeadstartSound", &ReadSound<&CharacterAudio::TurboHeadstartSound>)
        .Custom("ElephantHit", &ReadSound<&CharacterAudio::ElephantHit>)
        .Custom("ElephantShowSound", &ReadSound<&CharacterAudio::ElephantShowSound>);
    return true;
}();

// Playing is optional: an entry with no clip assigned, or a missing sound manager, gives silence.
void Play(const AudioClipInfo& clip) {
    if (!clip.Clip) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(clip);
}

}  // namespace

void CharacterAudio::Awake() {
    character = GetComponent<BasePlayer>();
    // The table holds copies, so changing StumbleSound and its siblings after this point doesn't
    // alter what HandleOnStumble plays.
    stumbleClips[BasePlayer::StumbleType::Normal] = StumbleSound;
    stumbleClips[BasePlayer::StumbleType::Bush] = StumbleBushSound;
    stumbleClips[BasePlayer::StumbleType::Side] = StumbleSideSound;
}

void CharacterAudio::Start() {
    Subscribe(true);
}

void CharacterAudio::OnDestroy() {
    Subscribe(false);
}

// Removes before it adds, so a repeated call with true doesn't stack a second set of handlers. A
// source that is null when Start runs is not retried later, and its events stay unheard by this
// object.
void CharacterAudio::Subscribe(bool on) {
    // The sources that may be gone at teardown are looked up without creating anything.
    Elephant* elephant = Elephant::Instance();
    EndlessManager* endless = EndlessManager::Instance();
    Flypack* flypack = Flypack::Instance();
    if (character != nullptr) {
        character->OnChangeTrack.Remove(this, &CharacterAudio::HandleOnChangeTrack);
        character->OnStumble.Remove(this, &CharacterAudio::HandleOnStumble);
    }
    if (elephant != nullptr) {
        elephant->OnElephantHit.Remove(this, &CharacterAudio::HandelOnElephantHit);
        elephant->OnElephantShowSound.Remove(this, &CharacterAudio::HandelOnElephantShowSound);
    }
    if (endless != nullptr) endless->OnHeadstartInput.Remove(this, &CharacterAudio::HandleOnHeadstartInput);
    // This event is static and can outlive the component, so leaving the handler in place at
    // teardown would keep a pointer to a destroyed object.
    SlideinPowerupHelper::OnScoreBoostActivated.Remove(this, &CharacterAudio::HandleOnScoreBoostActivated);
    if (flypack != nullptr) {
        flypack->OnStart.Remove(this, &CharacterAudio::FlypackOnStart);
        flypack->OnStop.Remove(this, &CharacterAudio::FlypackOnStop);
    }
    if (!on) return;
    if (character != nullptr) {
        character->OnChangeTrack.Add(this, &CharacterAudio::HandleOnChangeTrack);
        character->OnStumble.Add(this, &CharacterAudio::HandleOnStumble);
    }
    if (elephant != nullptr) {
        elephant->OnElephantHit.Add(this, &CharacterAudio::HandelOnElephantHit);
        elephant->OnElephantShowSound.Add(this, &CharacterAudio::HandelOnElephantShowSound);
    }
    if (endless != nullptr) endless->OnHeadstartInput.Add(this, &CharacterAudio::HandleOnHeadstartInput);
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &CharacterAudio::HandleOnScoreBoostActivated);
    if (flypack != nullptr) {
        flypack->OnStart.Add(this, &CharacterAudio::FlypackOnStart);
        flypack->OnStop.Add(this, &CharacterAudio::FlypackOnStop);
    }
}

void CharacterAudio::HandleOnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    // A direction other than Right gets the left clip.
    Play(direction == BasePlayer::OnChangeTrackDirection::Right ? DodgeRight : DodgeLeft);
}

void CharacterAudio::HandelOnElephantHit() {
    Play(ElephantHit);
}

void CharacterAudio::HandelOnElephantShowSound() {
    Play(ElephantShowSound);
}

void CharacterAudio::HandleOnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit,
                                     BasePlayer::StumbleVerticalHit, const std::string&) {
    // Uses find because operator[] would insert an empty entry for an unknown kind; such a stumble
    // makes no sound.
    auto it = stumbleClips.find(stumbleType);
    if (it != stumbleClips.end()) Play(it->second);
}

void CharacterAudio::HandleOnHeadstartInput() {
    Play(TurboHeadstartSound);
}

void CharacterAudio::HandleOnScoreBoostActivated() {
    Play(PowerupSound);
}

void CharacterAudio::FlypackOnStart(bool isHeadStart) {
    // A headstart skips the power-up clip, having its own in HandleOnHeadstartInput, but the loop
    // changes below apply to both kinds of start.
    if (!isHeadStart) Play(PowerupSound);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::flypack, 0);
        sound->BackgroundSoundChange(false, false);
    }
}

void CharacterAudio::FlypackOnStop() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::flypack, 0);
        // The first argument mirrors the false given in FlypackOnStart, so the two calls form a
        // pair.
        sound->BackgroundSoundChange(true, false);
    }
    Play(PowerdownSound);
}
