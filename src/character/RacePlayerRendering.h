#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/BasePlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class AnimationClip;
class CharacterController;
class GameObject;
class Transform;
}  // namespace engine

class CharacterModel;
class CharacterRenderingEffects;
class Game;
class RacePlayer;

/// Turns a runner's movement events into animation of its model: the table of clip names each event
/// draws from, the clips registered on the model's animation component, and the roll timing (a roll
/// lasts as long as its clip). The base of the player's animation driver and the renderer of a ghost.
class RacePlayerRendering : public engine::Behaviour {
public:
    using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;

    /// The authored clips of each runner event.
    struct AnimationClipLists {
        ClipList run, backRun, jump, hangtime, landing, landingCar, dodgeLeft, dodgeRight, roll, hitMid,
            hitUpper, hitLower, hitMoving, fallWater, fireHydrant, stumble, stumbleMix, stumbleLeftSide,
            stumbleRightSide, stumbleLeftCorner, stumbleRightCorner, elephant;

        /// The lists filled from a clip table: each list takes the table's clips of its default names.
        static AnimationClipLists FromClipTable(std::string_view set);
    };

    /// The live table of clip names per runner event; each value draws one name at random.
    struct Animations {
        using Names = std::vector<std::string>;
        Names RUN{"run"};
        Names BACKRUN{"run_Rotation"};
        Names LAND{"landing"};
        Names LANDCAR{"landing"};
        Names JUMP{"jump", "jump2", "jump_salto"};
        Names HANGTIME{"hangtime"};
        Names DOUBLEHANGTIME{"hangtime"};
        Names ROLL{"roll"};
        Names DODGE_LEFT{"dodgeLeft"};
        Names DODGE_RIGHT{"dodgeRight"};
        Names HIT_MID{"hitMid"};
        Names HIT_UPPER{"hitUpper"};
        Names HIT_LOWER{"hitLower"};
        Names HIT_MOVING{"hitMoving"};
        Names FALLWATER{"intoWater"};
        Names FIREHYDRANT{};
        Names STUMBLE_MIX{"stumble"};
        Names STUMBLE_LEFT_SIDE{"stumbleLeftSide"};
        Names STUMBLE_RIGHT_SIDE{"stumbleRightSide"};
        Names STUMBLE_LEFT_CORNER{"stumbleLeftCorner"};
        Names STUMBLE_RIGHT_CORNER{"stumbleRightCorner"};
        Names GRIND{"run"};
        Names GET_ON_BOARD{"run"};
        Names GET_ON_ELEPHANT{"run"};
        Names STUMBLE{"stumble"};
        std::string DEFAULT_HELMET_ANIMATION;

        /// A uniformly random element; the empty text for an empty array. Returned by reference: the
        /// names are played every few frames and must not be copied each time.
        static const std::string& GetRandomAnimationName(const Names& names);
        /// One matched pair of hover jump and hangtime names.
        static std::pair<std::string, std::string> GetRandomHoverJumps(const Names& helmetJump,
                                                                       const Names& helmetHangtime);
        const std::string& Run() const { return GetRandomAnimationName(RUN); }
        const std::string& BackRun() const { return GetRandomAnimationName(BACKRUN); }
        const std::string& Land() const { return GetRandomAnimationName(LAND); }
        const std::string& LandCar() const { return GetRandomAnimationName(LANDCAR); }
        const std::string& Jump() const { return GetRandomAnimationName(JUMP); }
        const std::string& Hangtime() const { return GetRandomAnimationName(HANGTIME); }
        const std::string& Roll() const { return GetRandomAnimationName(ROLL); }
        const std::string& DodgeLeft() const { return GetRandomAnimationName(DODGE_LEFT); }
        const std::string& DodgeRight() const { return GetRandomAnimationName(DODGE_RIGHT); }
        const std::string& HitMid() const { return GetRandomAnimationName(HIT_MID); }
        const std::string& HitUpper() const { return GetRandomAnimationName(HIT_UPPER); }
        const std::string& HitLower() const { return GetRandomAnimationName(HIT_LOWER); }
        const std::string& HitMoving() const { return GetRandomAnimationName(HIT_MOVING); }
        const std::string& FallWater() const { return GetRandomAnimationName(FALLWATER); }
        const std::string& FireHydrant() const { return GetRandomAnimationName(FIREHYDRANT); }
        const std::string& StumbleMix() const { return GetRandomAnimationName(STUMBLE_MIX); }
        const std::string& StumbleLeftSide() const { return GetRandomAnimationName(STUMBLE_LEFT_SIDE); }
        const std::string& StumbleRightSide() const { return GetRandomAnimationName(STUMBLE_RIGHT_SIDE); }
        const std::string& StumbleLeftCorner() const { return GetRandomAnimationName(STUMBLE_LEFT_CORNER); }
        const std::string& StumbleRightCorner() const { return GetRandomAnimationName(STUMBLE_RIGHT_CORNER); }
        const std::string& Grind() const { return GetRandomAnimationName(GRIND); }
        const std::string& GetOnHelm() const { return GetRandomAnimationName(GET_ON_BOARD); }
        const std::string& GetOnElephant() const { return GetRandomAnimationName(GET_ON_ELEPHANT); }
        const std::string& Stumble() const { return GetRandomAnimationName(STUMBLE); }
        std::pair<std::string, std::string> HelmetJump() const { return GetRandomHoverJumps(JUMP, HANGTIME); }
    };

