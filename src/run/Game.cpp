/*
 * Runs the game from frame to frame: it moves between the top menu and a run, turns touches into
 * swipes and taps, and applies the results of ads and payments. Awake gathers the scene's parts,
 * Start opens the menu, and StartNewRun chooses the endless or race manager and replaces the
 * menu's routine with the intro. One runner state and one routine, currentThread, are current at a
 * time; Update steps that routine, and ChangeState swaps both after the old state has undone its
 * work. Two pauses exist side by side: Pause halts Update itself, while TriggerPause stops time
 * and tells its listeners.
 */
#include "run/Game.h"

#include <algorithm>
#include <cmath>

#include "character/BoundJump.h"
#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/CharacterRendering.h"
#include "character/CharacterState.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/OutController.h"
#include "character/Running.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "character/Swing.h"
#include "character/TraversingCity.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "core/store/PlayerPrefsDict.h"
#include "core/text/Localization.h"
#include "core/util/Utility.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "meta/FreeRewardManager.h"
#include "meta/MarathonSpinManager.h"
#include "meta/RewardType.h"
#include "meta/TasksManager.h"
#include "online/OlmoCloud.h"
#include "online/services/ImageManager.h"
#include "platform/DeviceConfig.h"
#include "run/BaseGameManager.h"
#include "run/EndlessManager.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "run/RaceManager.h"
#include "run/RacePlayer.h"
#include "run/Record.h"
#include "run/SaveMeManager.h"
#include "run/Speed.h"
#include "run/ThiefMove.h"
#include "sdk/PromotionGameInfoManager.h"
#include "sdk/VellSdk.h"
#include "sdk/VellSdkListener.h"
#include "sdk/VideoLoadingPopup.h"
#include "shop/CharacterSpecialsInfo.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/InAppData.h"
#include "track/CarSpawner.h"
#include "track/TrackController.h"
#include "track/TrafficSystem.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/widgets/UICursorManager.h"

using namespace engine;

namespace {

// Filled by Awake or the first Instance call; OnDestroy clears it only for the game it refers to,
// so a second one going away does not unregister the first.
Ref<Game> registered;

Vector3 ScreenPoint(const Vector2& p) {
    return Vector3(p.x, p.y, 0.0f);
}

}  // namespace

Game::Game() = default;

// Defined here and not in the header because destroying a unique_ptr member needs its complete
// type, which this file includes.
Game::~Game() = default;

Game* Game::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Game>(true);
    return registered.Get();
}

// Prefers the controller of the runner; the scene search is the fallback for when there is no
// runner or it has no controller yet. The result is kept while the reference stays valid.
CharacterController* Game::Charactercontroller() {
    static Ref<CharacterController> found;
    if (!found) {
        Character* runner = Character::Instance();
        found = runner != nullptr ? runner->characterController : nullptr;
        if (!found) found = Object::FindObjectOfType<CharacterController>(true);
    }
    return found.Get();
}

void Game::Awake() {
    if (!registered) registered = this;
    // Moving trains listen from their activation, in the middle of a run: room for a track's worth.
    OnPauseChange.Reserve(64);
    ReadCharacterSales();
    GameDataInfo& profile = GameDataInfo::Instance();
    // A stored character number above 56 falls back to 0 before the runner is initialised below;
    // 56 itself is kept.
    if (profile.currentCharacter() > 56) profile.SetCurrentCharacter(0);
    profile.isScreenChange = false;
    unlockCategoryByMission = false;
    sideMissionChangeRoom = false;
    character = Character::Instance();
    if (character != nullptr) character->Initialize();
    characterRendering = CharacterRendering::Instance();
    if (thief == nullptr) thief = ThiefMove::instance();
    trackController = TrackController::Instance();
    characterCamera = CharacterCamera::Instance();
    running = Running::Instance();
    outController = OutController::Instance();
    flypack = Flypack::Instance();
    springJump = SpringJump::Instance();
    boundJump = BoundJump::Instance();
    speedUp = SpeedUp::Instance();
    swing = Swing::Instance();
    traversingCity = TraversingCity::Instance();
    attachment = std::make_unique<CharacterAttachmentCollection>();
    endlessManager = EndlessManager::Instance();
    raceManager = RaceManager::Instance();
    stats = &GameStats::Instance();
    // The menu needs a manager too, for its TopMenu routine, so the endless one is set until
    // StartNewRun chooses.
    gameManager = endlessManager;
    ImageManager::Instance().Load();
    CollectUpgradeManager::Instance().RequestCampaignInfo();
    campaignInfoPair["11"] = "SuperPackagePopup";
    campaignInfoPair["22"] = "PurchasedRolePopup";
    PromotionGameInfoManager::Instance().RequestPromotionGameInfo();
    // Set last, once the references and managers above have been assigned.
    awakeDone = true;
}

