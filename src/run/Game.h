#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Variable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"
#include "shop/Helmets.h"
#include "ui/widgets/SwipeDir.h"

namespace engine {
class AnimationClip;
class AnimationCurve;
class CharacterController;
class Transform;
}  // namespace engine

class BaseGameManager;
class BoundJump;
class CarSpawner;
class Character;
class CharacterSpecialsInfo;
class CharacterAttachmentCollection;
class CharacterCamera;
class CharacterRendering;
class CharacterState;
class EndlessManager;
class Flypack;
class GameStats;
class OutController;
class RaceManager;
class Running;
class SpeedUp;
class SpringJump;
class Swing;
class ThiefMove;
class TrackController;
class TraversingCity;

/// One touch gesture, from the finger going down to its latest sample.
struct Swipe {
    /// Screen position in pixels where the touch began (z = 0).
    engine::Vector3 start;
    /// Screen position of the latest sample (z = 0).
    engine::Vector3 end;
    /// Game time of the first sample.
    float startTime = 0.0f;
    /// Game time of the latest sample.
    float endTime = 0.0f;
};

/// The run controller: owns the runner's states, the game managers and the run statistics, steps the
/// current state's routine itself once a frame and turns touches into swipes, taps and double taps.
///
/// Frame order: the controller runs before every other behaviour (kExecutionOrder), so the speed it
/// advances and the state step it runs are this frame's when the ghost runners and the runner's own
/// components read them in their Update; ghosts therefore lag the player by no frame.
class Game : public engine::Behaviour {
public:
    /// Runs ahead of the runners (see the class comment).
    static constexpr int kExecutionOrder = -100;

    /// Tuning of gestures.
    struct SwipeInfo {
        /// The shortest gesture, in world units at depth 2 before the UI camera, that is a swipe.
        float distanceMin = 0.1f;
        /// The longest time in seconds between two taps that makes a double tap.
        float doubleTapDuration = 0.3f;
    };

    /// The most jigsaw pieces that may be picked in one run.
    int pickBlockNumSingleRun = 3;
    /// The runner's distance before which no jigsaw piece is placed.
    float distanceFirstBlock = 4000.0f;
    /// Track units per displayed meter.
    float distancePerMeter = 8.0f;
    /// Gesture tuning.
    SwipeInfo swipe;
    /// The thief chaser (set in the scene; may be absent).
    ThiefMove* thief = nullptr;
    /// The manager of the current mode.
    BaseGameManager* gameManager = nullptr;
    /// The endless manager.
    EndlessManager* endlessManager = nullptr;
    /// The race manager.
    RaceManager* raceManager = nullptr;
    /// The power-up attachments.
    std::unique_ptr<CharacterAttachmentCollection> attachment;
    /// The player's runner.
    Character* character = nullptr;
    /// The track generator.
    TrackController* trackController = nullptr;
    /// The running state.
    Running* running = nullptr;
    /// The scripted-movement state (city openings and authored sequences).
    OutController* outController = nullptr;
    /// The tutorial's freeze.
    bool tutorialPause = false;
    /// The one direction that releases the tutorial's freeze.
    SwipeDir tutorialEnableDir = SwipeDir::None;
    /// Fired with the new flag when the run is paused or resumed.
    engine::Event<bool> OnPauseChange;
    /// Fired when the top-menu sequence starts.
    engine::Event<> OnStageMenuSequence;
    /// The city's car spawners: those of the loaded scenes, and each one that wakes later.
    std::vector<engine::Ref<CarSpawner>> carSpawners;
    /// Adds a spawner that woke; it starts at once while the top menu's traffic runs.
    void AddCarSpawner(CarSpawner* spawner);
    /// Fired when a run's intro starts.
    engine::Event<> OnIntroRun;
    /// Whether a run is on.
    Variable<bool> IsInGame{false};
    /// Whether the top menu is on.
    Variable<bool> IsInTopMenu{false};
    /// Set when creation has finished.
    bool awakeDone = false;
    /// The runner's camera and animation driver.
    CharacterCamera* characterCamera = nullptr;
    CharacterRendering* characterRendering = nullptr;
    /// The current state, or null.
    CharacterState* characterState = nullptr;
    /// The gesture in progress.
    std::optional<Swipe> currentSwipe;
    /// The current routine, stepped once a frame by the controller.
    engine::Routine currentThread;
    /// The jetpack state.
    Flypack* flypack = nullptr;
    /// The city-traversal, speed-up, spring-jump, bounce-jump and swing states.
    TraversingCity* traversingCity = nullptr;
    SpeedUp* speedUp = nullptr;
    SpringJump* springJump = nullptr;
    BoundJump* boundJump = nullptr;
    Swing* swing = nullptr;
    /// Fired when a run starts and again when its intro ends.
    static inline engine::Event<> OnGameStarted;
    /// The run statistics.
    GameStats* stats = nullptr;
    /// True while a tap may attack the thief.
    bool canAttackThief = false;
    /// The one-run helmet trial and the helmet it replaced (kept in the settings store as well, so
    /// that a trial left on by an ended process is undone at the next start).
    bool IsTestHelm = false;
    int preHelmet = 0;
    /// The current helmet's bonus kind and ratio (scene values; nothing writes them).
    Helmets::HelemAdditionType helemAdditionType = Helmets::HelemAdditionType::None;
    float currentAdditionRatio = 0.0f;
    /// A race sprint was bought and not used yet.
    bool buyRaceSprint = false;
    /// Set by a UI button in the same touch, so the tap is not also a double tap.
    bool wasButtonClicked = false;
    /// Game time of the last tap.
    float lastTapTime = 0.5f;
    /// The save-me offer's alternation between a trial and a video.
    static inline int intervalAdd = 0;
    static inline bool alreadyWatchTryRole = false;
    static inline bool alreadyWatchVideo = false;
    static inline int TryOrVideo_3 = 0;
    /// Set by a side hit; read by the thief and guard displays.
    bool showBossCaught = false;
    /// Set by the ad strategy and the loading popup: the ad's end closes the loading popup.
    bool closePopupOnAdEvent = false;
    /// The name of the last interstitial asked for, sent as an analytics event when it shows.
    std::string lastShowAd;
    /// Flags handed between the menus.
    bool unlockCategoryByMission = false;
    bool sideMissionChangeRoom = false;
    /// Campaign ids and the popups that show them.
    std::map<std::string, std::string> campaignInfoPair;
    /// Whether a valid time-limited character sale was read from the remote configuration.
    bool canGetRemoteConfigCharacterSales = false;
    /// That sale, or null.
    std::shared_ptr<CharacterSpecialsInfo> characterSpecialsInfo;

