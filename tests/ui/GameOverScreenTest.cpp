/*
 * Ends runs with chosen coins and lengths and checks what the game-over screen pays, shows and
 * offers. EndRun starts a run, sets its coins and start time and triggers the end; the screen pays
 * the coins as it shows, counts them up and then brings its offers, the footer and the close
 * button. The tests wait on these stages with a frame limit and compare the balance with one read
 * before the run. Payment happens once per run, so a return to the screen, a late ad reward or a
 * popup's button must leave the balance as it is. The count-up curve, the revive event names and
 * the older offers part are tested without a run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/CelebrationRewardManager.h"
#include "meta/FreeRewardManager.h"
#include "online/ServerManager.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "sdk/SdkFixture.h"
#include "sdk/VellSdk.h"
#include "sdk/VideoLoadingPopup.h"
#include "ui/screens/GameOverNewUI.h"
#include "ui/screens/GameOverOldUI.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/NewHighScoreHandler.h"

using engine::Clock;
using engine::DateTime;
using platform::AdResult;

namespace {

constexpr const char* kScreen = "UIRoot/ScreenCanvas/EndlessGameoverUI";

struct GameOverScreenTest : sdktest::SdkFixture {
    GameOverScreen* screen = nullptr;

    void SetUp() override {
        SdkFixture::SetUp();
        // Later than the real clock the fresh profile was stamped with.
        Clock::SetFixedUtc(DateTime(2030, 5, 6, 12, 0, 0));
    }
    static std::string Path(const std::string& part) { return std::string(kScreen) + "/" + part; }
    // A run of `seconds` with `coins` ends; the screen shows and its chain runs.
    void EndRun(int coins, float seconds = 60.0f) {
        GameDataInfo::Instance().StartNewRun();
        GameStats::Instance().SetCoins(coins);
        // Moves the start back instead of playing the run out, so a run of minutes costs only a
        // few frames.
        mode->startTime = engine::Time::time() - seconds;
        ui->PushScreen("IngameUI");
        Frames(2);
        ui->EndlessGameOverTriggered();
        Frames(2);
        // The cache hands out the base type; the cast gives null if another kind of screen carries
        // the name, and the next line catches that.
        screen = dynamic_cast<GameOverScreen*>(ui->GetScreenFromCache("EndlessGameoverUI"));
        ASSERT_NE(screen, nullptr);
    }
    // An object that does not exist counts as inactive, and one under an inactive parent does too,
    // so a hidden panel hides its parts from the tests.
    bool Active(const std::string& part) {
        engine::GameObject* go = probe.Find(Path(part));
        return go != nullptr && go->activeInHierarchy();
    }
    // Until the count-up has offered the coins (or, without coins, the close button showed).
    bool UntilOffer() {
        return FramesUntil(
            [&] { return !screen->countingUpCoins && (Active("Offers/Down") || Active("Offers/Close")); },
            600);
    }
    void Finish(int id) {
        // Delivers the reward callback directly, with no ad played, so a test can send a finish at
        // a moment when no button would allow one. The id is the middle field.
        device().Post("onReceiveReward", "0|" + std::to_string(id) + "|default");
        Frames(2);
    }
};

TEST(GameOverCountUp, DurationAndFiguresFollowTheCurve) {
    struct Case {
        int coins;
        float seconds;
    };
    // The time grows evenly from 0.3 seconds at no coins to 3 seconds at 200 and stays there: 100
    // coins give 0.3 + 2.7 * 100 / 200 = 1.65. Negative counts are treated as none.
    for (const Case c : {Case{-5, 0.3f}, Case{0, 0.3f}, Case{100, 1.65f}, Case{200, 3.0f}, Case{5000, 3.0f}})
        EXPECT_FLOAT_EQ(GameOverScreen::CountUpDuration(c.coins), c.seconds) << c.coins;
    // Smoothstep, and halves to the even neighbour: 0.5, 1.5 and 2.5 at the middle.
    EXPECT_EQ(GameOverScreen::CountUpValue(0, 1, 0.5f), 0);
    EXPECT_EQ(GameOverScreen::CountUpValue(0, 3, 0.5f), 2);
    EXPECT_EQ(GameOverScreen::CountUpValue(0, 5, 0.5f), 2);
    // Smoothstep is 3t² - 2t³, at a quarter 0.1875 - 0.03125 = 0.15625, and of 100 that rounds to
    // 16.
    EXPECT_EQ(GameOverScreen::CountUpValue(0, 100, 0.25f), 16);  // 15.625
    // Time outside 0 to 1 is clamped first. Left alone, -1 would give a factor of 5 and a figure
    // of 60 instead of 10.
    EXPECT_EQ(GameOverScreen::CountUpValue(10, 20, -1.0f), 10);
    EXPECT_EQ(GameOverScreen::CountUpValue(10, 20, 7.0f), 20);
}

TEST_F(GameOverScreenTest, TheRunsCoinsArePaidWhenTheScreenShowsAndTheClaimAddsNothing) {
    GameDataInfo& profile = GameDataInfo::Instance();
    game->helemAdditionType = Helmets::HelemAdditionType::Coin;
    game->currentAdditionRatio = 20.0f;
    // Read before the run ends, because the coins are paid as the screen shows and not at the
    // claim.
    const int before = profile.amountOfCoins();
    EndRun(250);
    // A 20 % coin helmet makes 250 coins 300, in the balance (and saved) before any tap.
    EXPECT_EQ(profile.amountOfCoins(), before + 300);
    EXPECT_EQ(screen->creditedCoins(), 300);
    // A first run is a new best: its popup comes first, and the count-up follows its close.
    ASSERT_EQ(ui->GetCurrentPopupName(), "HighScorePopup");
    EXPECT_EQ(CelebrationRewardManager::highestScoreReward, nullptr);
    ASSERT_TRUE(probe.Click(PopupPath("HighScorePopup", "Panel/Close")));
    Frames(2);
    ASSERT_TRUE(UntilOffer()) << screen->countingUpCoins;
    EXPECT_EQ(probe.GetText(Path("Coins")), "300");
    // The offer is twice the run's own 250 coins; the helmet's extra 50 are not doubled.
    EXPECT_EQ(probe.GetText(Path("Offers/Down/Double/Label")), "+500");
    ASSERT_TRUE(FramesUntil([&] { return probe.IsInteractable(Path("Offers/Down/Double")); }, 60));
    ASSERT_TRUE(probe.Click(Path("Offers/Down/Claim")));
    Frames(1);
    EXPECT_TRUE(screen->claimed());
    EXPECT_EQ(profile.amountOfCoins(), before + 300);
    // The claim's effect, the footer, then the close button and the upper panel.
    ASSERT_TRUE(FramesUntil([&] { return Active("Offers/Close"); }, 600));
    EXPECT_TRUE(Active("Offers/Up"));
    EXPECT_FALSE(Active("Offers/Down"));
    // A double-coins finish after the claim adds nothing.
    Finish(GameOverScreen::kDoubleRewardId);
    EXPECT_EQ(profile.amountOfCoins(), before + 300);

    // Back at the screen in the same run (pushed again): the run's work is not done twice.
    ui->PushScreen("IngameUI");
    Frames(3);
    // Triggered directly and not through EndRun, which would start a new run and so rightly be
    // paid again.
    ui->EndlessGameOver();
    Frames(3);
    EXPECT_EQ(profile.amountOfCoins(), before + 300);
}

TEST_F(GameOverScreenTest, TheNativeAdShowsOnceTheRunsPopupsHaveClosedAndGoesWithTheScreen) {
    EndRun(40);
    ASSERT_EQ(ui->GetCurrentPopupName(), "HighScorePopup");
    // Counted while the popup is still open, and again after its close, to pin the ad to that
    // close.
    EXPECT_EQ(device().CallCount("showNativeBanner"), 0) << "not under the new-best popup";
    ASSERT_TRUE(probe.Click(PopupPath("HighScorePopup", "Panel/Close")));
    Frames(2);
    EXPECT_EQ(device().CallCount("showNativeBanner"), 1);
    EXPECT_FALSE(VellSdk::Instance().BACK_HOME_AD_ENABLE) << "no back-home interstitial over it";
    ASSERT_TRUE(UntilOffer());
    ASSERT_TRUE(probe.Click(Path("Offers/Down/Claim")));
    ASSERT_TRUE(FramesUntil([&] { return Active("Offers/Close"); }, 600));
    ASSERT_TRUE(probe.Click(Path("Offers/Close")));
    Frames(30);
    EXPECT_NE(ui->GetTopScreenName(), "EndlessGameoverUI");
    EXPECT_EQ(device().CallCount("closeNativeBanner"), 1);
    // The flag is off only while the native ad is up; leaving the screen has to turn it on again.
    EXPECT_TRUE(VellSdk::Instance().BACK_HOME_AD_ENABLE);
}

TEST_F(GameOverScreenTest, ThePlayButtonOfTheFooterStartsTheNextRunFromTheScreen) {
    EndRun(0);
    ASSERT_TRUE(FramesUntil([&] { return Active("Footer/Play"); }, 600))
        << "the footer shows its play button";
    // Taken after the first run and before the tap, so the difference is the one run the button
    // starts.
    const int runs = GameDataInfo::Instance().runsStarted();
    ASSERT_TRUE(probe.Click(Path("Footer/Play")));
    Frames(3);
    EXPECT_EQ(GameDataInfo::Instance().runsStarted(), runs + 1);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
}

TEST_F(GameOverScreenTest, AtTheLargestRunCountEveryRunIsStillPaidOnce) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The count cannot rise any further, so both runs below carry the same number. A once-per-run
    // check that relied on the number alone would take the second run for the first and skip its
    // 40 coins.
    profile.SetNumberOfRuns(INT_MAX);
    const int before = profile.amountOfCoins();
    EndRun(100);
    EXPECT_EQ(profile.amountOfCoins(), before + 100);
    // The next run leaves the count where it stands, and its screen still does the run's work.
    EndRun(40);
    EXPECT_EQ(profile.numberOfRuns(), INT_MAX);
    EXPECT_EQ(profile.amountOfCoins(), before + 140);
    // The screen's own figure is for the latest run, not the sum of both.
    EXPECT_EQ(screen->creditedCoins(), 40);
}

TEST_F(GameOverScreenTest, TheCoinFigureShowsWhatTheHelmetBonusCredited) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Far above what this run scores, so no new-best popup comes up to hold back the count-up.
    profile.ResetHighestScoreTo(1000000000);
    game->helemAdditionType = Helmets::HelemAdditionType::Coin;
    // 1.05 is not exact in binary: a float and a double factor cut 20 coins apart.
    game->currentAdditionRatio = 5.0f;
    const int before = profile.amountOfCoins();
    EndRun(20);
    ASSERT_TRUE(UntilOffer());
    // 20 coins with 5 % on top make 21. The balance and the label are both checked, since either
    // could be cut to 20 on its own.
    EXPECT_EQ(profile.amountOfCoins(), before + 21);
    EXPECT_EQ(probe.GetText(Path("Coins")), "21");
}

TEST_F(GameOverScreenTest, ADoubledRewardShowsAndGrantsTheCoinsAndTheBonusOnce) {
    GameDataInfo& profile = GameDataInfo::Instance();
    const int before = profile.amountOfCoins();
    profile.ResetHighestScoreTo(1000000000);
    EndRun(250);
    ASSERT_TRUE(UntilOffer());
    // The ad's outcome is queued before the tap, because the tap is what asks for the ad.
    device().QueueRewardAd({AdResult::Finished, 10});
    ASSERT_TRUE(FramesUntil([&] { return probe.IsInteractable(Path("Offers/Down/Double")); }, 60));
    ASSERT_TRUE(probe.Click(Path("Offers/Down/Double")));
    EXPECT_TRUE(ui->IsPopupAlreadyQueued(VideoLoadingPopup::kName));
    ASSERT_TRUE(FramesUntil([&] { return screen->doubled(); }, 200));
    // 250 were paid as the screen showed and the reward adds 500, which makes 750.
    EXPECT_EQ(probe.GetText(Path("Coins")), "750");
    EXPECT_EQ(profile.amountOfCoins(), before + 750);
    const FreeRewardPopupData* shown = FreeRewardManager::Instance().GetRewardPopupData();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->rewards.size(), 1u);
    // The popup names the whole 750, though only 500 of it were added by the reward.
    EXPECT_EQ(shown->rewards[0].number, 750);
    // The reward popup's Get pays nothing more, and a second finish adds nothing.
    ASSERT_TRUE(FramesUntil([&] { return probe.Click(PopupPath("GetFreeRewardPopup", "Panel/Get")); }, 60));
    Frames(2);
    Finish(GameOverScreen::kDoubleRewardId);
    EXPECT_EQ(profile.amountOfCoins(), before + 750);
    // No upper panel after a doubled reward: only the close button.
    ASSERT_TRUE(FramesUntil([&] { return Active("Offers/Close"); }, 600));
    EXPECT_FALSE(Active("Offers/Up"));

    // Back at the screen in the same run: still the doubled figure, and still no upper panel.
    ui->PushScreen("IngameUI");
    Frames(3);
    ui->EndlessGameOver();
    Frames(3);
    ASSERT_TRUE(FramesUntil([&] { return Active("Offers/Close"); }, 600));
    Frames(30);
    EXPECT_EQ(probe.GetText(Path("Coins")), "750");
    EXPECT_FALSE(Active("Offers/Up"));
    EXPECT_EQ(profile.amountOfCoins(), before + 750);
}

TEST_F(GameOverScreenTest, ARunWithoutCoinsGoesStraightToTheFooterAndTheUpperPanel) {
    EndRun(0);
    // With no coins the offer panel stays away, so the wait ends on the close button.
    ASSERT_TRUE(UntilOffer());
    EXPECT_FALSE(Active("Offers/Down"));
    // Waited for separately, since UntilOffer may return on the close button before the upper
    // panel is up.
    ASSERT_TRUE(FramesUntil([&] { return Active("Offers/Up"); }, 600));
    EXPECT_TRUE(Active("Offers/Close"));
    // No trial stands for a run of a minute: the lottery is offered.
    EXPECT_TRUE(Active("Offers/Up/Lottery"));
    EXPECT_FALSE(Active("Offers/Up/Try"));
}

TEST_F(GameOverScreenTest, TrialOffersNeedARunOfOverTwoMinutesAndThreeADay) {
    struct Case {
        float seconds;
        bool offered;
    };
    // 120 seconds is not yet over two minutes, so it is refused. The runs of 121, 200 and 300
    // seconds use up the day's three offers, and 400 is refused for that reason and not for its
    // length.
    for (const Case c : {Case{120.0f, false}, Case{121.0f, true}, Case{200.0f, true}, Case{300.0f, true},
                         Case{400.0f, false}}) {
        EndRun(0, c.seconds);
        EXPECT_EQ(screen->showTryRole, c.offered) << c.seconds;
        // The next offer of the day waits a little; the day's count is what is tested.
        Clock::SetFixedUtc(Clock::UtcNow().AddMinutes(10));
    }
}

TEST_F(GameOverScreenTest, TheBestScoreOnlyRisesAndAnEqualScoreIsNoNewBest) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The best is set to exactly what 40 coins score, so the first run ties it and the second,
    // with one coin more, beats it.
    profile.ResetHighestScoreTo(GameStats::CoinToScoreConversion(40));
    EndRun(40);
    EXPECT_NE(ui->GetCurrentPopupName(), "HighScorePopup");
    // The popup could also be waiting behind another one, so the queue is checked besides the
    // current name.
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("HighScorePopup"));
    EXPECT_EQ(profile.highestScore(), GameStats::CoinToScoreConversion(40));
    ui->PushScreen("IngameUI");
    Frames(3);
    EndRun(41);
    EXPECT_EQ(profile.highestScore(), GameStats::CoinToScoreConversion(41));
}

TEST_F(GameOverScreenTest, TheNewBestPanelNamesAPassedServerEntryByItsPlayerNameElseDashes) {
    engine::GameObject* go = engine::GameObject::Create("NewBest");
    auto* handler = go->AddComponent<NewHighScoreHandler>();
    // This handler is built by hand and not from a template, so the label it writes to has to be
    // supplied.
    handler->_otherNameLbl =
        engine::GameObject::Create("OtherName", go->transform())->AddComponent<engine::ui::Text>();
    Network::ServerManager::Instance().GetTopRunInfo("70001")->playerName = "Ann";
    // The entry exists but has no player name, which is the case that shows dashes.
    Network::ServerManager::Instance().GetTopRunInfo("70002")->playerName = "";
    struct Case {
        const char* userId;
        const char* shown;
    };
    for (const Case c : {Case{"70001", "Ann"}, Case{"70002", "----"}}) {
        TopRun passed(c.userId);
        passed.rank = 4;
        handler->RefreshUI(passed);
        EXPECT_EQ(handler->_otherNameLbl->text(), c.shown) << c.userId;
    }
}

TEST_F(GameOverScreenTest, TheOlderOffersPartPaysASubscriberFourTimesTheCoins) {
    struct Case {
        bool subscriber;
        int total;
    };
    // Without a subscription 250 coins become 500, with one 1000. The first 250 were paid earlier,
    // so the balance rises by 250 and by 750.
    for (const Case c : {Case{false, 500}, Case{true, 1000}}) {
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetHasSubscribed(c.subscriber);
        engine::GameObject* go = engine::GameObject::Create("Old");
        auto* old = go->AddComponent<GameOverOldUI>();
        const int before = profile.amountOfCoins();
        // 250 coins were paid as the screen showed; the doubled reward adds the rest.
        old->AfterDoubleCoins(250);
        EXPECT_EQ(profile.amountOfCoins(), before + c.total - 250) << c.subscriber;
        const FreeRewardPopupData* shown = FreeRewardManager::Instance().GetRewardPopupData();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->rewards[0].number, c.total);
        // The coins are in the balance by now, and the popup's data has to say so.
        EXPECT_TRUE(shown->awarded);
    }
}

TEST(GameOverEvents, RevivesNameTheirEvent) {
    // Indexed by the number of revives: none has no event, 1 to 5 have their own, and 6 takes the
    // name with the trailing underscore.
    const char* expected[] = {nullptr,
                              "revive_endless_1time",
                              "revive_endless_2time",
                              "revive_endless_3time",
                              "revive_endless_4time",
                              "revive_endless_5time",
                              "revive_endless_5time_"};
    for (int revives = 0; revives <= 6; ++revives) {
        const char* got = GameOverScreen::ReviveEvent(revives);
        if (expected[revives] == nullptr)
            EXPECT_EQ(got, nullptr);
        else
            EXPECT_STREQ(got, expected[revives]) << revives;
    }
    // Past the end of the table the name stays that of 6 revives.
    EXPECT_STREQ(GameOverScreen::ReviveEvent(9), "revive_endless_5time_");
}

}  // namespace