void Game::ReadCharacterSales() {
    // Cleared first and set again on the last line, so each early return leaves the sale off. The
    // info object may then be half filled, which makes this flag the thing to check.
    canGetRemoteConfigCharacterSales = false;
    const std::optional<VellSdk::CharacterSalesInfo> sale =
        VellSdk::Instance().getCharacterSpecialsConfigJson("role_sale");
    if (!sale) return;
    characterSpecialsInfo = std::make_shared<CharacterSpecialsInfo>();
    if (!TryParseEnum(sale->characterType, characterSpecialsInfo->characterType)) {
        Debug::LogError("GetRemoteConfig 'role_sale' -- Parse 'role' Error, Please Check this config!");
        return;
    }
    if (!TryParseEnum(sale->unlockType, characterSpecialsInfo->unlockType)) {
        Debug::LogError("GetRemoteConfig 'role_sale' -- Parse 'type' Error, Please Check this config!");
        return;
    }
    characterSpecialsInfo->price = sale->price;
    characterSpecialsInfo->discount = sale->discount;
    characterSpecialsInfo->videocount = sale->videocount;
    characterSpecialsInfo->start_date = sale->start_date;
    characterSpecialsInfo->end_date = sale->end_date;
    // The end date serves as the identity of the offer. A sale with a new end date resets the
    // count of watched videos, and the same sale at the next start keeps it.
    const std::string endText = sale->end_date.ToString();
    if (PlayerPrefs::GetString("CharacterSpecialsPackLastEndTime") != endText) {
        PlayerPrefs::SetInt("CharSpecialsPopupVideoWatchTimes", 0);
        PlayerPrefs::SetString("CharacterSpecialsPackLastEndTime", endText);
    }
    canGetRemoteConfigCharacterSales = true;
}

void Game::OnEnable() {
    // Removing by owner before adding keeps a second enable from handling an ad or a payment
    // twice. The lambdas capture this, so OnDisable has to take them off again.
    VellSdkListener::OnAdEvent.Remove(this);
    VellSdkListener::OnAdEvent.Add(
        this, [this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
            OnFreeReward(static_cast<int>(type), id, tag, adType);
        });
    VellSdkListener::OnPaymentEvent.Remove(this);
    VellSdkListener::OnPaymentEvent.Add(this, [this](VellSdk::PaymentResult result, int billId) {
        PayResult(static_cast<int>(result), billId);
    });
}

void Game::OnDisable() {
    VellSdkListener::OnAdEvent.Remove(this);
    VellSdkListener::OnPaymentEvent.Remove(this);
}

void Game::Start() {
    StartRoutine(GameIntro());
    // A trial left on by a process that ended during its run ends here.
    if (IsInTest() || PlayerPrefs::GetInt("isTestHelm", 0) == 1) ResetTest();
}

void Game::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void Game::OnApplicationPause(bool paused) {
    // Acts on the return to the app, not on leaving it. After 60 seconds away each of the three
    // timers is 60 higher.
    if (paused || gameManager == nullptr) return;
    // One reading of the time away, added to each timer.
    const float away = gameManager->GetFlagDuration();
    for (const char* key : {"LivingRoomBuildTime", "BedRoomBuildTime", "LivingRoomStep2Time"})
        PlayerPrefsDict::SetFloat(key, PlayerPrefsDict::GetFloat(key, 0.0f) + away);
}

Routine Game::GameIntro() {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ShowMainMenu();
    StartTopMenuRoutine();
    characterState = nullptr;
    co_await NextFrame();
}