    Game();
    ~Game() override;

    /// The run controller in the loaded scenes, or null when there is none.
    static Game* Instance();
    /// The runner's character controller, found once by type and kept.
    static engine::CharacterController* Charactercontroller();
    /// Creation: registers the instance, checks the profile, takes the states, managers and statistics.
    void Awake() override;
    /// Before the first frame: starts the game-intro routine.
    void Start() override;
    /// The frame loop.
    void Update() override;
    /// Listens to the SDK's ad and payment events.
    void OnEnable() override;
    /// Stops listening to the SDK.
    void OnDisable() override;
    /// Forgets the registered instance.
    void OnDestroy() override;
    /// On resuming, the time away counts toward the room build timers.
    void OnApplicationPause(bool paused) override;

    /// Makes `state` current with a fresh routine from its Begin (no routine when `state` is null).
    void ChangeState(CharacterState* state);
    /// Sets the state and the routine without calling Begin.
    void ChangeState(CharacterState* state, engine::Routine routine);
    /// The endless manager when true, else the race manager.
    void SetGameManager(bool isInEndless);
    /// Starts a run.
    void StartNewRun(bool endless);
    /// Ends the intro of the run.
    void GameStart();
    /// Clears the state and goes to the top menu.
    void StartTopMenu();
    /// The top-menu routine.
    engine::Routine TopMenu();
    /// The intro routine of a run.
    engine::Routine Intro();
    /// The top menu's stage: the street's cars and lights on, the runner's routines stopped, its blob
    /// shadow shown, the camera in its top-menu place, `OnStageMenuSequence` fired.
    void StageMenuSequence();
    /// The touch handling of one frame.
    void HandleControls();
    /// The direction of a gesture, or None when it is too short or there is no UI camera.
    SwipeDir AnalyzeSwipe(const Swipe& s) const;
    /// A tap; returns whether it was a double tap.
    bool HandleTap();
    /// Freezes for the tutorial until a swipe in `dir`.
    void TutorialPause(SwipeDir dir);
    /// Whether the running state may act on a swipe in `dir`.
    bool EnableHandle(SwipeDir dir) const;
    /// The track generator's tutorial flag.
    bool IsRunningOnTutorialTrack() const;
    /// Lays track ahead of the runner (in a race, ahead of the foremost racer, ghosts included).
    void LayTrackChunks();
    /// The runner's distance in whole meters into the statistics.
    void UpdateMeters();
    /// The current manager's duration in whole seconds; 0 without a manager.
    int GetRunDuration() const;
    /// Seconds since the last handled input.
    float SinceLastControllerTime() const;

