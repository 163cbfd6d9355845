/*
 * Plays the pause flow from end to end with a real run behind the UI: pausing, resuming through
 * the countdown, and leaving for home from an endless run or from a race. Buttons are clicked by
 * path, and the outcome is read from the screen stack, the time scale, the runner's position and
 * the state of the game. A pause sets the time scale to 0, so whatever must go on during it has to
 * run on real time. The two ways home differ: an endless run asks first and ends on the game-over
 * screen, while a race is cancelled at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/Character.h"
#include "core/catalogue/Characters.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "run/Game.h"
#include "run/GlobalInit.h"
#include "run/RaceManager.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "support/UiProbe.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

// A run with the game's own screens: the runner scene with the UI scene in place of its bare controller.
struct PauseFlowTest : testsupport::RunnerSceneTest {
    testsupport::UiProbe probe;
    UIScreenController* ui = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        Characters::LoadFile();
        Helmets::Load();
        // The base scene's own controller has to go first, and the frame lets its destruction take
        // effect. Only then is the UI scene loaded, so that Instance() gives the controller that
        // came with it.
        Object::Destroy(scene.ui->gameObject());
        Frames(1);
        // Loading additively keeps the runner scene and its run in place.
        ASSERT_NE(SceneManager::LoadScene("UI", LoadSceneMode::Additive), nullptr);
        ui = UIScreenController::Instance();
        ASSERT_NE(ui, nullptr);
        Frames(1);
    }
    // The run is started before its screen is pushed, and two frames let both settle before a
    // button is clicked.
    void StartEndless() {
        StartRun();
        ui->PushScreen("IngameUI");
        Frames(2);
    }
    // The distance along the track, used to tell whether the run is moving.
    float RunnerZ() const { return scene.character->transform()->position().z; }
    bool Shows(const std::string& path) const { return probe.IsVisible("UIRoot/ScreenCanvas/" + path); }
};

TEST_F(PauseFlowTest, PauseStopsTheRunAndResumeRestartsItAfterTheCountdownInRealTime) {
    StartEndless();
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
    EXPECT_EQ(ui->GetTopScreenName(), "PauseUI");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // With the time scale at 0 the runner gets no movement at all, so exact equality is the right
    // test after sixty frames.
    const float pausedAt = RunnerZ();
    Frames(60);
    EXPECT_EQ(RunnerZ(), pausedAt);

    // Resuming changes the screen at once but not the time scale. That stays 0 until the countdown
    // ends, which must happen between frame 60 and frame 120.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Resume"));
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
    Frames(60);  // one real second into the 3-2-1
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the countdown runs on the real clock";
    EXPECT_EQ(RunnerZ(), pausedAt);
    Frames(60);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_GT(RunnerZ(), pausedAt) << "the run goes on";
}

TEST_F(PauseFlowTest, HomeInAnEndlessRunAsksFirstThenEndsOnTheGameOverScreen) {
    // Starting from 1, the stored value has to reach 2 by the time the run has ended.
    PlayerPrefsDict::SetInt("UMOnTutorialSingleRun", 1);
    StartEndless();
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
    EXPECT_FALSE(Shows("PauseUI/Leaving"));
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Home"));
    EXPECT_TRUE(Shows("PauseUI/Leaving")) << "an endless run asks before it ends";
    // Declining the question closes it and leaves the run as it was, still in game.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Leaving/Close"));
    EXPECT_FALSE(Shows("PauseUI/Leaving"));
    EXPECT_TRUE(scene.game->IsInGame.Value());

    // Asked a second time and confirmed, the run ends. The time scale is back at 1, so the
    // game-over screen is not left in paused time.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Home"));
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Leaving/OK"));
    Frames(5);
    EXPECT_EQ(ui->GetTopScreenName(), "EndlessGameoverUI");
    EXPECT_TRUE(scene.game->IsInTopMenu.Value());
    EXPECT_FALSE(scene.game->IsInGame.Value());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefsDict::GetInt("UMOnTutorialSingleRun", 0), 2)
        << "the tutorial run length is sent once";
}

TEST_F(PauseFlowTest, HomeInARaceCancelsItForTheMainMenuAtOnceAndStoresNothing) {
    // With false the new run is a race, as the check of IsInRaceGame below confirms.
    scene.game->StartNewRun(false);
    ui->PushScreen("IngameUI");
    // Waits for the race clock for at most 300 frames; the assertion after the loop tells a
    // started clock from a wait that ran out.
    for (int i = 0; i < 300 && !scene.race->IsClockStarted(); ++i)
        Frames(1);
    ASSERT_TRUE(scene.race->IsClockStarted());
    Frames(30);
    ASSERT_TRUE(scene.game->IsInRaceGame());
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
    ASSERT_EQ(ui->GetTopScreenName(), "PauseUI");
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Home"));
    EXPECT_FALSE(Shows("PauseUI/Leaving")) << "a race asks nothing";
    Frames(5);
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
    // The whole stack is searched, since a game-over screen lying under the main menu would come
    // up on going back.
    for (const std::string& name : ui->screenStack())
        EXPECT_NE(name, "EndlessGameoverUI");
    EXPECT_TRUE(scene.game->IsInTopMenu.Value());
    // The race manager cancelled it: its clock stopped, and nothing of the race was stored.
    EXPECT_FALSE(scene.race->IsClockStarted());
    EXPECT_FALSE(scene.race->IsFinished());
    // A stored race would leave an entry in this folder, so an empty listing shows that the
    // cancelled one was not written.
    const std::string races =
        engine::FileSystem::Join(engine::Application::persistentDataPath(), GlobalInit::kRaceFolder);
    EXPECT_TRUE(engine::FileSystem::List(races).empty());
}

}  // namespace