void Game::Update() {
    // Stops everything below, the current routine included, so a run under Pause resumes exactly
    // where it stood.
    if (_paused) return;
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Home)) VellSdk::Instance().OnExit();
    HandleControls();
    if (character != nullptr && character->speed != nullptr) character->speed->OnUpdate();
    if (currentThread) currentThread.Step();
    // Without a state the attachments are not updated here, which is why TopMenu and Intro call
    // Update on them themselves after stopping them.
    if (characterState != nullptr && attachment) attachment->Update();
    GameStats::Instance().UpdatePowerupTimes(Time::deltaTime());
}

void Game::LeaveState(const CharacterState* next) {
    // The state left undoes its start steps before the next one takes its own.
    if (characterState != nullptr && characterState != next) characterState->Leave();
}

void Game::ChangeState(CharacterState* state) {
    LeaveState(state);
    characterState = state;
    // With a null state the routine already running stays in place; callers that want it gone
    // assign currentThread themselves.
    if (state != nullptr) currentThread = state->Begin();
}

// For a caller that brings its own routine: the state becomes current, but its Begin is not
// called.
void Game::ChangeState(CharacterState* state, Routine routine) {
    LeaveState(state);
    characterState = state;
    currentThread = std::move(routine);
}

void Game::SetGameManager(bool isInEndless) {
    // The two managers are different pointer types, so one branch is cast to the base to give the
    // conditional a common type.
    gameManager = isInEndless ? static_cast<BaseGameManager*>(endlessManager) : raceManager;
}

// The order matters: the manager is chosen before its StartNewGame, and the old state is left
// before the intro takes over the routine.
void Game::StartNewRun(bool endless) {
    if (thief == nullptr) thief = ThiefMove::instance();
    if (thief != nullptr) thief->ResetThiefMove();
    GameStats& s = GameStats::Instance();
    s.RenewBlocks();
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.isScreenChange = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    IsInTopMenu.SetValue(false);
    profile.StartNewRun();
    if (endless) {
        // These belong to the endless run, so a race leaves the video flags and the interval count
        // as they were.
        alreadyWatchVideo = false;
        alreadyWatchTryRole = false;
        --intervalAdd;
    }
    SetGameManager(endless);
    if (swing != nullptr) swing->PrepareRopeClips();
    if (InitAssets* assets = InitAssets::Instance()) assets->ApplyFogShaderGlobals(1.0f);
    if (gameManager != nullptr) gameManager->StartNewGame();
    IsInGame.SetValue(true);
    // Lets the last run's state undo its steps before the pointer is cleared; after that nothing
    // would know which state to leave.
    LeaveState(nullptr);
    characterState = nullptr;
    currentThread = Intro();
    // GameStart fires the same event again once the intro has ended, so a listener has to cope
    // with more than one call in a run.
    OnGameStarted.Invoke();
    MarathonSpinManager& marathon = MarathonSpinManager::Instance();
    marathon._isFreshMarathonPiece40 = false;
    marathon._isFreshMarathonPiece90 = false;
    marathon._isFreshMarathonPiece150 = false;
    // The marathon's distances and counts start over with the run, whether or not the event is
    // open; the display is refreshed with the zero count only if it is open.
    marathon.marathonNextFreshDistance = 4000.0f;
    marathon.marathonNextFreshDistanceLoop = 0.0f;
    marathon.marathonCurrentFreshCollectCount = 0;
    marathon.marathonTotalCollectCount = 0;
    if (marathon.IsOpen() && IngameScreen::instance != nullptr)
        IngameScreen::instance->SetMarathonTokenCount(marathon.marathonTotalCollectCount);
}

void Game::GameStart() {
    _isIntroEnd = true;
    UIScreenController::isGetBtnPressed = false;
    OnGameStarted.Invoke();
}

void Game::StartTopMenu() {
    LeaveState(nullptr);
    characterState = nullptr;
    StartTopMenuRoutine();
}

// Assigning the routine drops the one in progress, so a run's intro does not go on behind the
// menu.
void Game::StartTopMenuRoutine() {
    currentThread = TopMenu();
}

