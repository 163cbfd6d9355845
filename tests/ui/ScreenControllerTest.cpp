/*
 * Pins down the rules of the screen controller: a stack of screens, a queue of popups whose head
 * is the one showing, and what follows from both, namely input focus, draw order, bars,
 * background, models and pausing. The tests push, queue and close by name, or click real buttons,
 * and compare the stack and the queue after each step. Popups behind the head exist only as names
 * until their turn comes, and a popup with an exit animation keeps the input until it is over.
 * Several switches are static and outlive a controller, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIScreen.h"
#include "meta/CelebrationReward.h"
#include "meta/CelebrationRewardManager.h"
#include "meta/TasksManager.h"
#include "run/GameStats.h"
#include "run/LoadScene.h"
#include "ui/UiFixture.h"
#include "ui/framework/IUIAnim.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIModelController.h"
#include "ui/screens/GameOverScreen.h"

using Strings = std::vector<std::string>;

namespace {

// An exit animation that ends only after a quarter second of real time.
class SlowExit : public engine::Behaviour, public IUIAnim {
public:
    // Keeps only the callback for the end of the exit; the one for entering is not used.
    void Enter(std::function<void()>, std::function<void()> onExit) override { exit_ = std::move(onExit); }
    // Starts the countdown and answers true, meaning that an exit is under way and the hiding will
    // follow through the stored callback.
    bool Exit() override {
        left_ = 0.25f;
        return true;
    }
    void Update() override {
        // Covers both the time before an exit begins and the time after it has ended, so the
        // callback runs once per exit and not on each later frame.
        if (left_ <= 0.0f) return;
        left_ -= engine::Time::unscaledDeltaTime();
        if (left_ <= 0.0f && exit_) exit_();
    }

private:
    std::function<void()> exit_;
    float left_ = 0.0f;
};

// A screen takes input if its canvas group blocks raycasts. One that was not made, or has no
// group, counts as taking none.
bool TakesInput(const UIBaseScreen* screen) {
    return screen != nullptr && screen->canvasGroup != nullptr && screen->canvasGroup->blocksRaycasts();
}

// Expects the screen to have been made and to carry a canvas on its own object.
int CanvasOrder(const UIBaseScreen* screen) {
    return screen->gameObject()->GetComponent<engine::ui::Canvas>()->sortingOrder();
}

struct ScreenControllerTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    // Null means that the screen was not made yet, which several tests rely on.
    UIBaseScreen* Cached(const std::string& name) const { return ui->GetScreenFromCache(name); }
};

// Walks one popup queue from its first entry to its last close. Queueing adds at the back and
// pushing adds at the front, over the popup that was showing.
TEST_F(ScreenControllerTest, QueuedAndPushedPopupsKeepStackQueueFocusAndDrawOrder) {
    int lastClosed = 0;
    ui->OnLastPopupClosed.Add(this, [&] { ++lastClosed; });
    ui->PushScreen("IngameUI");
    EXPECT_EQ(Stack(), Strings({"IngameUI"}));
    EXPECT_TRUE(TakesInput(Cached("IngameUI")));
    // The new-best popup shows only with a new best waiting.
    CelebrationRewardManager::highestScoreReward = std::make_shared<CelebrationReward>();

    for (const char* name : {"SaveMePopup", "HighScorePopup", "JigsawPopup"})
        ui->QueuePopup(name);
    EXPECT_EQ(Queue(), Strings({"SaveMePopup", "HighScorePopup", "JigsawPopup"}));
    EXPECT_EQ(ui->GetCurrentPopupName(), "SaveMePopup");
    // The first popup takes the input away from the screen below and switches the anchors off.
    EXPECT_FALSE(TakesInput(Cached("IngameUI")));
    EXPECT_FALSE(ui->anchorsActive());
    ASSERT_NE(Cached("SaveMePopup"), nullptr);
    EXPECT_TRUE(Cached("SaveMePopup")->isActive());
    // Only the head is made; the popups behind it wait as names.
    EXPECT_EQ(Cached("HighScorePopup"), nullptr);

    ui->PushPopup("CelebrationPopup");
    EXPECT_EQ(Queue(), Strings({"CelebrationPopup", "SaveMePopup", "HighScorePopup", "JigsawPopup"}));
    UIBaseScreen* pushed = Cached("CelebrationPopup");
    ASSERT_NE(pushed, nullptr);
    // The pushed popup draws one step above the popup it covers, remembers that popup's name, and
    // is moved to be the last sibling. The covered one stays visible but loses the input.
    EXPECT_EQ(CanvasOrder(pushed), CanvasOrder(Cached("SaveMePopup")) + 1);
    EXPECT_EQ(pushed->parentScreen, "SaveMePopup");
    EXPECT_TRUE(Cached("SaveMePopup")->isActive());
    EXPECT_FALSE(TakesInput(Cached("SaveMePopup")));
    EXPECT_TRUE(TakesInput(pushed));
    EXPECT_EQ(pushed->transform()->GetSiblingIndex(), pushed->transform()->parent()->childCount() - 1);

    // The pushed popup's own close button takes the tap, and the covered one gets input back.
    probe.Click("UIRoot/PopupCanvas/CelebrationPopup/Panel/Close");
    EXPECT_EQ(Queue(), Strings({"SaveMePopup", "HighScorePopup", "JigsawPopup"}));
    EXPECT_FALSE(pushed->isActive());
    // The link to the covered popup is dropped on closing, so that the cached popup does not carry
    // it into its next showing.
    EXPECT_EQ(pushed->parentScreen, "");
    EXPECT_TRUE(TakesInput(Cached("SaveMePopup")));
    // Input goes back to the popup underneath, not to the screen, because the queue still has
    // entries.
    EXPECT_FALSE(TakesInput(Cached("IngameUI")));

    ui->ClosePopup("JigsawPopup");  // the name is not consulted: the head closes
    EXPECT_EQ(Queue(), Strings({"HighScorePopup", "JigsawPopup"}));
    // Now that it is the head, the popup that was only a name has been made and shown.
    EXPECT_TRUE(Cached("HighScorePopup")->isActive());
    EXPECT_EQ(lastClosed, 0);

    // Two popups are left, yet closing them together reports the last close once. Input and
    // anchors return to the screen, and the screen stack is untouched.
    ui->CloseAllPopups();
    EXPECT_EQ(Queue(), Strings());
    EXPECT_FALSE(ui->isShowingPopup());
    EXPECT_TRUE(TakesInput(Cached("IngameUI")));
    EXPECT_TRUE(ui->anchorsActive());
    EXPECT_EQ(lastClosed, 1);
    EXPECT_EQ(Stack(), Strings({"IngameUI"}));

    // Pushing the covering popup again finds its orders already above: nothing moves.
    ui->QueuePopup("SaveMePopup");
    ui->PushPopup("CelebrationPopup");
    EXPECT_EQ(CanvasOrder(Cached("CelebrationPopup")), CanvasOrder(Cached("SaveMePopup")) + 1);
}

TEST_F(ScreenControllerTest, ClosingQueuedPopupsNeverTouchesOnesThatWereNotMade) {
    ui->PushScreen("IngameUI");
    for (const char* name : {"SaveMePopup", "HighScorePopup", "JigsawPopup"})
        ui->QueuePopup(name);

    // Unlike ClosePopup, this call goes by the name. It takes a waiting popup out of the queue
    // without making it, and a name that is not queued changes nothing.
    ui->CloseActivePopup("JigsawPopup");
    ui->CloseActivePopup("NoSuchPopup");
    EXPECT_EQ(Queue(), Strings({"SaveMePopup", "HighScorePopup"}));
    EXPECT_EQ(Cached("JigsawPopup"), nullptr);
    EXPECT_TRUE(Cached("SaveMePopup")->isActive());
    EXPECT_TRUE(ui->isShowingPopup());

    // With the head still playing its exit, the rest leave the queue without ever being made.
    UIBaseScreen* head = Cached("SaveMePopup");
    // The head is already showing, so its slow exit is fitted by hand. Enter is called only to
    // hand over the callback that will hide it.
    head->animatorCtrl = head->gameObject()->AddComponent<SlowExit>();
    head->animatorCtrl->Enter(nullptr, [head] { head->Hide(); });
    int lastClosed = 0;
    ui->OnLastPopupClosed.Add(this, [&] { ++lastClosed; });
    ui->CloseAllPopups();
    // The queue is empty at once, but the head is still on screen. Until its exit ends it counts
    // as showing and the screen below gets no input.
    EXPECT_EQ(Queue(), Strings());
    EXPECT_TRUE(ui->isShowingPopup());
    EXPECT_FALSE(TakesInput(Cached("IngameUI")));
    // Thirty frames are enough for the quarter second of the exit.
    Frames(30);
    EXPECT_FALSE(head->isActive());
    EXPECT_FALSE(ui->isShowingPopup());
    EXPECT_EQ(Cached("HighScorePopup"), nullptr);
    EXPECT_TRUE(TakesInput(Cached("IngameUI")));
    // The event waited for the end of the exit and came once for the whole queue.
    EXPECT_EQ(lastClosed, 1);
}

TEST_F(ScreenControllerTest, IgnoringTheLastPopupClosedSwallowsOneEventOnly) {
    int lastClosed = 0;
    ui->OnLastPopupClosed.Add(this, [&] { ++lastClosed; });
    // The flag is used up by the first last-close event it holds back, so the second round, which
    // does not set it again, is counted.
    ui->ignoreLastPopupClosed = true;
    ui->QueuePopup("SaveMePopup");
    ui->ClosePopup("");
    EXPECT_EQ(lastClosed, 0);
    ui->QueuePopup("SaveMePopup");
    ui->ClosePopup("");
    EXPECT_EQ(lastClosed, 1);
}

// One mix of rewards waiting at game over and the popups it must queue, in order. The last list
// has one entry more than the queue: with both popups it is false, false, true, so the screen
// finishes only after the second close.
struct ChainCase {
    bool highScore;
    bool blocks;
    Strings queue;
    std::vector<bool> finishedAfterEachClose;  // after the game-over call, then after each close
};

TEST_F(ScreenControllerTest, GameOverChainQueuesItsPopupsAndFinishesAfterTheLast) {
    const ChainCase cases[] = {
        {false, false, {}, {true}},
        {true, false, {"HighScorePopup"}, {false, true}},
        {false, true, {"JigsawPopup"}, {false, true}},
        {true, true, {"HighScorePopup", "JigsawPopup"}, {false, false, true}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "highScore " << c.highScore << ", blocks " << c.blocks);
        // Gives each row a fresh scene. The test framework has already run SetUp once and will run
        // TearDown after the body, so the pair is called in this order.
        TearDown();
        SetUp();
        // A best no run reaches: only the case's own new best queues the popup.
        GameDataInfo::Instance().ResetHighestScoreTo(1000000000);
        // Static, so rebuilding the scene does not clear what the row before left behind.
        CelebrationRewardManager::canShowMultipleQueuedCelebrations = false;
        if (c.highScore) CelebrationRewardManager::highestScoreReward = std::make_shared<CelebrationReward>();
        if (c.blocks) GameStats::Instance().PickupBlocks(2);
        ui->PushScreen("IngameUI");
        ui->EndlessGameOverTriggered();
        EXPECT_EQ(Stack(), Strings({"IngameUI", "EndlessGameoverUI"}));
        auto* screen = dynamic_cast<GameOverScreen*>(Cached("EndlessGameoverUI"));
        ASSERT_NE(screen, nullptr);
        // A finished screen is one whose hasBeenSetupAfterAGame is false again. In the first row
        // nothing is queued and it finishes at once, so there the coins must be counting up.
        EXPECT_TRUE(screen->hasBeenSetupAfterAGame || screen->countingUpCoins);
        EXPECT_EQ(Queue(), c.queue);
        // Set only when a new best is in the chain; waiting blocks alone do not raise it.
        EXPECT_EQ(CelebrationRewardManager::canShowMultipleQueuedCelebrations, c.highScore);
        EXPECT_EQ(!screen->hasBeenSetupAfterAGame, c.finishedAfterEachClose[0]);
        // Each close brings up the next popup or, after the last one, finishes the screen.
        for (size_t i = 1; i < c.finishedAfterEachClose.size(); ++i) {
            ui->ClosePopup("");
            EXPECT_EQ(!screen->hasBeenSetupAfterAGame, c.finishedAfterEachClose[i]) << "after close " << i;
        }
        // A second game over while the screen is on top changes nothing.
        ui->EndlessGameOver();
        EXPECT_EQ(Stack(), Strings({"IngameUI", "EndlessGameoverUI"}));
        CelebrationRewardManager::canShowMultipleQueuedCelebrations = false;
    }
}

TEST_F(ScreenControllerTest, PauseAndResumeByButtonsKeepTheStackFromGrowing) {
    ui->PushScreen("IngameUI");
    // Repeating the round shows that resuming takes the pause screen off the stack. If it pushed
    // the run screen instead, the stack would be longer after each round.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
        EXPECT_EQ(Stack(), Strings({"IngameUI", "PauseUI"})) << "round " << round;
        ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Resume"));
        EXPECT_EQ(Stack(), Strings({"IngameUI"})) << "round " << round;
        EXPECT_TRUE(Cached("IngameUI")->isActive());
        EXPECT_FALSE(Cached("PauseUI")->isActive());
    }
}

TEST_F(ScreenControllerTest, ReturningToAStackedScreenCutsBackToIt) {
    for (const char* name : {"FrontUI", "IngameUI", "PauseUI", "EndlessGameoverUI"})
        ui->PushScreen(name);
    EXPECT_EQ(Stack(), Strings({"FrontUI", "IngameUI", "PauseUI", "EndlessGameoverUI"}));
    // The name is already in the stack at the second place, so the two screens above it are
    // dropped and four entries become two. No second copy is pushed on top.
    ui->PushScreen("IngameUI");
    EXPECT_EQ(Stack(), Strings({"FrontUI", "IngameUI"}));
    EXPECT_FALSE(Cached("EndlessGameoverUI")->isActive());

    ui->BackToPrevious();
    EXPECT_EQ(Stack(), Strings({"FrontUI"}));
    EXPECT_TRUE(Cached("FrontUI")->isActive());
    // The last screen cannot be taken away; the call leaves the stack as it is and logs an error.
    ui->BackToPrevious();
    EXPECT_EQ(Stack(), Strings({"FrontUI"}));
    EXPECT_TRUE(engine::Debug::CapturedContains(
        "Tried to remove the only screen in the stack. You dun goofed.", engine::LogType::Error));
}

TEST_F(ScreenControllerTest, PushRulesForEmptyTopPauseAndGameOverNames) {
    // An empty name opens nothing, not even on an empty stack.
    ui->PushScreen("");
    EXPECT_EQ(Stack(), Strings());
    ui->PushScreen("IngameUI");
    // Pushing the screen that is already on top does not add it again.
    ui->PushScreen("IngameUI");
    EXPECT_EQ(Stack(), Strings({"IngameUI"}));

    // A dead runner cannot be paused, so the push of the pause screen is refused.
    mode->isDead = true;
    ui->PushScreen("PauseUI");
    EXPECT_EQ(Stack(), Strings({"IngameUI"}));
    mode->isDead = false;

    // Leaving the in-run screen for the menu is a plain push; from game over it also leaves the run.
    TasksManager::Instance().inRun = true;
    game->TriggerPause(true);
    ui->PushScreen("FrontUI");
    EXPECT_EQ(Stack(), Strings({"IngameUI", "FrontUI"}));
    EXPECT_TRUE(game->isGamePaused());
    ui->EndlessGameOver();
    ui->PushScreen("FrontUI");
    // Leaving the run takes a few frames to complete, so the markers are read only after them.
    Frames(3);
    EXPECT_FALSE(game->isGamePaused());
    EXPECT_FALSE(TasksManager::Instance().inRun);
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
}

TEST_F(ScreenControllerTest, BarsAndBackgroundFollowTheScreen) {
    ui->PushScreen("FrontUI");
    ASSERT_NE(Cached("TopPanel"), nullptr);
    EXPECT_TRUE(Cached("TopPanel")->isActive());
    EXPECT_TRUE(Cached("BottomPanel")->isActive());
    EXPECT_EQ(ui->topBottomCanvas->sortingOrder(), 23);  // "FrontUI" has the third bar depth
    // Null shows that the background was not even made, as nothing has needed it so far.
    EXPECT_EQ(Cached("NotebookPanel"), nullptr);         // the main menu hides the background

    ui->PushScreen("EndlessGameoverUI");
    EXPECT_FALSE(Cached("TopPanel")->isActive());
    EXPECT_FALSE(Cached("BottomPanel")->isActive());
    // The first screen that wants the background gets it made, while the bars, made earlier, are
    // only hidden.
    ASSERT_NE(Cached("NotebookPanel"), nullptr);
    EXPECT_TRUE(Cached("NotebookPanel")->isActive());
}

TEST_F(ScreenControllerTest, PauseButtonWithoutARunControllerDoesNothing) {
    // The frame lets the destruction take effect, so that Game::Instance() is null before the
    // screen opens.
    engine::Object::Destroy(game->gameObject());
    Frames(1);
    ASSERT_EQ(Game::Instance(), nullptr);
    ui->PushScreen("IngameUI");
    EXPECT_TRUE(
        engine::Debug::CapturedContains("You must be running the wrong scene", engine::LogType::Error));
    // The click itself gets through, and without a run to pause the stack stays as it was.
    EXPECT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
    Frames(2);
    EXPECT_EQ(Stack(), Strings({"IngameUI"}));
}

TEST_F(ScreenControllerTest, LosingFocusInARunPausesAndRegainingItOpensThePauseScreenOnce) {
    // One state of the run when the focus is lost, with the stack expected after it comes back.
    // Only a live run is paused and led to the pause screen.
    struct Case {
        bool dead;
        bool inGame;
        Strings stack;
    };
    const Case cases[] = {{false, true, {"IngameUI", "PauseUI"}}, {true, false, {"IngameUI"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dead " << c.dead);
        TearDown();
        SetUp();
        mode->isDead = c.dead;
        game->IsInGame.SetValue(c.inGame);
        int resumed = 0;
        // This event is static and the handler refers to a local of this round, so it has to be
        // removed below before the round ends.
        UIScreenController::OnApplicationResumed.Add(this, [&] { ++resumed; });
        ui->PushScreen("IngameUI");
        ui->OnApplicationFocus(false);
        // Losing the focus stops time at once in a live run; with a dead runner it stays at 1.
        EXPECT_EQ(engine::Time::timeScale(), c.dead ? 1.0f : 0.0f);
        EXPECT_FALSE(UIScreenController::GameIsFocused());
        ui->OnApplicationFocus(true);
        EXPECT_EQ(Stack(), Strings({"IngameUI"}));  // not before the next frame
        Frames(3);
        EXPECT_EQ(Stack(), c.stack);
        // The three frames after the return bring one notice, not one for each frame, and it comes
        // for a dead runner too.
        EXPECT_EQ(resumed, 1);
        UIScreenController::OnApplicationResumed.Remove(this);
        // Time is still stopped after the first row, and the scale must not carry over into the
        // next.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ScreenControllerTest, FieldOfViewUsesTheScreenRatioAsAFraction) {
    // The design is 1080 wide seen from 800: a square screen sees its half angle, atan(0.675), in
    // degrees; a portrait screen (a ratio of 0 in whole numbers) a wider view, a landscape one a
    // narrower one.
    struct Case {
        int width, height;
        float degrees;
    };
    // The angle is 2 x atan(tan(a / 2) / ratio), where a is the square screen's 34.0193 degrees.
    // For 1080 x 1920 the ratio is 0.5625: tan of 17.01 degrees is about 0.306, divided by the
    // ratio 0.544, and twice its arc tangent is 57.08 degrees.
    for (const Case c : {Case{1080, 1920, 57.0791f}, Case{1920, 1080, 19.5274f}, Case{720, 720, 34.0193f}}) {
        EXPECT_NEAR(UIScreenController::CalculateCameraFieldOfView(c.width, c.height, 1080.0f, 800.0f),
                    c.degrees, 1e-3)
            << c.width << " x " << c.height;
    }
    // A height of 0 leaves no ratio to divide by, and the answer is 0.
    EXPECT_EQ(UIScreenController::CalculateCameraFieldOfView(1080, 0, 1080.0f, 800.0f), 0.0f);

    // The camera form reads the camera's own viewport.
    engine::ui::UIScreen::SetSize(1080, 1920);
    auto* camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    EXPECT_NEAR(UIScreenController::CalculateCameraFieldOfView(camera, 1080.0f, 800.0f), 57.0791f, 1e-3);
    // Without a camera the result is 0 as well.
    EXPECT_EQ(UIScreenController::CalculateCameraFieldOfView(nullptr, 1080.0f, 800.0f), 0.0f);
}

TEST_F(ScreenControllerTest, MissingTemplateIsLoggedAndOpensNothing) {
    ui->PushScreen("IngameUI");
    // A missing screen is an error, since something asked for it directly; a missing queued popup
    // gets only a plain log entry.
    ui->PushScreen("NoSuchScreen");
    ui->QueuePopup("NoSuchPopup");
    EXPECT_EQ(Stack(), Strings({"IngameUI"}));
    EXPECT_TRUE(engine::Debug::CapturedContains("NoSuchScreen", engine::LogType::Error));
    // A queued offer whose content is not there is skipped quietly: the log says so, nothing warns.
    EXPECT_TRUE(engine::Debug::CapturedContains("NoSuchPopup"));
    // Goes through all captured entries that name the popup, as a single warning among them would
    // break the rule.
    for (const auto& entry : engine::Debug::Captured())
        if (entry.text.find("NoSuchPopup") != std::string::npos)
            EXPECT_EQ(entry.type, engine::LogType::Log) << entry.text;
    // Closing after the skipped popup must be harmless and leave the queue empty.
    ui->ClosePopup("");
    EXPECT_EQ(Queue(), Strings());
}

}  // namespace

namespace {

TEST_F(ScreenControllerTest, TheMainMenuWaitsForTheSceneLoader) {
    GameDataInfo::Instance().SetDialogueCompleted(true);
    // Holds the menu back: while this is false, five frames pass without a screen. Once it turns
    // true, the request made earlier is carried out without being repeated.
    LoadScene::finished = false;
    ui->ShowMainMenu();
    Frames(5);
    EXPECT_TRUE(ui->GetTopScreenName().empty());
    LoadScene::finished = true;
    Frames(2);
    EXPECT_EQ(ui->GetTopScreenName(), "CoverUI") << "the cover stands before the main menu";
    // Static, so it is put back for the tests that follow.
    LoadScene::finished = false;
}

TEST_F(ScreenControllerTest, AMissingGestureCameraIsTakenFromTheMainCamera) {
    // The fixture's own controller has to be gone before another is made in its place.
    engine::Object::Destroy(ui->gameObject());
    Frames(1);
    // A controller whose depth list is complete, so its creation goes past the early return.
    auto makeController = [] {
        engine::GameObject* go = engine::GameObject::Create("Screens");
        // Kept inactive while the component is added, so that its start-up code waits until the
        // depth list is filled and runs on the activation below.
        go->SetActive(false);
        auto* controller = go->AddComponent<UIScreenController>();
        controller->_topBottomDepth.assign(32, 0);
        go->SetActive(true);
        return controller;
    };
    // Empties the static reference, so that the new controller has a gap to fill.
    UIScreenController::mainCamera = nullptr;
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag is what marks this camera as the main one, and the name alone would not do.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    UIScreenController* controller = makeController();
    EXPECT_EQ(UIScreenController::mainCamera.Get(), camera);
    // One that is set already stays.
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    UIScreenController::mainCamera = other;
    // The first controller is removed, and given a frame to go, so that the second runs its own
    // start-up. This time the reference is taken, and it must not be replaced by the tagged
    // camera.
    engine::Object::Destroy(controller->gameObject());
    Frames(1);
    makeController();
    EXPECT_EQ(UIScreenController::mainCamera.Get(), other);
    // Clears the static reference, so that it does not point to a camera of this test later on.
    UIScreenController::mainCamera = nullptr;
}

}  // namespace

TEST_F(ScreenControllerTest, APopupHidesTheMenuCharacterAndGameOverModelsUntilTheLastCloses) {
    UIModelController* models = UIModelController::Instance();
    ASSERT_NE(models, nullptr);
    ASSERT_NE(models->CharacterAnchor, nullptr);
    ASSERT_NE(models->GameOverAnchor, nullptr);
    // Reads both anchors afresh at each call, character first and game over second.
    auto shown = [&] {
        return std::vector<bool>{models->CharacterAnchor->gameObject()->activeSelf(),
                                 models->GameOverAnchor->gameObject()->activeSelf()};
    };
    ui->PushScreen("IngameUI");
    EXPECT_EQ(shown(), std::vector<bool>({true, true}));
    ui->QueuePopup("SaveMePopup");
    // A plain popup: the new-best popup closes at once without a new best.
    ui->QueuePopup("JigsawPopup");
    // One popup is enough to hide both anchors, and the second in the queue changes nothing
    // further.
    EXPECT_EQ(shown(), std::vector<bool>({false, false}));
    ui->ClosePopup("");
    EXPECT_EQ(shown(), std::vector<bool>({false, false})) << "the next popup still covers them";
    ui->ClosePopup("");
    // The models come back with the last close and without a frame in between.
    EXPECT_EQ(shown(), std::vector<bool>({true, true}));
}

TEST_F(ScreenControllerTest, TheSaveMeModelHidesWhileAPopupCoversTheOfferAndReturnsWithItsFocus) {
    UIModelController* models = UIModelController::Instance();
    ASSERT_NE(models, nullptr);
    ASSERT_NE(models->SaveMePopupAnchor, nullptr);
    engine::GameObject* anchor = models->SaveMePopupAnchor->gameObject();
    // The offer's own popup is the exception to hiding models: while it has the focus, its model
    // stands on this anchor.
    ui->PushScreen("IngameUI");
    ui->QueuePopup("SaveMePopup");
    EXPECT_TRUE(anchor->activeSelf());
    ui->PushPopup("NoNetworkPopup");  // as the video button does without a network
    // Covering the offer takes its focus, and the model is hidden at once, although the offer
    // stays in the queue.
    EXPECT_FALSE(anchor->activeSelf());
    // Nothing is closed by hand here: the model returns because the covering popup ends by itself
    // and the offer is the head again.
    Frames(150);  // the no-network popup closes itself
    EXPECT_EQ(ui->GetCurrentPopupName(), "SaveMePopup");
    EXPECT_TRUE(anchor->activeSelf());
}
