#pragma once

#include <map>
#include <string>

#include "character/BasePlayer.h"
#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"

/// The runner's one-shot sounds: lane changes, stumbles by kind, the elephant, the score booster, the
/// headstart and the jetpack, whose start and end also switch the background loop.
class CharacterAudio : public engine::Behaviour {
public:
    AudioClipInfo DodgeLeft;
    AudioClipInfo DodgeRight;
    AudioClipInfo StumbleSound;
    AudioClipInfo StumbleBushSound;
    AudioClipInfo StumbleSideSound;
    AudioClipInfo PowerupSound;
    AudioClipInfo PowerdownSound;
    AudioClipInfo TurboHeadstartSound;
    AudioClipInfo ElephantHit;
    AudioClipInfo ElephantShowSound;
    /// The runner on the same object.
    BasePlayer* character = nullptr;
    /// The stumble sound of each kind.
    std::map<BasePlayer::StumbleType, AudioClipInfo> stumbleClips;

    /// Takes the runner and builds the stumble table.
    void Awake() override;
    /// Subscribes: the runner is made before the states, attachments and managers it listens to.
    void Start() override;
    /// Unsubscribes.
    void OnDestroy() override;

    void HandleOnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
    void HandelOnElephantHit();
    void HandelOnElephantShowSound();
    void HandleOnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit horizontalHit,
                         BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);
    void HandleOnHeadstartInput();
    void HandleOnScoreBoostActivated();
    void FlypackOnStart(bool isHeadStart);
    void FlypackOnStop();

private:
    void Subscribe(bool on);
};