    /// The speed views of the runner.
    float CurrentSpeed() const;
    void SetCurrentSpeed(float value);
    float CurrentLevelSpeed() const;
    float NormalizedGameSpeed() const;
    float NormalizedGameLevelSpeed() const;

    /// State and mode views.
    bool IsInRunningMode() const;
    bool IsInFlypackMode() const;
    bool IsInSpringJumpMode() const;
    bool IsInBoundJumpMode() const;
    bool IsInEndlessGame() const;
    bool IsInRaceGame() const;
    bool IsDead() const;
    /// The endless manager's last critical hit as a number; 4 (none) in a race.
    int HitType() const;
    /// Whether slide-in power-up offers may appear (always false in a race).
    bool isReadyForSlideinPowerups() const;
    /// Passed to the endless manager; ignored in a race.
    void SetIsReadyForSlideinPowerups(bool value);
    bool isPaused() const { return _paused; }
    bool isGamePaused() const { return _gamePaused; }
    bool IsIntroEnd() const { return _isIntroEnd; }
    Character* GetCharacter() const { return character; }
    CharacterState* GetCharacterState() const { return characterState; }
    CharacterAttachmentCollection* Attachment() const { return attachment.get(); }
    bool CanGetRemoteConfigCharacterSales() const { return canGetRemoteConfigCharacterSales; }
    const std::shared_ptr<CharacterSpecialsInfo>& GetCharacterSpecialsInfo() const {
        return characterSpecialsInfo;
    }

    /// Freezes the whole controller (and mutes the listener) while `active`.
    void Pause(bool active);
    /// Pauses or resumes the run: the engine's time scale 0 or 1, announced to listeners.
    void TriggerPause(bool pauseGame);
    /// The payment result of a fixed bill: coins and keys granted, ads removed, the save-me purchase
    /// answered; other bills belong to the shop component that started them.
    void PayResult(int result, int billId);
    /// The SDK's ad event: the end of an ad closes the loading popup; a shown interstitial is reported.
    void OnFreeReward(int event, int id, const std::string& tag, int adType);
    /// Nothing: the power-up states call it when they end.
    void ResetEnemy() {}

    /// Starts the jetpack as a plain pickup (no head start, power-up kind jetpack).
    void StartFlypack();
    /// Starts the spring jump; `willShowPickup` decides whether its chest shows at the end.
    void StartSpringJump(bool willShowPickup);
    /// A bounce pad: the bounce jump from the runner's own x (the pad's x is not used).
    void PickupBound(float jumpHeight, float jumpDistance, float totalDistance,
                     const engine::Vector3& startPosition);
    /// Gives the bounce-jump state its arc and starts it.
    void StartBoundJump(float jumpHeight, float jumpDistance, float totalDistance,
                        const engine::Vector3& position);
    /// Gives the swing state its rope and starts it.
    void StartSwing(float g_SwingHeight, float g_SwingDistance, const engine::AnimationCurve* g_curve,
                    std::shared_ptr<engine::AnimationClip> g_SwingAni, float g_speed,
                    const engine::AnimationCurve* g_speedcurve, engine::Transform* sling);
    /// Starts the speed-up state unless a speed helmet runs; whether it started.
    bool StartSpeedUp();
    /// Changes to the state that carries the runner through a city transition.
    void PickupTransition();
    /// Mounts the elephant; a running helmet pauses first.
    void StartElephantRun();

    /// Whether a character trial is on (the settings store's "isTestChar").
    static bool IsTestChar();
    static void SetIsTestChar(bool value);
    /// Starts a one-run trial of a character and outfit, remembering the owned character selected now.
    void TestCharacter(int characterType, int themeId);
    /// Starts a one-run trial of a helmet, remembering the current one.
    void TestHelmet(int helmType);
    /// Whether a character or a helmet trial is on.
    bool IsInTest() const;
    /// Ends both trials: the remembered character, outfit and helmet come back.
    void ResetTest();

    /// Pushes the popup of a campaign id, when the id is known.
    void PushPopup(const std::string& title);
    /// Queues the popup of a campaign id, when known (not the monster pack once the monster is owned).
    void QueuePopup(const std::string& title);
    /// Whether the campaign pack "22" exists and runs now.
    bool CheckRole() const;

private:
    /// Reads the time-limited character sale "role_sale" of the remote configuration.
    void ReadCharacterSales();
    /// Lets the current state undo its start steps when `next` replaces it before its end.
    void LeaveState(const CharacterState* next);
    engine::Routine GameIntro();
    void StartTopMenuRoutine();

    bool _paused = false;
    bool _gamePaused = false;
    bool _isIntroEnd = false;
    /// Whether the top menu's traffic runs (from the menu's staging to a run's intro).
    bool menuTraffic = false;
    float _lastControllerTime = 0.0f;
};