    /// The authored clips.
    AnimationClipLists defaultAnimations;
    /// The clip table the authored clips come from when the lists are empty.
    std::string clipSet = "Runner";
    /// The live name table.
    Animations animations;
    /// The model template.
    engine::GameObject* characterModelPrefab = nullptr;
    /// The model's animation component.
    engine::Animation* characterAnimation = nullptr;
    /// The stars' animation, may be absent.
    engine::Animation* stumbleAnim = nullptr;
    engine::CharacterController* characterController = nullptr;
    CharacterModel* characterModel = nullptr;
    BasePlayer* player = nullptr;
    Game* game = nullptr;
    bool isRolling = false;
    /// Engine time at which the roll clip ends.
    float rollEndTime = 0.0f;
    std::string rollAnimation;
    std::string jumpAnimation;
    /// The clips already added to the model's animation component.
    ClipList addedAnimClipsNames;
    /// The effects template and the effects of a ghost.
    engine::GameObject* characterRenderingEffectsPrefab = nullptr;
    CharacterRenderingEffects* raceRenderingEffects = nullptr;
    /// The ghost racer this renderer draws, or null for the player.
    RacePlayer* racePlayer = nullptr;

    /// Fills the name table from the authored clips.
    virtual void InitializeAnimations();
    /// Makes the model, the name table and the event subscriptions.
    virtual void Initialize();
    virtual void OnHaloStart(engine::GameObject* collier);
    virtual void OnHaloEnd();
    virtual void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
    virtual void OnHangtime();
    virtual void OnJump();
    virtual void OnLanding(engine::Transform* characterTransform);
    /// Starts a roll clip and its watch; a roll while rolling restarts the clip.
    virtual void PlayRollAnimation();
    virtual void OnRun();
    virtual void OnIntroRun();

    /// Instantiates the model under this object.
    void InitializeCharacterModel();
    /// The clips' names; adds the ones not yet added to the model's animation component.
    std::vector<std::string> InitializeClips(const ClipList& clips);
    /// Makes the effects object once.
    void InitializeCharacterRenderingEffects();
    void OnRoll();
    void OnChangeIsGrounded(const bool& isGrounded);
    /// A ghost's speed-up and sprint effects.
    void OnRacePlaySpeedUpStart();
    void OnRacePlaySpeedUpEnd();
    void OnRacePlaySprintStart();
    void OnRacePlaySprintUpEnd();
    /// Ends the roll animation and the runner's roll.
    void EndRollAnim();

    /// Unsubscribes and destroys the effects object.
    /// Makes room at load for the routine that watches a roll (the first roll comes mid-run).
    void Awake() override;
    void OnDestroy() override;

protected:
    /// Watches the roll clip and ends the roll with it.
    void StartRollWatch();

private:
    engine::Routine RollWatch();
    bool subscribed_ = false;
};
