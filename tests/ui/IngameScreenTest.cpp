#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterState.h"
#include "character/Helmet.h"
#include "character/Running.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "decoration/DataBase.h"
#include "decoration/Multiple.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MarathonSpinManager.h"
#include "meta/TasksManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/ThiefMove.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "ui/UiFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/screens/IngameScreen.h"

namespace {

// Stands in for the runner: covers `speed` meters a second of game time, in whole meters.
class Runner : public engine::Behaviour {
public:
    float speed = 30.0f;
    // Holds the unrounded distance. At 30 m/s a frame adds 0.5 m, which the whole meters given to
    // GameStats would lose each time if the sum were kept there.
    double distance = 0.0;
    void Update() override {
        distance += static_cast<double>(speed) * engine::Time::deltaTime();
        GameStats::Instance().meters = static_cast<float>(std::floor(distance));
    }
};

constexpr const char* kScore = "UIRoot/ScreenCanvas/IngameUI/Top/Score";
constexpr const char* kCountdown = "UIRoot/ScreenCanvas/IngameUI/Countdown";

struct IngameScreenTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    IngameScreen* screen = nullptr;
    // GameStats is reset before the push, so the screen starts counting from zero meters. The
    // ASSERTs end only this helper; a test that called it goes on with its next line.
    void OpenRun() {
        GameStats::Instance().Reset();
        ui->PushScreen("IngameUI");
        screen = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI"));
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(IngameScreen::instance, screen);
    }
};

TEST_F(IngameScreenTest, ScoreTextIsPaddedToSixDigits) {
    OpenRun();
    struct Case {
        float meters;
        const char* text;
    };
    // Six digits are the least width, not the greatest: 4521 gets two zeros in front, while
    // 1234567 is shown whole.
    const Case cases[] = {
        {0, "000000"}, {4521, "004521"}, {99999, "099999"}, {123456, "123456"}, {1234567, "1234567"}};
    for (const Case& c : cases) {
        // The score grows with the distance covered, so a reset before every case makes its meters
        // count from zero instead of from the previous case.
        GameStats::Instance().Reset();
        GameStats::Instance().meters = c.meters;
        Frames(1);
        EXPECT_EQ(probe.GetText(kScore), c.text);
    }
}

TEST_F(IngameScreenTest, TheFrameStepDrivesTheScoreOnlyWhileTheScreenRunsUnpaused) {
    OpenRun();
    Runner* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    runner->SetExecutionOrder(-100);  // meters first, as the run controller updates them
    Frames(60);
    const int afterOneSecond = GameStats::Instance().score();
    // One second at 30 m/s gives 30 m, but the summed frame times may end just below it, and
    // rounding down then gives 29.
    EXPECT_GE(afterOneSecond, 29);
    EXPECT_LE(afterOneSecond, 30);
    EXPECT_EQ(probe.GetText(kScore), "0000" + std::to_string(afterOneSecond));

    // A frozen run controller freezes the score, then it catches up with the distance.
    game->Pause(true);
    Frames(30);
    EXPECT_EQ(GameStats::Instance().score(), afterOneSecond);
    game->Pause(false);
    Frames(1);
    // With a multiplier of 1 the score equals the whole meters. Equality after the pause means
    // that the meters of the frozen frames were neither dropped nor counted twice.
    EXPECT_EQ(GameStats::Instance().score(), static_cast<int>(GameStats::Instance().meters));

    // The decoration level multiplies: at level 3 the next meters count three times.
    Cultivate::DataBase::Instance().level = 3.0f;
    // Score and meters are compared by their growth, because the part earned before the level
    // change was counted once. Thirty frames bring about 15 m, so about 45 points.
    const int before = GameStats::Instance().score();
    const float metersBefore = GameStats::Instance().meters;
    Frames(30);
    EXPECT_EQ(GameStats::Instance().score() - before,
              3 * static_cast<int>(GameStats::Instance().meters - metersBefore));
    // The level lives in a shared instance, so it is put back to 1 by hand.
    Cultivate::DataBase::Instance().level = 1.0f;

    // With the screen gone, nothing turns distance into score.
    ui->PushScreen("EndlessGameoverUI");
    // Read after the push, so it includes whatever the screen counted up to its closing. The
    // Runner goes on adding meters in the frames that follow, and they must not reach the score.
    const int atGameOver = GameStats::Instance().score();
    Frames(30);
    EXPECT_EQ(GameStats::Instance().score(), atGameOver);
}

