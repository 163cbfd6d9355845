/*
 * Drives the run controller through queued touches, key presses and stepped frames, and checks
 * what reaches the character state, the statistics, the profile and the screens. The control tests
 * swap in a recording state, so a gesture ends as an entry in a list instead of a move. The flow
 * tests keep the game's own states and follow a run from the menu through the intro and back. The
 * creation test builds its scene itself, because the stored character has to be in the profile
 * before the controller wakes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "character/BoundJump.h"
#include "character/CameraFollowMode.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterState.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "meta/MarathonSpinManager.h"
#include "platform/DeviceConfig.h"
#include "platform/SimulatedDevice.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/LoadScene.h"
#include "sdk/VellSdk.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "track/objects/MovingTrain.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

// A state that records what the controller hands it.
class ProbeState : public CharacterState {
public:
    // Swipes stay in order of arrival and add up over a test, so tests with several cases clear
    // them before each one.
    std::vector<SwipeDir> swipes;
    int doubleTaps = 0;
    void HandleSwipe(SwipeDir dir) override { swipes.push_back(dir); }
    void HandleDoubleTap() override { ++doubleTaps; }
};

struct GameControlsTest : testsupport::RunnerSceneTest {
    ProbeState* probe = nullptr;
    Game* game = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        game = scene.game;
        probe = GameObject::Create("Probe")->AddComponent<ProbeState>();
        game->ChangeState(probe, Routine());
        Frames(60);  // past the initial tap window of the controller
    }

    // Queues one event for finger 0 and runs the frame that consumes it, so a Began and Ended pair
    // always spans two frames. The step length is a parameter because the double tap test needs
    // exact times.
    void Touch(TouchPhase phase, Vector2 at, float dt = 1.0f / 60.0f) {
        Input::QueueTouch(0, phase, at);
        Frames(1, dt);
    }
};

TEST_F(GameControlsTest, GesturesBecomeSwipesOrTaps) {
    struct Case {
        const char* name;
        Vector2 from, to;
        bool viaMove;  // the finger moves in one frame and lifts in the next
        SwipeDir expected;
    };
    // 100 pixels are one world unit, so the 0.1 minimum is 10 pixels.
    const Case cases[] = {
        {"exactly the minimum is a swipe", {100, 100}, {110, 100}, false, SwipeDir::Right},
        {"shorter is a tap", {100, 100}, {109, 100}, false, SwipeDir::None},
        {"45 degrees up-right is Up", {100, 100}, {200, 200}, false, SwipeDir::Up},
        {"45 degrees down-left is Down", {100, 100}, {0, 0}, false, SwipeDir::Down},
        {"45 degrees up-left is Up", {100, 100}, {0, 200}, false, SwipeDir::Up},
        {"45 degrees down-right is Down", {100, 100}, {200, 0}, false, SwipeDir::Down},
        {"mostly left is Left", {100, 100}, {0, 130}, false, SwipeDir::Left},
        {"a move far enough is a swipe in that frame", {100, 100}, {100, 400}, true, SwipeDir::Up},
    };
    // On an exact diagonal the vertical direction wins, so Left needs more sideways than upward
    // travel: from (100, 100) to (0, 130) is 100 across against 30 up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe->swipes.clear();
        const float tapBefore = game->lastTapTime;
        Touch(TouchPhase::Began, c.from);
        if (c.viaMove) {
            Touch(TouchPhase::Moved, c.to);
            // The swipe has to arrive while the finger is still down. The count is checked again
            // after the lift, which must not send a second one.
            ASSERT_EQ(probe->swipes.size(), 1u);
        }
        Touch(TouchPhase::Ended, c.to);
        if (c.expected == SwipeDir::None) {
            EXPECT_TRUE(probe->swipes.empty());
            EXPECT_GT(game->lastTapTime, tapBefore);  // taken as a tap
        } else {
            ASSERT_EQ(probe->swipes.size(), 1u);
            EXPECT_EQ(probe->swipes[0], c.expected);
            EXPECT_EQ(game->lastTapTime, tapBefore);  // no tap after the swipe
        }
        EXPECT_FALSE(game->currentSwipe.has_value());
        Frames(30);
    }
}

TEST_F(GameControlsTest, DoubleTapsNeedAShortGapAndNoButton) {
    struct Case {
        const char* name;
        float window;
        int gapFrames;  // frames of 1/16 s between the two releases
        bool buttonInSecondTouch;
        int doubleTaps;
    };
    const Case cases[] = {
        {"0.25 s apart under 0.3 s", 0.3f, 4, false, 1},
        {"0.3125 s apart is two single taps", 0.3f, 5, false, 0},
        {"a gap equal to the window is not a double tap", 0.25f, 4, false, 0},
        {"a button clicked in the second touch blocks it", 0.3f, 4, true, 0},
    };
    // A sixteenth of a second is exact in binary, so four frames make exactly 0.25 s and the case
    // with a gap equal to its window does not hang on rounding.
    const float dt = 1.0f / 16.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->swipe.doubleTapDuration = c.window;
        probe->doubleTaps = 0;
        Touch(TouchPhase::Began, {50, 50}, dt);
        Touch(TouchPhase::Ended, {50, 50}, dt);
        // The second touch takes two frames itself, so a gap of 4 leaves 2 idle frames between the
        // first release and the second press.
        for (int i = 0; i < c.gapFrames - 2; ++i)
            Frames(1, dt);
        Touch(TouchPhase::Began, {50, 50}, dt);
        // Set between press and release, as a click during that touch would be. The release uses
        // the flag up, which is why it reads false afterwards in every case.
        if (c.buttonInSecondTouch) game->wasButtonClicked = true;
        Touch(TouchPhase::Ended, {50, 50}, dt);
        EXPECT_EQ(probe->doubleTaps, c.doubleTaps);
        EXPECT_FALSE(game->wasButtonClicked);
        // 20 frames are 1.25 s, longer than the widest window here, so a leftover single tap
        // cannot pair with the first tap of the next case.
        Frames(20, dt);
    }
}

TEST_F(GameControlsTest, WithoutAUiCameraEveryTouchIsATap) {
    UIScreenController::mainCamera = nullptr;
    const float tapBefore = game->lastTapTime;
    Touch(TouchPhase::Began, {100, 100});
    // With the camera present these 400 pixels would be a swipe, as in the gesture test. Without
    // it neither the move nor the lift sends one, and the release counts as a tap.
    Touch(TouchPhase::Moved, {100, 500});
    Touch(TouchPhase::Ended, {100, 500});
    EXPECT_TRUE(probe->swipes.empty());
    EXPECT_GT(game->lastTapTime, tapBefore);
}

TEST_F(GameControlsTest, DoubleTapsWaitWhileTheRunIsPausedButSwipesDoNot) {
    game->TriggerPause(true);
    // The two releases are two frames apart, about 0.03 s, so it is the pause and not the gap that
    // is meant to hold the double tap back.
    for (int i = 0; i < 2; ++i) {
        Touch(TouchPhase::Began, {50, 50});
        Touch(TouchPhase::Ended, {50, 50});
    }
    EXPECT_EQ(probe->doubleTaps, 0);
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Ended, {100, 200});
    EXPECT_EQ(probe->swipes, std::vector<SwipeDir>{SwipeDir::Up});
    game->TriggerPause(false);
}

TEST_F(GameControlsTest, AFrozenControllerTakesNoInputAtAll) {
    // Pause stops the controller itself, unlike TriggerPause above, under which swipes still reach
    // the state.
    game->Pause(true);
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Ended, {100, 300});
    EXPECT_TRUE(probe->swipes.empty());
    game->Pause(false);
}

TEST_F(GameControlsTest, TheTutorialSwipeReleasesTheFreezeButNotThePauseScreen) {
    struct Case {
        const char* name;
        bool pauseScreen;
        Vector2 to;
        bool released;
        float timeScale;
    };
    const Case cases[] = {
        {"the asked direction releases it", false, {100, 300}, true, 1.0f},
        {"another direction does not", false, {300, 100}, false, 0.1f},
        {"under the pause screen the game stays paused", true, {100, 300}, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe->swipes.clear();
        // Asks for Up. The swipe is passed on to the state whatever its direction, but a match is
        // needed to clear tutorialPause.
        game->TutorialPause(SwipeDir::Up);
        Time::SetTimeScale(0.1f);  // the tutorial hint slows the game itself
        if (c.pauseScreen) game->TriggerPause(true);
        Touch(TouchPhase::Began, {100, 100});
        Touch(TouchPhase::Ended, c.to);
        EXPECT_EQ(probe->swipes.size(), 1u);
        EXPECT_EQ(game->tutorialPause, !c.released);
        // Two things hold the time scale in the third case: the right swipe ends the tutorial
        // freeze, yet the scale stays 0 until the pause screen closes. It then goes to 1, not back
        // to the hint's 0.1.
        EXPECT_EQ(Time::timeScale(), c.timeScale);
        if (c.pauseScreen) {
            game->TriggerPause(false);
            EXPECT_EQ(Time::timeScale(), 1.0f);
        }
        // The case with the wrong direction ends still frozen at 0.1, so both values are put back
        // by hand for the next one.
        game->tutorialPause = false;
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(GameControlsTest, MetersRoundHalvesToEven) {
    const struct {
        float z;
        float meters;
    } cases[] = {{20, 2}, {28, 4}, {12, 2}, {4, 0}, {36, 4}, {44, 6}, {0, 0}, {81, 10}};
    // Eight units of z make one meter. 20 / 8 = 2.5 goes down to 2 while 28 / 8 = 3.5 goes up to
    // 4, and 81 / 8 = 10.125 simply rounds to 10.
    for (const auto& c : cases) {
        scene.character->z = c.z;
        game->UpdateMeters();
        EXPECT_EQ(GameStats::Instance().meters, c.meters) << "z = " << c.z;
    }
}

TEST_F(GameControlsTest, BackKeyAsksForTheExitDialog) {
    VellSdk::Instance().Init();
    Input::QueueKeyPress(KeyCode::Escape);
    Frames(2);
    Input::QueueKeyPress(KeyCode::Home);
    Frames(2);
    // One request for each of the two keys: Home is treated like Escape.
    EXPECT_EQ(platform::SimulatedDevice::Instance().CallCount("onQuit"), 2);
}

}  // namespace

namespace {

struct GameFlowTest : testsupport::RunnerSceneTest {};

TEST_F(GameFlowTest, ARunGoesFromTheTopMenuThroughTheIntroAndBack) {
    Game* game = scene.game;
    // The first frame starts in the top menu.
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_EQ(game->characterState, nullptr);
    EXPECT_TRUE(game->IsInEndlessGame());

    int started = 0, intros = 0, menus = 0;
    // OnGameStarted is static while the other two events belong to this game object. It fires
    // twice in a run, at the start and again when the intro ends.
    Game::OnGameStarted.Add(this, [&] { ++started; });
    game->OnIntroRun.Add(this, [&] { ++intros; });
    game->OnStageMenuSequence.Add(this, [&] { ++menus; });
    GameStats& stats = GameStats::Instance();
    // Gives the run start something to clear; the blocks must be empty after StartNewRun.
    stats.PickupBlocks(3);
    const int runs = GameDataInfo::Instance().numberOfRuns();

    game->StartNewRun(true);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_FALSE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->IsIntroEnd());
    EXPECT_TRUE(stats.blocks().empty());
    EXPECT_EQ(GameDataInfo::Instance().numberOfRuns(), runs + 1);
    Frames(1);  // the intro's first step
    EXPECT_EQ(intros, 1);
    // The camera's pan (its clip lasts a second) comes before the running state.
    int introFrames = 1;
    // Counting starts at 1 because one intro frame has already run. A pan of one second is 60
    // frames more, hence about 61; the limit of 90 keeps a stuck intro from looping forever.
    for (; introFrames < 90 && !game->IsInRunningMode(); ++introFrames)
        Frames(1);
    EXPECT_TRUE(game->IsInRunningMode());
    EXPECT_NEAR(introFrames, 61, 2);
    // The running state ends the intro once the runner has passed z 10 onto the track.
    for (const int pan = introFrames; introFrames < pan + 30 && !game->IsIntroEnd(); ++introFrames) {
        EXPECT_EQ(started, 1);
        Frames(1);
    }
    EXPECT_TRUE(game->IsIntroEnd());
    EXPECT_GT(scene.character->z, 10.0f);
    EXPECT_LT(scene.character->z, 14.0f);
    EXPECT_EQ(started, 2);
    Frames(30);
    EXPECT_GE(game->GetRunDuration(), 0);
    // The clock counts from StartNewRun, intro included, so it should match all frames run since
    // then to within about one frame.
    EXPECT_NEAR(scene.endless->GetDuration(), static_cast<float>(introFrames + 30) / 60.0f, 0.02f);

    stats.RegisterPowerup(PropType::coinmagnet, false, false);
    // Leaves a powerup, a pause flag and an active state behind on purpose, so that the return to
    // the menu has something to undo.
    stats.SetPAUSEPOWERUPS(true);
    game->ChangeState(game->boundJump);
    Frames(1);
    EXPECT_TRUE(game->boundJump->isActive);
    EXPECT_TRUE(game->IsInBoundJumpMode());
    // The character state is dropped within this call; the menu event and the remaining cleanup
    // are checked after the next frame.
    game->StartTopMenu();
    EXPECT_FALSE(game->IsInBoundJumpMode());
    EXPECT_EQ(game->characterState, nullptr);
    Frames(1);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_TRUE(stats.GetActivePowerups().empty());
    EXPECT_FALSE(stats.PAUSEPOWERUPS());
    EXPECT_FALSE(game->boundJump->isActive);
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::TopMenu);
    // The callbacks refer to local counters, so none may stay registered once the test returns.
    Game::OnGameStarted.Remove(this);
    game->OnIntroRun.Remove(this);
    game->OnStageMenuSequence.Remove(this);
}

TEST_F(GameFlowTest, ARunStartResetsTheMarathonCountersOfTheRun) {
    MarathonSpinManager& marathon = MarathonSpinManager::Instance();
    // Stale values as an earlier run could leave them, each different from what the start of a run
    // must set.
    marathon._isFreshMarathonPiece90 = true;
    marathon.marathonNextFreshDistance = 123.0f;
    marathon.marathonCurrentFreshCollectCount = 4;
    marathon.marathonTotalCollectCount = 9;
    scene.game->StartNewRun(true);
    EXPECT_FALSE(marathon._isFreshMarathonPiece90);
    EXPECT_FLOAT_EQ(marathon.marathonNextFreshDistance, 4000.0f);
    EXPECT_EQ(marathon.marathonCurrentFreshCollectCount, 0);
    EXPECT_EQ(marathon.marathonTotalCollectCount, 0);
}

TEST_F(GameFlowTest, TheGameIntroShowsTheCoverOnceLoadingIsDone) {
    // The scene's screen controller existed when the run controller started.
    EXPECT_EQ(scene.ui->GetTopScreenName(), "IngameUI");
    LoadScene::finished = true;
    Frames(2);
    // The game has a cover screen: it stands before the main menu.
    EXPECT_EQ(scene.ui->GetTopScreenName(), "CoverUI");
    // The flag is static and would otherwise still read as loaded in later tests.
    LoadScene::finished = false;
}

TEST_F(GameFlowTest, AKeyPackStopsAtTheLargestBalance) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Just 3 more keys fit into an int, so a plain addition of 90 would overflow, which is
    // undefined for signed numbers. The balance has to stop at the limit instead.
    profile.SetAmountOfKeys(INT_MAX - 3);
    scene.game->PayResult(static_cast<int>(platform::PayResult::Success), 12);  // 90 keys
    EXPECT_EQ(profile.amountOfKeys(), INT_MAX);
}

struct GameCreationTest : testsupport::EngineTest {
    void TearDown() override {
        // The scene is cleared while the engine is still up, before the base class tears down.
        testsupport::RunnerScene::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(GameCreationTest, AStoredCharacterBeyondTheCatalogueBecomesTheFirst) {
    const struct {
        int stored;
        int after;
    } cases[] = {{57, 0}, {120, 0}, {56, 56}, {3, 3}};
    // 56 is the last index kept and 57 the first one replaced by 0, so the two cases sit on either
    // side of the limit.
    for (const auto& c : cases) {
        // Starts each case on a fresh engine. The stored character is written after this and
        // before Build, since the correction happens while the scene is created.
        engine::Engine::Reset();
        GameDataInfo::Instance().SetCurrentCharacter(c.stored);
        testsupport::RunnerScene scene;
        scene.Build();
        EXPECT_EQ(GameDataInfo::Instance().currentCharacter(), c.after) << c.stored;
        EXPECT_TRUE(scene.game->awakeDone);
        EXPECT_EQ(Game::Instance(), scene.game);
    }
}

}  // namespace