// Brings the scene back from a run: flags first, then power-ups and attachments, then the special
// movement states, and last the menu staging and the manager's own menu routine.
Routine Game::TopMenu() {
    if (Record* record = Record::Instance()) {
        if (record->race_CityInto != nullptr) record->race_CityInto->SetActive(true);
        if (record->race_TribeInto != nullptr) record->race_TribeInto->SetActive(false);
    }
    IsInGame.SetValue(false);
    IsInTopMenu.SetValue(true);
    if (trackController != nullptr) trackController->DeactivateTrackPieces();
    if (Elephant* e = Elephant::Instance()) e->End();
    Helmet::AllowAgain();
    GameStats& s = GameStats::Instance();
    // The power-ups go before their attachments are stopped, and the update that follows is called
    // by hand because Game's Update skips it while no state is set.
    s.ClearPowerups();
    if (attachment) {
        attachment->SetAllToStopImmediately();
        attachment->Update();
    }
    if (InitAssets* assets = InitAssets::Instance()) assets->ApplyFogShaderGlobals(1.0f);
    if (flypack != nullptr) flypack->Reset();
    if (boundJump != nullptr) boundJump->Reset();
    if (springJump != nullptr) springJump->Reset();
    if (outController != nullptr) outController->Reset();
    if (raceManager != nullptr) raceManager->ClearOtherCharacter();
    StageMenuSequence();
    s.SetPAUSEPOWERUPS(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::decorate, 0);
        sound->BackgroundSoundChange(false, false);
    }
    if (gameManager == nullptr) co_return;
    // Steps the manager's routine from inside this one, once a frame until Step reports the end,
    // so currentThread remains the one routine that Update drives.
    Routine managerRoutine = gameManager->TopMenu();
    while (!managerRoutine.Step())
        co_await NextFrame();
    co_await NextFrame();
}

