#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "decoration/DataBase.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"
#include "meta/CompensatePopup.h"
#include "online/OlmoCloud.h"
#include "online/ServeTimeUpdate.h"
#include "sdk/AdStrategy.h"
#include "sdk/VellSdk.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/TrialInfo.h"
#include "shop/TrialManager.h"
#include "ui/StandInTemplates.h"
#include "ui/UiFixture.h"
#include "ui/screens/CoverUI.h"
#include "ui/screens/FrontUI.h"

using namespace engine;

namespace {

// The main menu and the cover with a returning player's profile, a trial on offer and the popups they
// greet with standing in.
struct MainMenuTest : uitest::UiFixture {
    uitest::StandInTemplates templates;
    testsupport::UiProbe probe;
    TrialManager* trials = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        UiFixture::SetUp();
        for (const char* popup : {"TrialPopup", "DiscountPopup", "DailyRewardsPopup", "ReturnRewardPopup",
                                  "CompensatePopup", "CharSpecialsPopup", "SuperPackagePopup"})
            templates.AddPopup(popup);
        Clock::SetFixedUtc(DateTime(2026, 3, 10, 12, 0, 0));
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetTutorialCompleted(true);
        profile.SetIsNewPlayer(false);
        profile.SetLastPlayDate(Clock::UtcNow().Date());
        // A calendar whose one offer is a character the player lacks, read before the manager wakes as
        // the stage's is.
        GameObject* stage = GameObject::Create("Trials");
        stage->SetActive(false);
        trials = stage->AddComponent<TrialManager>();
        TrialInfo offer;
        offer.characterType = Characters::CharacterType::frank;
        offer.days = 3;
        trials->infos = {offer};
        stage->SetActive(true);
        // Holds only if the manager found the offer when it woke, which is why the stage was
        // activated after infos was filled.
        ASSERT_TRUE(trials->currentTrialInfo.has_value());
        OlmoCloud::Instance().OnStatistics.Add(this, [this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed; a
        // later event would otherwise write to a dead vector. The fixture's address is the key it
        // was added under.
        OlmoCloud::Instance().OnStatistics.Remove(this);
        UiFixture::TearDown();
    }

    // The main menu as the game shows it: first at start, again when the player comes back to it.
    void ShowMenu() {
        if (Stack().empty()) {
            ui->PushScreen("FrontUI");
        } else {
            // Another screen goes on top first, so that pushing FrontUI is a real second show and
            // not a push of the screen already on top.
            ui->PushScreen("IngameUI");
            Frames(2);
            ui->PushScreen("FrontUI");
        }
        // The greeting is worked out in the frames after the push, so the queue is meaningful only
        // once these have run.
        Frames(3);
        ASSERT_EQ(ui->GetTopScreenName(), "FrontUI");
    }
    int Count(const std::string& popup) const {
        // Kept in a local so that begin and end belong to the same container; two calls to Queue()
        // might return two copies.
        const auto q = Queue();
        return static_cast<int>(std::count(q.begin(), q.end(), popup));
    }
    void CloseAll() {
        ui->CloseAllPopups();
        Frames(2);
    }
};

TEST_F(MainMenuTest, ANewDayQueuesTheTrialOnceAndTheSecondShowThatDayNothingDaily) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // One day before the fixture's clock, which makes the coming show the first of a new day.
    profile.SetLastPlayDate(DateTime(2026, 3, 9));
    profile.SetGameOverScreenShowCount(6);
    // Pushed directly and not through ShowMenu, because the game-over count has to change between
    // the push and the frames in which the menu greets.
    ui->PushScreen("FrontUI");
    EXPECT_EQ(profile.gameOverScreenShowCount(), 0) << "the day's counters were reset";
    // Game overs counted before the greeting (a count the menu has not seen) would earn the game-over
    // trial: the new day's trial is the only one of the show.
    profile.SetGameOverScreenShowCount(5);
    Frames(3);
    ASSERT_EQ(ui->GetTopScreenName(), "FrontUI");
    EXPECT_EQ(Count("TrialPopup"), 1);
    EXPECT_EQ(Count("DiscountPopup"), 1) << "a new day offers the one-time gift";
    EXPECT_EQ(profile.showTrialPopupCount(), 1) << "the game-over trial check does not run in the same show";
    EXPECT_EQ(std::count(events.begin(), events.end(), "Try_popup_auto"), 1);
    EXPECT_EQ(profile.gameOverScreenShowCount(), 5) << "no game-over trial took the count";
    CloseAll();