TEST_F(IngameScreenTest, ResumeCountdownRunsOnRealTimeWhileTheTimeScaleIsZero) {
    OpenRun();
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
    game->TriggerPause(true);  // as the pause screen does
    ASSERT_EQ(ui->GetTopScreenName(), "PauseUI");
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Resume"));
    ASSERT_EQ(ui->GetTopScreenName(), "IngameUI");
    // Back on the in-run screen the time scale is still zero: the world stays frozen until the
    // countdown has ended, not just until the pause screen closes.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);

    const double gameTimeAtStart = engine::Time::timeAsDouble();
    const double realAtStart = engine::Time::realtimeSinceStartupAsDouble();
    // Takes a text only when it differs from the last one kept and is not empty, so the list shows
    // the order of the digits however many frames each one lasts.
    std::vector<std::string> shown;
    float largestScale = 0.0f;
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a countdown that never ends into a failed check
    // instead of a hanging test.
    while (game->isGamePaused() && frames < 600) {
        Frames(1);
        ++frames;
        const std::string text = probe.GetText(kCountdown);
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        largestScale = std::max(largestScale, screen->countdownLabel->transform()->localScale().x);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    const double realElapsed = engine::Time::realtimeSinceStartupAsDouble() - realAtStart;
    // Three digits at 1.75 a second take 3 / 1.75 = 1.71 s, about 0.57 s each. The tolerance of
    // 0.05 s is three frames.
    EXPECT_NEAR(realElapsed, 3.0 / 1.75, 0.05);
    EXPECT_EQ(engine::Time::timeAsDouble(), gameTimeAtStart);  // the game stood still meanwhile
    // The label's scale peaks at 1.5, but it is sampled once a frame and may miss the peak itself,
    // so anything above 1.4 will do.
    EXPECT_GT(largestScale, 1.4f);
    EXPECT_LE(largestScale, 1.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(probe.GetText(kCountdown), "");
    EXPECT_FALSE(screen->countdownLabel->enabled());
}

TEST_F(IngameScreenTest, FreshShowStartsTheRunWithoutACountdown) {
    // Cleared first, so that finding it true below proves that showing the screen set it.
    TasksManager::Instance().inRun = false;
    Cultivate::DataBase::Instance().level = 2.0f;
    OpenRun();
    Frames(5);
    EXPECT_FALSE(screen->_countingDown);
    EXPECT_EQ(probe.GetText(kCountdown), "");
    EXPECT_TRUE(TasksManager::Instance().inRun);
    // The badge takes the decoration level on its own, without booster or doubling.
    EXPECT_EQ(screen->multiple->Number(), 2);
    EXPECT_TRUE(probe.Find("UIRoot/ScreenCanvas/IngameUI/PauseButton")->activeSelf());
    EXPECT_FALSE(probe.Find("UIRoot/ScreenCanvas/IngameUI/MarathonToken")->activeSelf());
    Cultivate::DataBase::Instance().level = 1.0f;
}

TEST_F(IngameScreenTest, BadgeFollowsTheMultiplier) {
    OpenRun();
    struct Step {
        bool booster;
        bool doubled;
        int badge;
    };
    // Level 1: the booster adds 5, doubling doubles; the badge only drops once doubling is off.
    const Step steps[] = {{true, false, 6}, {true, true, 12}, {false, true, 12}, {false, false, 1}};
    // The order matters, since each step starts from what the last one left: (1 + 5) = 6, then 6 *
    // 2 = 12. In the third step level 1 doubled would be 2, yet the badge holds 12, and only the
    // fourth step brings it down to 1.
    for (const Step& s : steps) {
        GameStats::Instance().SetScoreBoosterActivated(s.booster);
        GameDataInfo::Instance().SetDoubleScore(s.doubled);
        Frames(1);
        EXPECT_EQ(screen->multiple->Number(), s.badge)
            << "booster " << s.booster << ", doubled " << s.doubled;
    }
}

TEST_F(IngameScreenTest, StolenCoinsCountBackIntoTheRun) {
    OpenRun();
    ThiefMove* thief = engine::GameObject::Create("Thief")->AddComponent<ThiefMove>();
    thief->thiefStealCoins = 12;
    GameStats::Instance().SetCoins(5);
    screen->MoveCoinIcons();
    Frames(30);
    // Half a second in, part of the coins has already been counted: the number climbs while the
    // icons are still flying, not in one jump at the end.
    EXPECT_GT(GameStats::Instance().coins(), 5);
    EXPECT_TRUE(probe.Find("UIRoot/ScreenCanvas/IngameUI/CoinIcons/Coin0")->activeSelf());
    Frames(240);
    EXPECT_EQ(GameStats::Instance().coins(), 17);
    // The 12 returned coins also charge the helmet, while the 5 given through SetCoins do not
    // appear in that charge.
    EXPECT_EQ(GameStats::Instance().coinsForHelm(), 12);
    // The thief's store is emptied, so a second call would have nothing to give back twice.
    EXPECT_EQ(thief->thiefStealCoins, 0);
    EXPECT_EQ(probe.GetText("UIRoot/ScreenCanvas/IngameUI/Top/Coins"), "17");
    EXPECT_FALSE(probe.Find("UIRoot/ScreenCanvas/IngameUI/CoinIcons/Coin4")->activeSelf());
}

TEST_F(IngameScreenTest, StolenCoinsAddToTheLiveCountKeepingCoinsPickedUpMeanwhile) {
    OpenRun();
    ThiefMove* thief = engine::GameObject::Create("Thief")->AddComponent<ThiefMove>();
    // 12 coins can be spread over several icons; a single coin cannot, so it covers the case of
    // fewer coins than icons. The same thief is filled again for each pass.
    for (const int stolen : {12, 1}) {
        SCOPED_TRACE(stolen);
        thief->thiefStealCoins = stolen;
        GameStats::Instance().SetCoins(5);
        screen->MoveCoinIcons();
        Frames(60);
        // The runner picks up a coin of its own while the stolen ones come back.
        GameStats::Instance().SetCoins(GameStats::Instance().coins() + 1);
        Frames(200);
        // 5 + 12 + 1 = 18, then 5 + 1 + 1 = 7. If the screen wrote back a total worked out at the
        // start, the coin picked up halfway would be lost.
        EXPECT_EQ(GameStats::Instance().coins(), 5 + stolen + 1);
    }
}

TEST_F(IngameScreenTest, PickupBoxCountsChestsAndPiecesThenHides) {
    OpenRun();
    GameStats::Instance().PickupBlocks(1);
    GameStats::Instance().PickupBlocks(4);
    // The shipped clips time the box: the icon's flight, then the box's own clip.
    ASSERT_NE(screen->pickIconAni, nullptr);
    ASSERT_NE(screen->pickBoxAni, nullptr);
    ASSERT_NE(screen->pickIconAni->GetClip("UIani04"), nullptr);
    ASSERT_NE(screen->pickBoxAni->GetClip("UIani01"), nullptr);
    // Clip length plus a margin of 0.1 s, in frames, rounded up: a clip of 0.51 s gives 0.61 * 60
    // = 36.6, so 37. Taking the length from the clip keeps the test in step with the asset.
    const int flight =
        static_cast<int>(std::ceil((screen->pickIconAni->GetClip("UIani04")->length() + 0.1f) * 60.0f));
    const int box =
        static_cast<int>(std::ceil((screen->pickBoxAni->GetClip("UIani01")->length() + 0.5f) * 60.0f));
    // Two pickups are already in the stats, but the box opens with X 1 and moves to X 2 only when
    // the icon lands.
    screen->ShowPickBox(PropType::blocks, 0, 0);
    EXPECT_TRUE(probe.Find("UIRoot/ScreenCanvas/IngameUI/PickBox")->activeSelf());
    EXPECT_EQ(probe.GetText("UIRoot/ScreenCanvas/IngameUI/PickBox/Num"), "X 1");
    EXPECT_TRUE(screen->pickIconAni->IsPlaying("UIani04"));
    ASSERT_NE(screen->tuoweiEffect, nullptr);
    EXPECT_TRUE(screen->tuoweiEffect->isPlaying()) << "the icon flies with its trail";
    // The two steps bracket the landing: the first ends two frames before the computed one, the
    // second one frame after it.
    Frames(flight - 2);
    EXPECT_EQ(probe.GetText("UIRoot/ScreenCanvas/IngameUI/PickBox/Num"), "X 1");
    Frames(3);
    EXPECT_EQ(probe.GetText("UIRoot/ScreenCanvas/IngameUI/PickBox/Num"), "X 2");
    EXPECT_TRUE(screen->pickBoxAni->IsPlaying("UIani01"));
    EXPECT_FALSE(screen->tuoweiEffect->isPlaying());
    // The box's own clip starts at the landing, so its time is counted from there, with two frames
    // to spare.
    Frames(box + 2);
    EXPECT_FALSE(probe.Find("UIRoot/ScreenCanvas/IngameUI/PickBox")->activeSelf());
}

TEST_F(IngameScreenTest, AMarathonTokenPopsUpThenArcsDownToTheCounterWhichTakesTheRunTotal) {
    constexpr const char* kCounter = "UIRoot/ScreenCanvas/IngameUI/MarathonToken";
    constexpr const char* kFly = "UIRoot/ScreenCanvas/IngameUI/MarathonTokenFly";
    MarathonSpinManager& marathon = MarathonSpinManager::Instance();
    // Set before the screen opens, because the counter is shown only while the marathon is open.
    marathon.open = true;
    marathon.marathonTotalCollectCount = 0;
    OpenRun();
    Frames(1);
    ASSERT_TRUE(probe.Find(kCounter)->activeSelf());
    EXPECT_EQ(probe.GetText(kCounter), "0");

    engine::GameObject* fly = probe.Find(kFly);
    // Both ends of the flight are noted before the event, as the token itself is what moves from
    // one to the other.
    const engine::Vector3 start = fly->transform()->position();
    const engine::Vector3 end = probe.Find(std::string(kCounter) + "/Icon")->transform()->position();
    // The total is in place before the event is raised, so a handler that reads it finds the new
    // value.
    marathon.marathonTotalCollectCount = 3;
    marathon.OnTokenCollectEvent.Invoke(3);
    EXPECT_TRUE(fly->activeSelf());
    EXPECT_EQ(probe.GetText(std::string(kFly) + "/Amount"), "X3");
    // The token stays put while it pops up, then goes below the straight line to the counter.
    Frames(27);
    EXPECT_EQ(fly->transform()->position(), start);
    bool below = false;
    for (int i = 0; i < 30 && fly->activeSelf(); ++i) {
        Frames(1);
        const engine::Vector3 at = fly->transform()->position();
        // The share of the horizontal way covered so far, from 0 at the start to 1 at the counter.
        // It needs the two ends to have different x values.
        const float along = (at.x - start.x) / (end.x - start.x);
        // Compares the token with the straight line at the same share. With y going from 1000 to
        // 600, the line is at 800 halfway, so the token must be under 799. Near the ends arc and
        // line meet, so the outer 5% is left out.
        if (along > 0.05f && along < 0.95f && at.y < start.y + along * (end.y - start.y) - 1.0f) below = true;
    }
    EXPECT_TRUE(below);
    Frames(10);
    EXPECT_FALSE(fly->activeSelf());
    // The token keeps its last position when it is hidden, which shows that the flight ended at
    // the counter's icon and was not cut short.
    EXPECT_LT((fly->transform()->position() - end).magnitude(), 0.01f);
    EXPECT_EQ(probe.GetText(kCounter), "3");
    EXPECT_TRUE(probe.Find(std::string(kCounter) + "/Icon")
                    ->GetComponent<engine::Animation>()
                    ->IsPlaying("InGameCollectGet"));
    marathon.open = false;
}

TEST_F(IngameScreenTest, FirstAttackHintShowsOncePerProfile) {
    OpenRun();
    PlayerPrefsDict::SetInt("IsFirstAttack", 0);
    screen->ShowJianTou();
    EXPECT_EQ(PlayerPrefsDict::GetInt("IsFirstAttack", 0), 1);
    // 7 serves as a marker. Showing the hint writes 1, so a value still at 7 means that the second
    // call did nothing; it also shows that the check is for zero, not for exactly 1.
    PlayerPrefsDict::SetInt("IsFirstAttack", 7);
    screen->ShowJianTou();
    EXPECT_EQ(PlayerPrefsDict::GetInt("IsFirstAttack", 0), 7);
}

}  // namespace

namespace {

// Counts restarts, so a second start of an active helmet shows.
class CountingHelmet : public Helmet {
public:
    int resets = 0;
    void Reset() override { ++resets; }
    // Stays active until asked to stop, as a helmet run does.
    engine::Routine Begain() override {
        // Waiting for the next frame hands control back between checks; without it the loop would
        // never let anything else run to set stop.
        while (stop == 0)
            co_await engine::NextFrame();
    }
};

TEST_F(IngameScreenTest, HelmetButtonStartsAHelmetOnlyWhileRunningWithStockAndNoneActive) {
    struct Case {
        const char* name;
        bool running;
        int stock;
        // The state before the click; the field after it is the state expected once the button was
        // pressed.
        bool alreadyActive;
        bool active;
    };
    const Case cases[] = {
        {"running with stock", true, 2, false, true},
        {"another state", false, 2, false, false},
        {"empty stock", true, 0, false, false},
        {"already active", true, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is already set up when the test body starts and is torn down after it, so
        // this pair gives every case a fresh scene and keeps the calls balanced.
        TearDown();
        SetUp();
        game->attachment = std::make_unique<CharacterAttachmentCollection>();
        CharacterAttachmentCollection& attachments = *game->attachment;
        engine::GameObject* runner = engine::GameObject::Create("Runner");
        auto* helmet = runner->AddComponent<CountingHelmet>();
        // A plain CharacterState stands for any state other than running.
        game->characterState = c.running ? static_cast<CharacterState*>(runner->AddComponent<Running>())
                                         : runner->AddComponent<CharacterState>();
        GameDataInfo& profile = GameDataInfo::Instance();
        // The call takes a change, not a total, so the difference to the wanted stock is passed.
        // With 5 in stock and 2 wanted it is -3.
        profile.IncreaseUpgradeAmount(PropType::helmet, c.stock - profile.GetUpgradeAmount(PropType::helmet));
        if (c.alreadyActive) attachments.Add(helmet);
        OpenRun();
        ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/HelmetButton"));
        EXPECT_EQ(attachments.IsActive(helmet), c.active);
        // This matters most for the helmet that was active beforehand: the click must leave it
        // running as it is.
        EXPECT_EQ(helmet->resets, 0);
        // The click itself does not take a helmet out of stock, even in the case where it starts
        // one.
        EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), c.stock);
        // Both are cleared before the next pass tears the scene down, so the game keeps no pointer
        // to components that go with it.
        game->attachment = nullptr;
        game->characterState = nullptr;
    }
}

}  // namespace