void Game::StageMenuSequence() {
    // The first menu is staged before the city scenes have loaded: those spawners join when they
    // wake (AddCarSpawner), and start then if the menu is still on.
    carSpawners.erase(std::remove_if(carSpawners.begin(), carSpawners.end(),
                                     [](const Ref<CarSpawner>& spawner) { return !spawner; }),
                      carSpawners.end());
    for (CarSpawner* spawner : Object::FindObjectsOfType<CarSpawner>(true))
        AddCarSpawner(spawner);
    for (const Ref<CarSpawner>& spawner : carSpawners)
        spawner->StartSpawn();
    // Set after the loop: coming from a run the flag is still false while spawners are collected,
    // so AddCarSpawner does not start those that the loop starts anyway.
    menuTraffic = true;
    TrafficSystem::Instance()->SetActive();
    if (character != nullptr) {
        // Routines started on the runner during the run would go on moving it in the menu.
        character->StopAllRoutines();
        if (character->characterModel != nullptr) character->characterModel->HideBlobShadow(true);
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (characterCamera != nullptr) characterCamera->SetCameraToTopMenu();
    OnStageMenuSequence.Invoke();
}

void Game::AddCarSpawner(CarSpawner* spawner) {
    if (spawner == nullptr) return;
    // Spawners come both from the menu's search and from their own waking, so the same one can be
    // offered twice; it is listed once and not started again.
    for (const Ref<CarSpawner>& known : carSpawners)
        if (known.Get() == spawner) return;
    carSpawners.emplace_back(spawner);
    if (menuTraffic) spawner->StartSpawn();
}

Routine Game::Intro() {
    _isIntroEnd = false;
    if (attachment) {
        attachment->SetAllStop();
        attachment->Update();
    }
    // Cleared before the spawners end, so one that wakes during the run is listed but not started.
    menuTraffic = false;
    for (const Ref<CarSpawner>& spawner : carSpawners)
        if (CarSpawner* live = spawner.Get()) live->EndSpawn();
    if (TrafficSystem* traffic = Object::FindObjectOfType<TrafficSystem>(true)) traffic->SetDisactive();
    // One reading for both, so the run's duration and the time since the last input count from the
    // same moment.
    const float now = Time::time();
    if (gameManager != nullptr) gameManager->startTime = now;
    _lastControllerTime = now;
    OnIntroRun.Invoke();
    if (gameManager == nullptr) co_return;
    Routine managerIntro = gameManager->Intro();
    while (!managerIntro.Step())
        co_await NextFrame();
}

void Game::HandleControls() {
    // Follows the first finger alone; further touches are ignored.
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    const float now = Time::time();
    if (touch.phase == TouchPhase::Began) {
        currentSwipe.emplace();
        currentSwipe->start = ScreenPoint(touch.position);
        currentSwipe->startTime = now;
    }
    const bool moving = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended ||
                        touch.phase == TouchPhase::Canceled;
    // The swipe is checked while the finger is still moving, so the runner reacts as soon as the
    // distance is enough and not when the finger lifts.
    if (moving && currentSwipe) {
        currentSwipe->endTime = now;
        currentSwipe->end = ScreenPoint(touch.position);
        const SwipeDir dir = AnalyzeSwipe(*currentSwipe);
        if (dir != SwipeDir::None) {
            if (!_paused && characterState != nullptr) {
                characterState->HandleSwipe(dir);
                _lastControllerTime = now;
                // Cleared after HandleSwipe, so EnableHandle still answers yes for the awaited
                // direction while the state handles the swipe.
                if (tutorialPause && dir == tutorialEnableDir) {
                    tutorialPause = false;
                    // Under the pause screen the run stays frozen; resuming restores the time scale.
                    if (!_gamePaused) Time::SetTimeScale(1.0f);
                }
            }
            // One touch gives one swipe: until the next touch begins there is nothing left to
            // analyse, and lifting the finger does not count as a tap.
            currentSwipe.reset();
        }
    }
    // A swipe still open at the end of the touch was too short to have a direction, so it is taken
    // as a tap.
    if (touch.phase == TouchPhase::Ended && currentSwipe) {
        currentSwipe->end = ScreenPoint(touch.position);
        currentSwipe->endTime = now;
        if (AnalyzeSwipe(*currentSwipe) == SwipeDir::None) {
            HandleTap();
            _lastControllerTime = now;
        }
        currentSwipe.reset();
    }
}

SwipeDir Game::AnalyzeSwipe(const Swipe& s) const {
    // Without the camera no length can be measured, and touches then end as taps.
    const Camera* camera = UIScreenController::mainCamera;
    if (camera == nullptr) return SwipeDir::None;
    // Both ends are projected to the same depth in front of the camera, so the minimum distance is
    // in world units and not in pixels. The direction below is taken from the screen points
    // themselves.
    const Vector3 a = camera->ScreenToWorldPoint(Vector3(s.start.x, s.start.y, 2.0f));
    const Vector3 b = camera->ScreenToWorldPoint(Vector3(s.end.x, s.end.y, 2.0f));
    if (Vector3::Distance(a, b) < swipe.distanceMin) return SwipeDir::None;
    const Vector3 d = s.end - s.start;
    // With unit axes each product is one signed component. A drag of (30, -80) gives up -80, down
    // 80, left -30 and right 30, so it is a swipe down.
    const float up = Vector3::Dot(d, Vector3(0.0f, 1.0f, 0.0f));
    const float down = Vector3::Dot(d, Vector3(0.0f, -1.0f, 0.0f));
    const float left = Vector3::Dot(d, Vector3(-1.0f, 0.0f, 0.0f));
    const float right = Vector3::Dot(d, Vector3(1.0f, 0.0f, 0.0f));
    // The largest component wins; on an exact diagonal the earlier of up, down, left, right.
    SwipeDir result = up > 0.0f ? SwipeDir::Up : SwipeDir::None;
    float best = std::max(up, 0.0f);
    if (down > best) {
        result = SwipeDir::Down;
        best = down;
    }
    if (left > best) {
        result = SwipeDir::Left;
        best = left;
    }
    if (right > best) result = SwipeDir::Right;
    return result;
}

bool Game::HandleTap() {
    const float now = Time::time();
    bool doubleTap = false;
    // The window counts from the previous tap. With a window of 0.3 s, taps at 10.0 and 10.2 are a
    // double tap, and a third at 10.4 makes one with the second.
    if (now < lastTapTime + swipe.doubleTapDuration) {
        // The runner gets the double tap only in a running game and when no button took the tap.
        // It still counts as a double tap for the result and for the cursor below.
        if (!_paused && !_gamePaused && characterState != nullptr && !wasButtonClicked)
            characterState->HandleDoubleTap();
        doubleTap = true;
    }
    if (!doubleTap) {
        // A first tap shows the cursor where the finger is, converted to canvas coordinates. It
        // reads touch 0, so there has to be a touch when this is called.
        if (UICursorManager* cursor = UICursorManager::Instance()) {
            const engine::ui::CanvasScaler* scaler = cursor->GetComponentInParent<engine::ui::CanvasScaler>();
            const Vector2 touch = Input::GetTouch(0).position;
            cursor->Get(Utility::ScreenPositionToUGUI(scaler, Vector3(touch.x, touch.y, 0.0f)));
        }
    }
    // The mark holds for one tap and is cleared here, whichever branch ran.
    wasButtonClicked = false;
    lastTapTime = now;
    return doubleTap;
}

// Records the direction to wait for and does not touch the time scale; HandleControls ends the
// wait when that swipe comes.
void Game::TutorialPause(SwipeDir dir) {
    tutorialPause = true;
    tutorialEnableDir = dir;
}

// On the tutorial track a move is allowed only during a tutorial pause and only in the direction
// it asks for. Elsewhere each direction is allowed.
bool Game::EnableHandle(SwipeDir dir) const {
    if (!IsRunningOnTutorialTrack()) return true;
    return tutorialPause && dir == tutorialEnableDir;
}

bool Game::IsRunningOnTutorialTrack() const {
    return trackController != nullptr && trackController->IsRunningOnTutorialTrack();
}

void Game::LayTrackChunks() {
    if (trackController == nullptr || character == nullptr) return;
    if (!IsInRaceGame()) {
        trackController->LayTrackPieces(character->z);
        return;
    }
    // Ahead of the foremost racer: a ghost far ahead of the runner must not run off the laid track's
    // end (a race's pieces stay laid behind the runner, so one behind it is on track too).
    float z = character->z;
    if (const RaceManager* race = RaceManager::Instance())
        for (const RacePlayer* ghost : {race->Character1(), race->Character2()})
            if (ghost != nullptr && ghost->IsActive()) z = std::max(z, ghost->z);
    trackController->LayRacePieces(z);
}

// With 10 units to the meter, a z of 25 is 2.5 and gives 2, while 35 is 3.5 and gives 4.
void Game::UpdateMeters() {
    if (character == nullptr) return;
    // Halves go to the even number, as the displayed distance always has.
    GameStats::Instance().meters = std::nearbyint(character->z / distancePerMeter);
}

// Cuts off the fraction, so 59.9 seconds count as 59.
int Game::GetRunDuration() const {
    if (gameManager == nullptr) return 0;
    return static_cast<int>(gameManager->GetDuration());
}

float Game::SinceLastControllerTime() const {
    return Time::time() - _lastControllerTime;
}

float Game::CurrentSpeed() const {
    return character != nullptr && character->speed != nullptr ? character->speed->currentSpeed : 0.0f;
}

void Game::SetCurrentSpeed(float value) {
    if (character != nullptr && character->speed != nullptr) character->speed->currentSpeed = value;
}

float Game::CurrentLevelSpeed() const {
    return character != nullptr && character->speed != nullptr ? character->speed->currentLevelSpeed : 0.0f;
}

// The ratio to the slowest speed: 1 at the minimum, and 150 over a minimum of 100 gives 1.5. The
// minimum must not be 0.
float Game::NormalizedGameSpeed() const {
    if (character == nullptr || character->speed == nullptr) return 0.0f;
    return character->speed->currentSpeed / character->speed->speed().min;
}

// Uses the speed of the level instead of the current one; FollowingGuard sets the pace of its
// dodge clips by it.
float Game::NormalizedGameLevelSpeed() const {
    if (character == nullptr || character->speed == nullptr) return 0.0f;
    return character->speed->currentLevelSpeed / character->speed->speed().min;
}

bool Game::IsInRunningMode() const {
    // The null check comes first because running may be null as well, and two null pointers would
    // compare equal. The other mode checks below follow the same pattern.
    return characterState != nullptr && characterState == static_cast<CharacterState*>(running);
}

bool Game::IsInFlypackMode() const {
    return characterState != nullptr && characterState == static_cast<CharacterState*>(flypack);
}

bool Game::IsInSpringJumpMode() const {
    return characterState != nullptr && characterState == static_cast<CharacterState*>(springJump);
}

bool Game::IsInBoundJumpMode() const {
    return characterState != nullptr && characterState == static_cast<CharacterState*>(boundJump);
}

bool Game::IsInEndlessGame() const {
    // The same null rule applies to the managers: with neither manager present the game is in no
    // mode at all.
    return gameManager != nullptr && gameManager == static_cast<BaseGameManager*>(endlessManager);
}

bool Game::IsInRaceGame() const {
    return gameManager != nullptr && gameManager == static_cast<BaseGameManager*>(raceManager);
}

bool Game::IsDead() const {
    return gameManager != nullptr && gameManager->IsDead();
}

int Game::HitType() const {
    if (IsInEndlessGame() && endlessManager != nullptr) return static_cast<int>(endlessManager->hitType);
    // The fixed answer outside the endless game, where no last hit is kept for this query.
    return 4;
}

bool Game::isReadyForSlideinPowerups() const {
    return IsInEndlessGame() && endlessManager != nullptr && endlessManager->isReadyForSlideinPowerups;
}

void Game::SetIsReadyForSlideinPowerups(bool value) {
    // Outside the endless game the value is dropped, matching the getter above, which then answers
    // false.
    if (IsInEndlessGame() && endlessManager != nullptr) endlessManager->isReadyForSlideinPowerups = value;
}

// Halts Update and silences the listener but leaves the time scale alone, so objects with their
// own updates keep moving.
void Game::Pause(bool active) {
    _paused = active;
    AudioListener::SetVolume(active ? 0.0f : 1.0f);
}

void Game::TriggerPause(bool pauseGame) {
    // Set before the event, so listeners that ask the game already see the new value. Update goes
    // on running under this pause, and the tap and tutorial code tests the flag for that reason.
    _gamePaused = pauseGame;
    Time::SetTimeScale(pauseGame ? 0.0f : 1.0f);
    OnPauseChange.Invoke(_gamePaused);
}

void Game::OnFreeReward(int event, int id, const std::string& tag, int adType) {
    (void)tag;
    const auto type = static_cast<VellSdk::AdEventType>(event);
    Debug::Log("TestSuoyin; " + engine::EnumToString(type) + ",Id:" + std::to_string(id) +
               ",AdType: " + std::to_string(adType));
    // A video that failed to show ends the wait just as a finished one does; otherwise the loading
    // popup would stay open.
    const bool videoEnd =
        adType == VellSdk::ADTYPE_VIDEO && (type == VellSdk::AdEventType::RewardAdShowFinished ||
                                            type == VellSdk::AdEventType::RewardAdShowFailed);
    const bool interstitialEnd =
        adType == VellSdk::ADTYPE_INTERTITIAL && type == VellSdk::AdEventType::FullAdClosed;
    if (videoEnd || interstitialEnd) {
        // By name: a popup opened over the loading popup while the ad showed stays.
        if (closePopupOnAdEvent)
            if (UIScreenController* ui = UIScreenController::Instance())
                ui->CloseActivePopup(VideoLoadingPopup::kName);
        // Used up by the first ending, so a later ad does not close a popup that nobody asked to
        // close.
        closePopupOnAdEvent = false;
        return;
    }
    if (adType == VellSdk::ADTYPE_INTERTITIAL && type == VellSdk::AdEventType::FullAdShown) {
        VellSdk::Instance().TrackEvent(lastShowAd, "default,default");
        OlmoCloud::Instance().Statistics("", "", lastShowAd, 0, 0, nullptr);
    }
}

void Game::PayResult(int result, int billId) {
    const auto type = static_cast<VellSdk::PaymentResult>(result);
    Debug::Log("PayResult:" + engine::EnumToString(type) + ", billId:" + std::to_string(billId));
    UIScreenController* ui = UIScreenController::Instance();
    const bool fromSaveMe =
        ui != nullptr && ui->GetTopScreenName() == "IngameUI" && SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME;
    if (type != VellSdk::PaymentResult::Success) {
        Debug::Log("GetPayReult_Faile");
        // Only a paid bill id is read minus 10000; the save-me offer bills 5 and 12 themselves.
        if ((billId == 5 || billId == 12) && fromSaveMe) {
            SaveMeManager::SkipReviveIfPurchaseFailed();
            ui->ClosePopup("");
            ui->ClosePopup("");
        }
        return;
    }
    // Bill ids above 10000 are brought down to the ones the switch knows: 10005 becomes 5. An id
    // of exactly 10000 is left as it is.
    if (billId > 10000) billId -= 10000;
    const bool keyPack = billId == 5 || billId == 12;
    // Whether the monster is owed is settled before anything is granted, so the grants below
    // cannot change the answer.
    GameDataInfo& profile = GameDataInfo::Instance();
    const bool unlocksMonster =
        CheckRole() && !profile.IsCharacterTypeUnlock(Characters::CharacterType::monster);
    const bool subscribed = profile.hasSubscribed();
    int coins = 0;
    int keys = 0;
    switch (billId) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 11:
        case 16:
            // A bill without a product entry leaves coins at 0, and the grant below is skipped.
            if (const InAppProfile* product = InAppData::Find(billId)) coins = product->amountOfCoins;
            break;
        case 5:
            // Subscribers get half as much again, rounded up: 10 becomes 15 here, and the 25 of
            // bill 6 becomes 38.
            keys = subscribed ? 15 : 10;
            break;
        case 12:
            keys = subscribed ? 135 : 90;
            break;
        case 6:
            keys = subscribed ? 38 : 25;
            break;
        case 7:
            keys = subscribed ? 120 : 80;
            break;
        case 8:
            keys = subscribed ? 450 : 300;
            break;
        case 17:
            keys = subscribed ? 270 : 180;
            break;
        case 10:
            profile.SetHasRemoveAds(true);
            if (UISliderInController* slides = UISliderInController::Instance()) {
                UISliderInController::SlideIn notice;
                notice._type = UISliderInController::SlideInType::Unlock;
                notice._payload = Localization::Get("RemoveAd_Success");
                slides->QueueSlideIn(notice);
            }
            // Leaves before the grants and the monster unlock below, as the default case does too.
            return;
        default:
            return;  // the shop component that started the bill handles it
    }
    if (coins > 0) {
        // Goes through AddSaturated and not a plain sum, because signed overflow in a plain sum
        // would be undefined.
        profile.SetAmountOfCoins(GameDataInfo::AddSaturated(profile.amountOfCoins(), coins));
        OlmoCloud::Instance().Statistics("", "", "get_coins_shop_buy", 0, coins, nullptr);
        FreeRewardManager::Instance().SetFreeRewardType(RewardType::Coins, coins, "shop_buy", nullptr, true);
    }
    if (keys > 0) {
        profile.SetAmountOfKeys(GameDataInfo::AddSaturated(profile.amountOfKeys(), keys));
        OlmoCloud::Instance().Statistics("", "", "get_gems_shop_buy", 0, keys, nullptr);
        // A key pack bought from the save-me offer shows no reward, since the revive below follows
        // it directly.
        if (!keyPack || !SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME)
            FreeRewardManager::Instance().SetFreeRewardType(RewardType::Keys, keys, "shop_buy", nullptr,
                                                            true);
    }
    if (unlocksMonster) {
        // What the monster still lacks: a part of its price would show the unlock without giving it.
        const auto monster = Characters::CharacterType::monster;
        const Characters::Model* model = Characters::Find(monster);
        // At a price of 100 with 30 collected, 70 are added. Without a model entry, or with
        // nothing missing, the amount is still at least 1.
        const int missing = model != nullptr ? model->Price - profile.GetCollectedAmount(monster) : 1;
        profile.CollectCharacterPrice(monster, missing > 1 ? missing : 1);
        if (ui != nullptr) ui->ShowUnlockAnimationForCharacter(monster, 0, true, false);
        TasksManager::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1, -1);
    }
    // Runs after the keys have been added to the profile, so the revive finds them there.
    if (keyPack && fromSaveMe) {
        ui->ClosePopup("");
        SaveMeManager::SendReviveIfPurchaseSucceeded();
    }
}