    // From 12:00 to 14:00 UTC, so the date stays the same and the daily offers must not come
    // again.
    Clock::Advance(TimeSpan::FromHours(2.0));
    ShowMenu();
    EXPECT_EQ(Count("TrialPopup"), 0);
    EXPECT_EQ(Count("DiscountPopup"), 0);
    EXPECT_EQ(profile.mainScreenShowCount(), 2);
}

TEST_F(MainMenuTest, GameOverTrialsStopAtAShowCountOfFive) {
    GameDataInfo& profile = GameDataInfo::Instance();
    struct Case {
        int shownBefore;
        int expected;
    };
    // The limit is tested from both sides: with four trials shown a fifth is still offered, with
    // five shown none is.
    for (const Case c : {Case{4, 1}, Case{5, 0}}) {
        profile.SetShowTrialPopupCount(c.shownBefore);
        profile.SetGameOverScreenShowCount(0);
        // The first show records a count of 0, so the 4 set afterwards stands for game overs the
        // menu has not yet seen. The last play date is today, which keeps the new-day trial out of
        // the result.
        ShowMenu();  // notes the game-over count
        CloseAll();
        profile.SetGameOverScreenShowCount(4);
        ShowMenu();
        EXPECT_EQ(Count("TrialPopup"), c.expected) << "shown before " << c.shownBefore;
        CloseAll();
    }
}

TEST_F(MainMenuTest, TheMenuClosesTheBannerOfTheRunBehindIt) {
    AdStrategy* ads = AdStrategy::Instance();
    // The strategy may already exist as a shared instance; one is created only when there is none.
    if (ads == nullptr) ads = GameObject::Create("Ads")->AddComponent<AdStrategy>();
    ads->ShowBanner(VellSdk::POS_BANNER_MIDDLE_TOP);
    ASSERT_TRUE(ads->BannerShowing());
    ShowMenu();
    EXPECT_FALSE(ads->BannerShowing());
}

TEST_F(MainMenuTest, ACampaignPackGreetsOncePerTitleAndVersion) {
    CollectUpgradeManager& campaigns = CollectUpgradeManager::Instance();
    CollectUpgradeManager::Pack pack;
    pack.title = "11";
    pack.version = "3";
    pack.startPackTime = Clock::UtcNow().AddDays(-1);
    // The three cases advance the clock by three days in all, so the pack is still within its
    // window at the last show.
    pack.endPackTime = Clock::UtcNow().AddDays(5);
    campaigns.packs = {pack};
    struct Case {
        const char* version;
        int queued;
    };
    // The order of the cases matters: version 3 greets, the same version again does not, and
    // version 4 of the same title greets anew.
    for (const Case c : {Case{"3", 1}, Case{"3", 0}, Case{"4", 1}}) {
        campaigns.packs[0].version = c.version;
        Clock::Advance(TimeSpan::FromDays(1.0));  // every show a new day: only the pack's own record holds
        ShowMenu();
        EXPECT_EQ(Count("SuperPackagePopup"), c.queued) << "version " << c.version;
        CloseAll();
    }
    // The manager is a shared instance, so the pack is taken out again at the end.
    campaigns.packs.clear();
}

TEST_F(MainMenuTest, ADayIsAUtcDayInEveryTimeZone) {
    // Each clock has a local date other than its UTC date; a show an hour later is the same day.
    struct Case {
        int offsetMinutes;
        DateTime utc;
    };
    // At +8 hours, 18:00 UTC on the 10th is 02:00 on the 11th locally; at -5 hours, 02:00 UTC on
    // the 11th is 21:00 on the 10th. Code that mixed the two dates would see a second new day on
    // the later show and reset the count.
    const Case cases[] = {{8 * 60, DateTime(2026, 3, 10, 18, 0, 0)},
                          {-5 * 60, DateTime(2026, 3, 11, 2, 0, 0)}};
    GameDataInfo& profile = GameDataInfo::Instance();
    for (const Case& c : cases) {
        Clock::SetTimeZoneOffsetMinutes(c.offsetMinutes);
        Clock::SetFixedUtc(c.utc);
        // The last play date is counted back from the UTC date, so the first show is a new day by
        // exactly one UTC day.
        profile.SetLastPlayDate(c.utc.Date().AddDays(-1));
        profile.SetGameOverScreenShowCount(3);
        ShowMenu();
        EXPECT_EQ(profile.gameOverScreenShowCount(), 0) << c.offsetMinutes << ": a new UTC day resets";
        CloseAll();
        // The first show has just reset the count, so it is set to 3 again; a wrong reset an hour
        // later would then be visible as 0.
        profile.SetGameOverScreenShowCount(3);
        Clock::Advance(TimeSpan::FromHours(1.0));
        ShowMenu();
        EXPECT_EQ(profile.gameOverScreenShowCount(), 3)
            << c.offsetMinutes << ": the same UTC day keeps counting";
        EXPECT_EQ(Count("TrialPopup"), 0) << c.offsetMinutes;
        CloseAll();
    }
}

TEST_F(MainMenuTest, ANewProfileIsNotANewDayInAnyTimeZone) {
    // Each clock has a local date other than its UTC date: the first cover show of a new player keeps
    // the player new and the day's counters.
    struct Case {
        int offsetMinutes;
        DateTime utc;
    };
    const Case cases[] = {{8 * 60, DateTime(2026, 3, 10, 18, 0, 0)},
                          {-5 * 60, DateTime(2026, 3, 11, 2, 0, 0)}};
    GameDataInfo& profile = GameDataInfo::Instance();
    for (const Case& c : cases) {
        Clock::SetTimeZoneOffsetMinutes(c.offsetMinutes);
        Clock::SetFixedUtc(c.utc);
        // InitNew comes first, since the player flag and the counter set below must survive it.
        profile.InitNew();
        profile.SetIsNewPlayer(true);
        // A non-zero count is needed to notice a reset, since a counter left at 0 would look the
        // same either way.
        profile.SetMainScreenShowCount(2);
        ui->PushScreen("CoverUI");
        Frames(2);
        EXPECT_FALSE(CoverUI::newDay) << c.offsetMinutes;
        EXPECT_TRUE(profile.isNewPlayer()) << c.offsetMinutes;
        EXPECT_EQ(profile.mainScreenShowCount(), 2) << c.offsetMinutes;
        ui->PushScreen("IngameUI");
        Frames(2);
    }
}

TEST_F(MainMenuTest, TheCoversNewDayIsAUtcDayInEveryTimeZone) {
    // The cover begins the UTC day; shown again an hour later it is the same day, for the cover and
    // for the menu.
    struct Case {
        int offsetMinutes;
        DateTime utc;
    };
    const Case cases[] = {{8 * 60, DateTime(2026, 3, 10, 18, 0, 0)},
                          {-5 * 60, DateTime(2026, 3, 11, 2, 0, 0)}};
    GameDataInfo& profile = GameDataInfo::Instance();
    for (const Case& c : cases) {
        Clock::SetTimeZoneOffsetMinutes(c.offsetMinutes);
        Clock::SetFixedUtc(c.utc);
        profile.SetLastPlayDate(c.utc.Date().AddDays(-1));
        ui->PushScreen("CoverUI");
        Frames(2);
        EXPECT_TRUE(CoverUI::newDay) << c.offsetMinutes << ": a new UTC day";
        ui->PushScreen("IngameUI");
        Frames(2);
        // Set after the first cover show, so the 3 can be lost only to a reset made by the second
        // one.
        profile.SetGameOverScreenShowCount(3);
        Clock::Advance(TimeSpan::FromHours(1.0));
        ui->PushScreen("CoverUI");
        Frames(2);
        EXPECT_FALSE(CoverUI::newDay) << c.offsetMinutes << ": the same UTC day";
        EXPECT_FALSE(FrontUI::IsNewDay()) << c.offsetMinutes;
        EXPECT_EQ(profile.gameOverScreenShowCount(), 3) << c.offsetMinutes;
        ui->PushScreen("IngameUI");
        Frames(2);
    }
}

TEST_F(MainMenuTest, TheCoverWaitsHalfASecondThenLeadsToTheMenuWithItsNewDay) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetDialogueCompleted(true);
    profile.SetLastPlayDate(DateTime(2026, 3, 9));
    ui->PushScreen("CoverUI");
    Frames(12);  // 0.2 s
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/CoverUI/Background"));
    EXPECT_EQ(ui->GetTopScreenName(), "CoverUI") << "no tap before the checks have run";
    // Together with the first 12 frames this makes 42, or 0.7 s, which is past the half second the
    // cover waits before it accepts a tap.
    Frames(30);
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/CoverUI/Background"));
    Frames(3);
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
    // The cover has already begun the day by the time the menu opens, so the menu must take the
    // new day over from the cover to queue its trial.
    EXPECT_EQ(Count("TrialPopup"), 1) << "the cover's new day is the menu's first new day";
}

