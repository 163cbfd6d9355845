#pragma once

#include <string>
#include <vector>

#include "character/HelmetRendering.h"
#include "character/RacePlayerRendering.h"
#include "core/sound/AudioClipInfo.h"

namespace engine {
class AnimationState;
}  // namespace engine

class BoundJump;
class Character;
class CharacterRenderingEffects;
class Elephant;
class Flypack;
class Helmet;
class OutController;
class Revive;
class SpeedUp;
class SpringJump;

/// The player's animation driver: which clip the runner's model plays for every event of the run. A
/// power-up swaps whole rows of the clip-name table to its clip set; going back to running restores the
/// default rows. While a helmet model is worn, the clips are mirrored on the helmet's own animation.
class CharacterRendering : public RacePlayerRendering {
public:
    /// The power-ups' clip sets.
    struct JetpackClips {
        ClipList run, dodgeLeft, dodgeRight;
    };
    struct ElephantClips {
        ClipList run;
    };
    struct SpeedUpClips {
        ClipList run, runWithHelemet, dodgeLeft, dodgeRight;
    };
    struct PogostickClips {
        ClipList run, hangtime, dodgeLeft, dodgeRight;
    };

    JetpackClips jetpackAnimations;
    ElephantClips elephantAnimations;
    PogostickClips pogostickClips;
    SpeedUpClips speedupClips;
    /// The special jump's voice for a girl and for a boy.
    AudioClipInfo backWSound;
    AudioClipInfo backMSound;
    /// The runner on this object.
    Character* character = nullptr;
    /// The catch clip's state.
    engine::AnimationState* caught = nullptr;
    /// The player's effects object.
    CharacterRenderingEffects* characterRenderingEffects = nullptr;
    /// The helmet model worn now, or null.
    engine::GameObject* currentHelmet = nullptr;
    /// The fallback helmet clip lists and their renderer (from the first helmet template).
    HelmetRendering::AbilityAnimationList defaultHelmetAnimationList;
    HelmetRendering* defaultHelmetRendering = nullptr;
    /// The hang-time clip chosen for the current jump.
    std::string hangtimeAnimation;
    Helmet* helmet = nullptr;
    Elephant* elephant = nullptr;
    OutController* outController = nullptr;
    Flypack* flypack = nullptr;
    SpringJump* springJump = nullptr;
    Revive* revive = nullptr;
    SpeedUp* speedup = nullptr;
    BoundJump* boundJump = nullptr;
    /// The worn helmet's animation and renderer (or the default renderer).
    engine::Animation* helmetAnimation = nullptr;
    HelmetRendering* helmetRendering = nullptr;

    /// The player's driver in the loaded scenes, or null.
    static CharacterRendering* Instance();
    /// Registers the first driver created.
    void Awake() override;
    /// Unsubscribes and destroys the effects object.
    void OnDestroy() override;

    /// The runner's model.
    CharacterModel* GetCharacterModel() const { return characterModel; }
    /// The base set-up, the attachments and states, the effects object and every subscription.
    void Initialize() override;
    /// The default names plus the authored hit and stumble rows; the upper-body stumbles mix above
    /// the spine.
    void InitializeAnimations() override;
    /// Makes the effects object from its template and sets it up for play.
    void InitializeCharacterRenderingEffects();
    /// `animationName` when the helmet has that clip, else its default clip.
    std::string GetHelmetAnimationName(const std::string& animationName) const;
    /// Wears `newHelmet` (its clip sets replace rows), or hides the worn helmet for null.
    void ToggleCustomHelmet(engine::GameObject* newHelmet);
    /// The runner's snow on (a snowy city) or off.
    void ActivateSnow(bool activate);
    /// Forward to the effects object.
    void SetHelmetSpeedupActive(bool enable);
    void SetEndLessSpeedupActive(bool enable);
    /// The guard caught the runner: fades the catch clip in after `catchUpTime`.
    void OnCatchPlayer(const std::string& currentCharacterCaught, float catchUpTime,
                       float waitTimeBeforeScreen);

    void OnSwitchToRunning();
    void OnSwitchToHelmet(engine::GameObject* newHelmet);
    void OnSwitchToFlypack(bool isHeadStart);
    void FlypackOnStop();
    void SpringJumpOnStart();
    void SpringJumpOnHangtime();
    void SpringJumpOnStop();
    void OnSwitchToOutController();
    void OutControllerOnStop(bool start);
    void OnSwitchToElephant();
    void OnElephantSwitchToRunning();
    void OnElephantSwitchToRunningByHelmet(engine::GameObject* helmetObject);
    void OnEndLessSpeedupStart();
    void OnEndLessSpeedupEnd();

    void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) override;
    void OnJump() override;
    void OnHangtime() override;
    void OnLanding(engine::Transform* characterTransform) override;
    void OnLandingCar();
    void PlayRollAnimation() override;
    void OnRun() override;
    void OnBackRun();
    void OnIntroRun() override;
    void OnRevive();
    void OnStageMenuSequence();
    void OnHaloStart(engine::GameObject* collier) override;
    void OnHaloEnd() override;
    void OnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit horizontalHit,
                   BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);
    void OnHitByTrain();

private:
    using Names = Animations::Names;
    /// The names of every clip set, registered once at initialisation so that a switch only copies
    /// names (no clip is added during a run).
    struct RowNames {
        Names run, backRun, landing, landingCar, jump, hangtime, roll, dodgeLeft, dodgeRight;
        Names jetRun, jetDodgeLeft, jetDodgeRight, elephantRun, speedRun, speedRunHelmet, speedDodgeLeft,
            speedDodgeRight, pogoRun, pogoHangtime, pogoDodgeLeft, pogoDodgeRight;
    };
    void DefaultRows();
    void Subscribe(bool on);
    void StarsOn();
    void MixedStumble(const Names& row);
    bool HelmetActive() const;
    void Mirror(const std::string& name, float fade, bool queued);
    void OnIsInGame(const bool& inGame);
    void OnTutorialMoveBackToCheckPoint(float duration);
    void OnTutorialStartFromCheckPoint();
    void OnFallIntoWater();
    void OnHitByFireHydant();
    void OnSpeedUpStart();
    void OnSpeedUpEnd();
    void OnSprintStart();
    void OnSprintEnd();
    void OnHeadstartInput();
    void OnEndStumble();
    engine::Routine CatchRoutine(float delay);
    engine::Routine ThrowBack(engine::Vector3 start, engine::Vector3 camera);
    RowNames rows_;
    bool subscribedAll_ = false;
};
