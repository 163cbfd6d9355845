#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/BasePlayer.h"
#include "core/util/SmoothDampFloat.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioSource;
class CharacterController;
class Renderer;
class Transform;
}  // namespace engine

class Character;
class CharacterRendering;
class Game;

/// A guard that runs a set distance behind the runner, repeats its jumps and drops when it reaches
/// the spot where the runner made them, dodges with its lane changes, closes in and falls back on
/// request and can catch the runner. The run flow does not drive it: it follows once initialised.
class FollowingGuard : public engine::Behaviour {
public:
    using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;

    /// The authored clips; only the guard's are played.
    struct DefaultAnimations {
        ClipList introGuard, introDog, runGuard, runDog, jumpGuard, jumpDog, dodgeLeftGuard, dodgeLeftDog,
            dodgeRigthGuard, dodgeRightDog, rollGuard, rollDog, catchupGuard;
    };
    /// One catch: the runner's, the guard's and the dog's clips and their timing.
    struct CatchAnimationSet {
        std::shared_ptr<engine::AnimationClip> avatar;
        std::shared_ptr<engine::AnimationClip> guard;
        std::shared_ptr<engine::AnimationClip> dog;
        /// In frames at 25 a second.
        float catchAvatarAnimationPlayOffset = 0.0f;
        float waitTimeBeforeScreen = 0.0f;
    };
    /// Told of a catch: the runner's catch clip, the catch-up time and the wait before the screen.
    using OnCatchPlayerDelegate = std::function<void(const std::string& currentChartacterCatch,
                                                     float catchUpTime, float waitTimeBeforeScreen)>;

    DefaultAnimations defaultAnimations;
    float distanceToCharacterMin = 10.0f;
    float distanceToCharacterMax = 50.0f;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    float lastGroundedSmoothTime = 0.3f;
    float xSmoothTime = 0.1f;
    float gravity = 200.0f;
    bool isShowing = false;
    engine::Animation* guardAnimation = nullptr;
    std::vector<CatchAnimationSet> caughtLeft;
    int debugCatchAnimationToPlay = -1;
    std::vector<engine::Transform*> enemies;
    OnCatchPlayerDelegate OnCatchPlayer;
    float guardProximityLoopVolume = 0.9f;
    engine::AudioSource* audioSource = nullptr;
    bool caught = false;
    Character* character = nullptr;
    engine::CharacterController* characterController = nullptr;
    CharacterRendering* characterRendering = nullptr;
    engine::Transform* characterTransform = nullptr;
    bool closeToCharacter = false;
    float distanceToCharacter = 0.0f;
    std::vector<engine::Vector3> enemiesStartPos;
    std::vector<engine::Renderer*> enemyRenderers;
    Game* game = nullptr;
    /// The loop was paused by a game pause (clear at creation: no pause has happened yet).
    bool isPaused = false;
    float lastGroundedSmooth = 0.0f;
    float lastGroundedVelocity = 0.0f;
    float verticalSpeed = 0.0f;
    SmoothDampFloat x{0.0f, 0.1f};
    float y = 0.0f;

    /// The guard in the loaded scenes, or null.
    static FollowingGuard* Instance();
    void Awake() override;
    void OnDestroy() override;
    /// Takes the runner, the clips and the pause event; the guard follows from here on.
    void Initialize();
    /// Takes up the runner's place and listens to its moves (once initialised).
    void OnEnable() override;
    void OnDisable() override;
    /// The follow, after every object has moved.
    void LateUpdate() override;

    void Restart(bool closeToCharacter);
    void ResetModelRootPosition();
    void ShowEnemies(bool vis);
    void PlayIntro();
    void MuteProximityLoop();
    void HandleOnPauseChange(bool pause);
    /// A random guard clip name and an empty dog name (the dog's clips are not played).
    std::pair<std::string, std::string> ReturnRandomAnimations(const ClipList& guardAnimations,
                                                               const ClipList& dogAnimations) const;

    void OnJump();
    engine::Routine Jump(float delay);
    void OnRollNoAnimation();
    void OnRoll();
    void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);

    void CatchUp();
    void CatchUp(float duration);
    void ResetCatchUp();
    engine::Routine ResetCatchUp(float duration);
    void CatchPlayer(const engine::Vector3& pos);
    void HitByTrainSequence();
    void FallIntoWater();

private:
    float Delay() const;
    void InitializeClips(const ClipList& clips);
    /// A random clip of `clips`: cross-faded over `fade`, or played at once for a negative fade.
    void Play(const ClipList& clips, float fade, bool restart);
    void QueueRun(float fade);
    void Subscribe(bool on);
    engine::Routine RollDrop(float delay);
    engine::Routine CatchUpTween(float duration);
    engine::Routine MoveFiguresToRunner(float duration);
    engine::Routine TrainSequence();
    engine::Routine WaterSequence();
    bool initialized_ = false;
};