TEST_F(MainMenuTest, ThreeDaysAwayOffersTheReturnRewardWhenTheServerTimeIsKnown) {
    GameDataInfo& profile = GameDataInfo::Instance();
    Network::ServeTimeUpdate* clock = Network::ServeTimeUpdate::Instance();
    // The server clock is filled in by hand with the fixed time, in both of its forms, so that the
    // days away can be measured without a network reply.
    clock->_serverTime = Clock::UtcNow().ToUnixSeconds();
    clock->_utcServerTime = Clock::UtcNow();
    struct Case {
        int daysAway;
        int offered;
    };
    for (const Case c : {Case{3, 1}, Case{2, 0}}) {
        profile.SetLastPlayDate(Clock::UtcNow().Date().AddDays(-c.daysAway));
        // The flag is static and would otherwise still hold the result of the previous case.
        CoverUI::newDay = false;
        ui->PushScreen("CoverUI");
        // Forty frames are about 0.67 s, enough to get past the cover's half-second wait.
        Frames(40);
        EXPECT_EQ(Count("ReturnRewardPopup"), c.offered) << c.daysAway << " days away";
        CloseAll();
        ui->PushScreen("IngameUI");
        Frames(2);
    }
}

TEST_F(MainMenuTest, ARepairThatOwesOnlyOneCurrencyOffersTheFallbackForTheOther) {
    struct Case {
        int owedCoins;
        int owedKeys;
        int coins;
        int keys;
    };
    // An owed amount of 0 is replaced by a default: 200 coins and no keys become 200 and 10, while
    // no coins and 3 keys become 1000 and 3. Both numbers change between the cases, so static
    // values left over from the first would fail the second.
    for (const Case c : {Case{200, 0, 200, 10}, Case{0, 3, 1000, 3}}) {
        Cultivate::DataBase::Instance().owedCoins = c.owedCoins;
        Cultivate::DataBase::Instance().owedKeys = c.owedKeys;
        ui->PushScreen("CoverUI");
        Frames(40);
        EXPECT_EQ(Count("CompensatePopup"), 1);
        EXPECT_EQ(CompensatePopup::coins, c.coins);
        EXPECT_EQ(CompensatePopup::keys, c.keys);
        CloseAll();
        ui->PushScreen("IngameUI");
        Frames(2);
    }
}

TEST_F(MainMenuTest, ANewDayOnTheCoverReportsYesterdaysFreeCoinClaims) {
    struct Case {
        int claims;
        const char* event;
    };
    // Seven claims are reported under the 5time_ name, two under their own number, and none sends
    // no event at all.
    const Case cases[] = {{7, "get_online_reward_5time_"}, {2, "get_online_reward_2time"}, {0, nullptr}};
    GameDataInfo& profile = GameDataInfo::Instance();
    for (const Case& c : cases) {
        events.clear();
        profile.SetLastPlayDate(Clock::UtcNow().Date().AddDays(-1));
        profile.SetAmountOfClickDayFreeCoins(c.claims);
        ui->PushScreen("CoverUI");
        // Two frames are enough, so the report and the reset of the claims do not wait for the
        // cover's half second.
        Frames(2);
        if (c.event != nullptr)
            EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.claims;
        else
            EXPECT_TRUE(events.empty());
        EXPECT_EQ(profile.AmountOfClickDayFreeCoins(), 0);
        ui->PushScreen("IngameUI");
        Frames(2);
    }
}

}  // namespace