namespace {

struct HintTest : IngameScreenTest {
    engine::GameObject* hint = nullptr;
    std::vector<engine::Animation*> parts;
    // Frames of one length of the first part's clip.
    int clipFrames = 0;
    // The screen's own hint: its two moving parts under "TeacHua", with the clips the template gives.
    void TakeHint() {
        parts = screen->Mesh();
        ASSERT_GE(parts.size(), 2u) << "the in-run screen has no hint";
        // The parts move, but their common parent is what gets switched on and off, so visibility
        // is checked there. Needs an open screen, since the parts come from it.
        hint = parts[0]->transform()->parent()->gameObject();
        EXPECT_FALSE(hint->activeSelf());
        for (engine::Animation* part : parts)
            ASSERT_TRUE(part->clip()) << part->name() << " has no clip";
        clipFrames = static_cast<int>(std::lround(parts[0]->clip()->length() * 60.0f));
        // The tests below divide this number by four and allow margins of five frames, which would
        // mean nothing with a very short clip.
        ASSERT_GE(clipFrames, 20);
    }
};

TEST_F(HintTest, TutorialHintSlowsTheWorldOnRealTimeUntilTheSwipe) {
    OpenRun();
    TakeHint();
    screen->TutorialTeach(SwipeDir::Left);
    EXPECT_TRUE(game->tutorialPause);
    EXPECT_EQ(game->tutorialEnableDir, SwipeDir::Left);
    EXPECT_TRUE(hint->activeSelf());
    // For a swipe to the left both parts are turned half round the vertical axis.
    const engine::Quaternion halfTurn = engine::Quaternion::Euler(0, 180, 0);
    for (engine::Animation* part : parts)
        EXPECT_NEAR(engine::Quaternion::Angle(part->transform()->localRotation(), halfTurn), 0.0f, 0.01f);

    Frames(clipFrames / 4);  // a quarter of the clip: the time scale is 1 - sqrt(1/4)
    EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.05f);
    // Now 1.25 clip lengths in. The scale follows 1 - sqrt(t), so it is close to zero just before
    // the end: with 60 frames, the 59th gives about 0.01.
    Frames(clipFrames);
    const float held = engine::Time::timeScale();
    EXPECT_LT(held, 0.15f);
    Frames(clipFrames / 2);
    EXPECT_EQ(engine::Time::timeScale(), held);  // past one clip length it is left where it was

