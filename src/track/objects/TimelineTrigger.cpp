/*
 * Runs a timeline when the player enters a trigger and returns control to the run afterwards.
 * Awake subscribes to the director's signals; OnTriggerEnter sets the audio tracks, plays the
 * sequence and tells the OutController which camera transform to use. The end marker arrives
 * through OnSignal and leads to End, which puts the character and its camera back and clears the
 * controller's active flag. With no playable asset, OnTriggerEnter calls End itself.
 */
#include "track/objects/TimelineTrigger.h"

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/OutController.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "ui/screens/Settings.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<TimelineTrigger>("TimelineTrigger")
        .Field("playableDirector", &TimelineTrigger::playableDirector)
        .Field("_camera", &TimelineTrigger::_camera);
    return true;
}();

// Prefers the controller held by the run and falls back to the global instance; the result can
// still be null, so callers test it.
OutController* CutSceneState(Game* game) {
    if (game != nullptr && game->outController != nullptr) return game->outController;
    return OutController::Instance();
}

// A character missing from the table counts as not a girl, which leaves the "Girl" track muted.
bool CurrentCharacterIsGirl() {
    const auto type = static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
    const Characters::Model* model = Characters::Find(type);
    return model != nullptr && model->girl;
}

}  // namespace

// Fills only the pointers that are still null, so it can be called repeatedly. The trigger and End
// call it again in case an instance was not there yet at Awake.
void TimelineTrigger::TakeReferences() {
    if (game == nullptr) game = Game::Instance();
    if (character == nullptr) character = Character::Instance();
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
}

void TimelineTrigger::Awake() {
    TakeReferences();
    if (playableDirector != nullptr) {
        // Removing first keeps a single subscription if Awake runs more than once, so one marker
        // leads to one End.
        playableDirector->signalReceived.Remove(this, &TimelineTrigger::OnSignal);
        playableDirector->signalReceived.Add(this, &TimelineTrigger::OnSignal);
    }
}

// The director is a separate object and may outlive this one; its event must not keep a handler
// bound to a destroyed trigger.
void TimelineTrigger::OnDestroy() {
    if (playableDirector != nullptr)
        playableDirector->signalReceived.Remove(this, &TimelineTrigger::OnSignal);
}

void TimelineTrigger::OnSignal(PlayableDirector*, const std::string& marker) {
    if (marker == kEndMarker) End();
}

void TimelineTrigger::OnTriggerEnter(Collider* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) return;
    TakeReferences();
    const bool sequence = playableDirector != nullptr && playableDirector->playableAsset() != nullptr;
    if (sequence) {
        // The mute flags are set before playback starts, so the wrong voice is not heard at the
        // opening.
        Mute();
        playableDirector->Play();
    }
    if (OutController* cutScene = CutSceneState(game))
        cutScene->NotifyOnPlayDirectorStart(_camera != nullptr ? _camera->transform() : nullptr);
    // Without a sequence no end marker will come: the run goes on at once.
    if (!sequence) End();
}

void TimelineTrigger::Mute() {
    if (playableDirector == nullptr || playableDirector->playableAsset() == nullptr) return;
    const bool sound = Settings::optionSound();
    const bool girl = CurrentCharacterIsGirl();
    const TimelineAsset& asset = *playableDirector->playableAsset();
    // Both branches with sound on write the flag explicitly, since the asset may still carry flags
    // from an earlier play. For a girl, the track named "Girl" is heard and the other audio tracks
    // are muted; for other characters it is the reverse. Tracks that are not audio are left alone.
    for (int i = 0; i < asset.trackCount(); ++i) {
        TimelineTrack* track = asset.track(i);
        if (track == nullptr || track->type() != TrackType::Audio) continue;
        if (!sound)
            track->SetMuted(true);
        else if (track->name() == "Girl")
            track->SetMuted(!girl);
        else
            track->SetMuted(girl);
    }
}

void TimelineTrigger::End() {
    TakeReferences();
    if (character != nullptr) {
        // The position is reset first because StartRun below reads the character's position as the
        // camera's starting point.
        character->ResetCharacterPosition();
        if (characterCamera != nullptr) {
            characterCamera->StartRun(character->transform()->position(), Quaternion::identity());
            characterCamera->SetCameraActive(true);
        }
    }
    // Runs even when there is no character, so the scripted state does not stay active.
    if (OutController* cutScene = CutSceneState(game)) cutScene->IsActive = false;
}
