/*
 * Checks what a click on a start button does and what a tutorial zone does when the runner leaves
 * it. The button tests click a fresh button against a UI controller of their own and read the
 * pressed flag, the top screen and the run state; a second fixture calls the start functions with
 * no run scene at all. The zone tests call the trigger exit by hand instead of driving the
 * physics, then read the pause, the track state, the profile and the stored keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/physics/BoxCollider.h"
#include "meta/UIGuildNotify.h"
#include "platform/SimulatedDevice.h"
#include "run/Game.h"
#include "run/StartGameButton.h"
#include "run/Tutorial.h"
#include "sdk/VellSdk.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

struct StartButtonTest : testsupport::RunnerSceneTest {
    UIScreenController* ui = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        // A controller of our own, with no screen open yet, in place of the scene's.
        Object::DestroyImmediate(scene.ui->gameObject());
        // The scene would otherwise keep pointing at the destroyed controller.
        scene.ui = nullptr;
        ui = GameObject::Create("UI")->AddComponent<UIScreenController>();
        // The flag is static and would carry a press over from an earlier test.
        UIScreenController::isGetBtnPressed = false;
    }

    // Makes a new button for each press and calls its click handler directly, so the click doesn't
    // have to be routed through the UI's input.
    void Press(StartGameButton::GameMessage message) {
        auto* button = GameObject::Create("Play")->AddComponent<StartGameButton>();
        button->messageType = message;
        ui::PointerEventData click(nullptr);
        button->OnPointerClick(click);
    }
};

TEST_F(StartButtonTest, ThePlayButtonStartsAnEndlessRun) {
    Press(StartGameButton::GameMessage::StartNewRun_Endless);
    EXPECT_TRUE(UIScreenController::isGetBtnPressed);
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
    EXPECT_TRUE(scene.game->IsInGame.Value());
    EXPECT_TRUE(scene.game->IsInEndlessGame());
}

TEST_F(StartButtonTest, PauseRestartAndUnsetButtonsDoNothing) {
    for (auto message :
         {StartGameButton::GameMessage::RestartFromPause, StartGameButton::GameMessage::_notSet}) {
        Press(message);
        EXPECT_FALSE(UIScreenController::isGetBtnPressed);
        EXPECT_EQ(ui->GetTopScreenName(), "");
        EXPECT_FALSE(scene.game->IsInGame.Value());
    }
}

TEST_F(StartButtonTest, TheRaceButtonWithoutNetworkOnlyShowsTheNoNetworkPopup) {
    VellSdk::Instance().Init();
    platform::SimulatedDevice::Instance().SetNetwork(false);
    Press(StartGameButton::GameMessage::StartNewRun_Race);
    EXPECT_EQ(ui->GetCurrentPopupName(), "NoNetworkPopup");
    EXPECT_FALSE(UIScreenController::isGetBtnPressed);
    EXPECT_EQ(ui->GetTopScreenName(), "");

    // The same press with the network back gets through, which shows that the missing network
    // alone stopped the first one.
    platform::SimulatedDevice::Instance().SetNetwork(true);
    Press(StartGameButton::GameMessage::StartNewRun_Race);
    EXPECT_TRUE(UIScreenController::isGetBtnPressed);
    EXPECT_EQ(ui->GetTopScreenName(), "SearchingUI");
}

TEST_F(StartButtonTest, TheGameOverButtonStartsTheNextRun) {
    Press(StartGameButton::GameMessage::StartNewRunFromGameOver_Endless);
    EXPECT_TRUE(scene.game->IsInGame.Value());
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
}

// The plain engine fixture sets up no run scene, so the start functions find no run to start.
struct StartWithoutRunControllerTest : testsupport::EngineTest {};

TEST_F(StartWithoutRunControllerTest, TheButtonsFallBackToTheGameOverScreen) {
    auto* ui = GameObject::Create("UI")->AddComponent<UIScreenController>();
    // Coming from the game-over screen, the fallback opens nothing new; the two other start
    // functions below push that screen.
    StartGameButton::StartGameFromGameOver_Endless();
    EXPECT_EQ(ui->GetTopScreenName(), "");
    StartGameButton::StartGame_Endless();
    EXPECT_EQ(ui->GetTopScreenName(), "EndlessGameoverUI");
    ui->PushScreen("");
    StartGameButton::StartGame_Race();
    EXPECT_EQ(ui->GetTopScreenName(), "EndlessGameoverUI");
}

struct TutorialTest : testsupport::RunnerSceneTest {
    BoxCollider* runnerBody = nullptr;
    BoxCollider* coin = nullptr;
    UIGuildNotify* guide = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        guide = GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
        // Three start keys and one recycle key are enough to tell the entries apart: once the
        // tutorial ends, start0 holds 1 while start2 and recycle0 hold -1.
        guide->start = std::vector<Guild>(3);
        guide->recycle = std::vector<Guild>(1);
        for (size_t i = 0; i < guide->start.size(); ++i)
            guide->start[i].key = "start" + std::to_string(i);
        guide->recycle[0].key = "recycle0";
        // This body and the coin's are built alike and differ in the name of their object, so the
        // zone has nothing else here to tell the runner by.
        runnerBody = GameObject::Create("Character")->AddComponent<BoxCollider>();
        coin = GameObject::Create("Coin")->AddComponent<BoxCollider>();
        scene.track->SetIsRunningOnTutorialTrack(true);
    }

    // Sets the options first and then runs one frame, so the zone has started up with them before
    // a test calls its trigger exit.
    Tutorial* Zone(bool text, bool mesh, bool end) {
        auto* zone = GameObject::Create("Zone")->AddComponent<Tutorial>();
        zone->displayText = text;
        zone->text = "tutorial_swipe_left";
        zone->displayMesh = mesh;
        zone->meshDir = SwipeDir::Left;
        zone->endTutorial = end;
        Frames(1);
        return zone;
    }
};

TEST_F(TutorialTest, AZoneWithEveryOptionFreezesForTheSwipeAndEndsTheTutorial) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetNumberOfRuns(4);
    Tutorial* zone = Zone(true, true, true);
    ASSERT_TRUE(zone->hasInited);
    zone->OnTriggerExit(runnerBody);

    EXPECT_TRUE(scene.game->tutorialPause);
    EXPECT_EQ(scene.game->tutorialEnableDir, SwipeDir::Left);
    for (const char* key : {"UMOnTutorialSingleRun", "TutorialSingleRunFirstSave", "IsNewPlayGame"})
        EXPECT_EQ(PlayerPrefsDict::GetInt(key), 1) << key;
    EXPECT_FALSE(scene.track->IsRunningOnTutorialTrack());
    EXPECT_TRUE(profile.tutorialCompleted());
    EXPECT_EQ(profile.SliverChestContainerCount(), 4);
    // The default of -2 tells a key that was never written from one that holds -1.
    EXPECT_EQ(PlayerPrefsDict::GetInt("start0", -2), 1);
    EXPECT_EQ(PlayerPrefsDict::GetInt("start2", -2), -1);
    EXPECT_EQ(PlayerPrefsDict::GetInt("recycle0", -2), -1);
}

TEST_F(TutorialTest, OnlyTheCollidingRunnerLeavingCounts) {
    Tutorial* zone = Zone(false, true, true);
    zone->OnTriggerExit(coin);
    EXPECT_FALSE(scene.game->tutorialPause);
    EXPECT_TRUE(scene.track->IsRunningOnTutorialTrack());

    // With the character's colliding stopped, even the runner leaving the zone has no effect.
    scene.character->stopColliding = true;
    zone->OnTriggerExit(runnerBody);
    EXPECT_FALSE(scene.game->tutorialPause);
    EXPECT_TRUE(scene.track->IsRunningOnTutorialTrack());
    EXPECT_FALSE(GameDataInfo::Instance().tutorialCompleted());

    scene.character->stopColliding = false;
    // This zone asks for a swipe but doesn't end the tutorial, so the game pauses while the track
    // stays in tutorial mode.
    Zone(false, true, false)->OnTriggerExit(runnerBody);
    EXPECT_TRUE(scene.game->tutorialPause);
    EXPECT_TRUE(scene.track->IsRunningOnTutorialTrack());
}

}  // namespace