    game->tutorialPause = false;  // the asked swipe
    // The test plays the part of the swipe by clearing the flag and restoring the time scale
    // itself; what the screen has to do is hide the hint.
    engine::Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(HintTest, FirstAttackHintShowsForTwoClipLengthsWithoutPausing) {
    OpenRun();
    TakeHint();
    PlayerPrefsDict::SetInt("IsFirstAttack", 0);
    screen->ShowJianTou();
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(game->tutorialPause);
    // The checks lie five frames before and five frames after the end of the second clip length.
    Frames(2 * clipFrames - 5);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(10);
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace

namespace {

// The probe an editor binding runs once a frame.
class FrameRateProbe : public engine::Behaviour {
public:
    // Must be set before the first frame is stepped, because Update uses it without a check.
    IngameScreen* screen = nullptr;
    void Update() override { screen->CheckFPS(); }
};

TEST_F(IngameScreenTest, TheFrameRateProbeLowersTheResolutionOnceBelowThirtyFrames) {
    OpenRun();
    engine::Screen::SetResolution(1000, 2000, true);
    auto* probeFrames = engine::GameObject::Create("Probe")->AddComponent<FrameRateProbe>();
    probeFrames->screen = screen;
    GameDataInfo& profile = GameDataInfo::Instance();
    // 90 frames of 1/40 s are 2.25 s at 40 frames a second, so the probe has had time to judge and
    // still leaves the size alone.
    Frames(90, 1.0f / 40.0f);  // fast enough: nothing changes
    EXPECT_EQ(engine::Screen::width(), 1000);
    EXPECT_FALSE(profile.isLowPerformance());
    Frames(30, 1.0f / 20.0f);
    // Both sides shrink to 0.8 of their size, so the shape of the picture stays: 1000 x 2000
    // becomes 800 x 1600.
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 1600);
    EXPECT_TRUE(profile.isLowPerformance());
    // Marked once, the player is never probed again.
    Frames(60, 1.0f / 10.0f);
    // Six seconds at 10 frames a second would be reason enough for another cut, to 640, if the
    // mark in the profile did not stop the probe.
    EXPECT_EQ(engine::Screen::width(), 800);
}

TEST_F(IngameScreenTest, AnimateColorWaitsThenBlendsOnUnscaledTime) {
    OpenRun();
    auto* image =
        probe.Find("UIRoot/ScreenCanvas/IngameUI/Top/CoinCounter")->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    const engine::Color32 from(255, 0, 0, 255);
    const engine::Color32 to(0, 0, 255, 255);
    // White is neither end of the blend, so it shows that the image is left untouched during the
    // wait, not already set to the first colour.
    image->SetColor(engine::Color::white());
    engine::Time::SetTimeScale(0.0f);  // a paused game does not hold it
    screen->StartRoutine(screen->AnimateColor(image, from, to, 2.0f));
    Frames(6);  // within the first 0.2 s
    EXPECT_EQ(image->color(), engine::Color::white());
    Frames(12);  // 0.1 s into the blend at twice a second
    // 18 frames are 0.3 s, less the wait of 0.2 s leaves 0.1 s. At a speed of 2 that is 0.2 of the
    // blend: red falls to 0.8 and blue rises to 0.2.
    EXPECT_NEAR(image->color().r, 0.8f, 0.05f);
    EXPECT_NEAR(image->color().b, 0.2f, 0.05f);
    // The whole blend takes 0.5 s, and this brings it to 0.6 s, so it must have stopped on the end
    // colour.
    Frames(30);
    EXPECT_EQ(image->color(), static_cast<engine::Color>(to));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(IngameScreenTest, ShowingTheRunSwitchesTheMainCameraOn) {
    // No camera is tagged as the main one here: the controller's camera stands in for it.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    UIScreenController::mainCamera = camera;
    camera->SetEnabled(false);
    OpenRun();
    EXPECT_TRUE(camera->enabled());
    // The pointer is static and would outlive this test's camera.
    UIScreenController::mainCamera = nullptr;
}

TEST_F(IngameScreenTest, MainCameraSwitchTakesTheTaggedCameraFirst) {
    auto* main = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    main->gameObject()->SetTag("MainCamera");
    auto* fallback = engine::GameObject::Create("Fallback")->AddComponent<engine::Camera>();
    UIScreenController::mainCamera = fallback;
    UIBaseScreen::SetMainCameraEnable(false);
    EXPECT_FALSE(main->enabled());
    EXPECT_TRUE(fallback->enabled());
    // With the tagged camera off there is no main camera: the controller's one is switched.
    UIBaseScreen::SetMainCameraEnable(false);
    EXPECT_FALSE(fallback->enabled());
    // Switching on goes through the same search. The tagged camera is off and so not found, which
    // means that this call brings back the controller's camera and not the tagged one.
    UIBaseScreen::SetMainCameraEnable(true);
    EXPECT_TRUE(fallback->enabled());
    EXPECT_FALSE(main->enabled());
    UIScreenController::mainCamera = nullptr;
}

// The in-run screen of a real run on the flat runner scene.
class IngameRunTest : public testsupport::RunnerSceneTest {};

TEST_F(IngameRunTest, PowerUpOffersWaitWhileTheTutorialTrackRuns) {
    GameDataInfo::Instance().SetTutorialCompleted(true);
    StartRun();
    ASSERT_NE(IngameScreen::instance, nullptr);
    ASSERT_TRUE(IngameScreen::instance->isActiveAndEnabled());
    scene.track->SetIsRunningOnTutorialTrack(true);
    // The flag doubles as the sign of what happened: still true means that the offers are waiting,
    // false that the screen has taken them up.
    scene.game->SetIsReadyForSlideinPowerups(true);
    Frames(5);
    EXPECT_TRUE(scene.game->isReadyForSlideinPowerups());
    // The tutorial's end lets the offers through at the next frame.
    scene.track->SetIsRunningOnTutorialTrack(false);
    Frames(1);
    EXPECT_FALSE(scene.game->isReadyForSlideinPowerups());
}

}  // namespace
