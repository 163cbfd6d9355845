/*
 * Exercises the profile's operations on power-up stocks, durations, helmets and chests through the
 * OpsTest fixture, which supplies a loaded and saved profile. Most tests set a state, call Clean()
 * so that the dirty flag starts off, perform one operation and then check the value, the flag and
 * any event raised. Where the public methods cannot reach a state, it is set through the test
 * access class. Helmet pieces also depend on the GameStats of the run, and the chest tests move
 * the fixed clock to cross timers and UTC days.
 */
#include <climits>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "ProfileOpsTest.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "meta/UIGuildNotify.h"
#include "run/Game.h"
#include "run/GameStats.h"

namespace {

using engine::Clock;
using engine::TimeSpan;
using profiletest::OpsTest;
using CT = Characters::CharacterType;
using HelmType = Helmets::HelmType;

class UpgradesTest : public OpsTest {
protected:
    // The type must have an upgrade, since the result of Find() is used without a null check; at()
    // throws for a tier outside the table.
    static float Duration(PropType type, int tier) {
        return Upgrades::Find(static_cast<int>(type))->durations.at(static_cast<size_t>(tier));
    }
    // Pieces one jigsaw slot needs before it counts as complete; a helmet has nine slots.
    static int BlockNum(HelmType type) { return Helmets::helmData.at(type).blockNum; }
    // Sets the helmet directly, without the events of UnlockHelmet(), then has
    // CleanStatsWhenComplete() empty the nine slots, so that a test starts with no saved pieces.
    // Pieces picked up in the current run stay counted in GameStats.
    void Unlocking(HelmType type) {
        A::UnlockingHelmet(*profile) = type;
        profile->CleanStatsWhenComplete();
    }
};

TEST_F(UpgradesTest, StocksAddWithinTheirLimitsAndRaiseTheirEvent) {
    struct Case {
        PropType type;
        int stock;
        int added;
        int result;
    };
    // Chest stocks stay within 0 and 1000000: 999998 + 5 is cut to 1000000, and 3 - 10 gives 0.
    // Helmets have no such floor here, so 3 - 10 stays -7, while INT_MAX - 1 + 5 stops at INT_MAX
    // instead of overflowing.
    const Case cases[] = {
        {PropType::sliverChest, 999998, 5, 1000000},
        {PropType::sliverChest, 3, -10, 0},
        {PropType::sliverChest, 0, 4, 4},
        {PropType::helmet, INT_MAX - 1, 5, INT_MAX},
        {PropType::helmet, 3, -10, -7},
        {PropType::headsprint, 2, 1, 3},
    };
    int events = 0;
    profile->onPowerupAmountChanged.Add(this, [&] { ++events; });
    for (const Case& c : cases) {
        A::Stocks(*profile)[c.type] = c.stock;
        // Saved after the stock is planted, so the dirty flag below can come from
        // IncreaseUpgradeAmount() alone.
        Clean();
        profile->IncreaseUpgradeAmount(c.type, c.added);
        EXPECT_EQ(profile->GetUpgradeAmount(c.type), c.result)
            << engine::EnumToString(c.type) << " " << c.stock;
        EXPECT_TRUE(profile->IsDirty());
    }
    // One event for each of the six cases, including those cut at a limit.
    EXPECT_EQ(events, 6);

    A::Stocks(*profile)[PropType::helmet] = 0;
    profile->UseUpgrade(PropType::helmet);
    EXPECT_EQ(profile->GetUpgradeAmount(PropType::helmet), 0) << "never below 0";
    EXPECT_EQ(events, 7) << "and still announced";

    Clean();
    // A gold chest is no consumable: adding and using are both refused with a log message, and
    // neither raises the event, marks the profile nor changes the stock.
    profile->IncreaseUpgradeAmount(PropType::goldChest, 1);
    profile->UseUpgrade(PropType::goldChest);
    EXPECT_TRUE(Logged("Trying to increase upgrade amount for a non-consumable"));
    EXPECT_EQ(events, 7);
    EXPECT_FALSE(profile->IsDirty());
    EXPECT_EQ(profile->GetUpgradeAmount(PropType::goldChest), 0);
    EXPECT_TRUE(Logged("no stock of goldChest"));

    // Storing a stock directly skips the consumable check that IncreaseUpgradeAmount() makes.
    profile->SetUpgradeAmount(PropType::goldChest, 2);
    EXPECT_EQ(profile->GetUpgradeAmount(PropType::goldChest), 2);
    EXPECT_TRUE(profile->IsDirty()) << "a stock must survive a restart";
    EXPECT_EQ(events, 7) << "storing a stock raises no event";
}

TEST_F(UpgradesTest, PowerUpDurationsFollowTheCharactersAttributeTiers) {
    const auto lastOf = [](PropType type) {
        return Upgrades::Find(static_cast<int>(type))->durations.back();
    };
    struct Case {
        PropType type;
        AttributeType attribute;
        int tier;
        float duration;
    };
    // The first four tiers lie inside their tables and pick their own entry. Tier 40 lies past the
    // end and takes the last duration, tier -3 takes the first.
    const Case cases[] = {
        {PropType::coinmagnet, AttributeType::CM, 2, Duration(PropType::coinmagnet, 2)},
        {PropType::flypack, AttributeType::FP, 4, Duration(PropType::flypack, 4)},
        {PropType::doubleMultiplier, AttributeType::DM, 0, Duration(PropType::doubleMultiplier, 0)},
        {PropType::doubleCoins, AttributeType::DC, 10, Duration(PropType::doubleCoins, 10)},
        {PropType::doubleCoins, AttributeType::DC, 40, lastOf(PropType::doubleCoins)},
        {PropType::coinmagnet, AttributeType::CM, -3, Duration(PropType::coinmagnet, 0)},
    };
    for (const Case& c : cases) {
        profile->SetCurrentCharacterAttributeTier(CT::frank, c.attribute, c.tier);
        EXPECT_EQ(profile->GetPowerupDuration(CT::frank, c.type), c.duration)
            << engine::EnumToString(c.type) << " tier " << c.tier;
    }
    EXPECT_TRUE(Logged("has no duration; the last one is taken"));

    profile->SetCurrentCharacter(static_cast<int>(CT::frank));
    // Without a character argument the current one counts. The last case left frank's CM tier at
    // -3, not 2, so the entry of tier 0 is expected.
    EXPECT_EQ(profile->GetPowerupDuration(PropType::coinmagnet), Duration(PropType::coinmagnet, 0));
    EXPECT_EQ(profile->GetPowerupDuration(PropType::scorebooster), Duration(PropType::scorebooster, 0));
    EXPECT_EQ(profile->GetPowerupDuration(PropType::goldChest), 0.0f) << "no upgrade";

    EXPECT_EQ(profile->GetPowerupDuration(PropType::helmet), Duration(PropType::helmet, 0))
        << "no helmet chosen";
    profile->SetCurrentHelmet(HelmType::rome);
    // A chosen helmet brings its own duration in place of the upgrade's; passing true as the third
    // argument asks for the upgrade's value even so.
    EXPECT_EQ(profile->GetPowerupDuration(PropType::helmet), Helmets::helmData.at(HelmType::rome).duration);
    EXPECT_EQ(profile->GetPowerupDuration(CT::frank, PropType::helmet, true), Duration(PropType::helmet, 0));

    const Upgrade& head = *Upgrades::Find(static_cast<int>(PropType::headsprint));
    EXPECT_EQ(profile->GetPowerupSpeed(PropType::headsprint), head.speed);
    EXPECT_EQ(profile->GetPowerupLandSpeed(PropType::headsprint), head.landSpeed);
    EXPECT_EQ(profile->GetPowerupPrice(PropType::headsprint), head.getPrice(0));
    // A type without an upgrade gives 0 rather than failing, for speed as for duration.
    EXPECT_EQ(profile->GetPowerupSpeed(PropType::goldChest), 0.0f);
    EXPECT_EQ(profile->GetHelmCoolDown(), 5.0f);
}

TEST_F(UpgradesTest, ABoughtHelmetIsRecordedAndReportedOnce) {
    std::vector<HelmType> unlocked;
    profile->OnHelmUnlocked.Add(this, [&](HelmType type) { unlocked.push_back(type); });
    // The mark is stored under the helmet's enum name, and has to be 0 beforehand for the 1 below
    // to prove anything.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Dragon", 0), 0);
    profile->UnlockHelmet(HelmType::Dragon);
    EXPECT_TRUE(A::OwnedHelmets(*profile).at(HelmType::Dragon));
    EXPECT_EQ(unlocked, std::vector<HelmType>{HelmType::Dragon});
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Dragon", 0), 1) << "the first unlock is reported and remembered";

    // The first call may change the helmet, so it is saved away; the repeated call shows that an
    // unchanged choice does not mark the profile.
    profile->SetCurrentHelmet(HelmType::Dragon);
    Clean();
    profile->SetCurrentHelmet(HelmType::Dragon);
    EXPECT_FALSE(profile->IsDirty());
}

TEST_F(UpgradesTest, AFinishedJigsawHelmetMovesOnToTheNextJigsawHelmetOfTheOrder) {
    // The guide has to exist before UnlockHelmet() is called, since that call is expected to start
    // it.
    UIGuildNotify* guide = engine::GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
    Guild helmetGuide;
    helmetGuide.key = "HelmetGuide";
    guide->once.push_back(helmetGuide);
    std::vector<HelmType> announced;
    profile->OnHelmUnlocked.Add(this, [&](HelmType type) { announced.push_back(type); });

    const auto& order = Helmets::helmOrder;
    ASSERT_EQ(profile->HelmetUnlockingType(), order.front());
    profile->UnlockHelmet();
    EXPECT_EQ(profile->HelmetUnlockingType(), order[1]);
    EXPECT_EQ(announced, std::vector<HelmType>{order[1]})
        << "the event names the next helmet, not the finished one";
    // The default of -2 tells a missing entry from the -1 that a started guide stores.
    EXPECT_EQ(PlayerPrefsDict::GetInt("HelmetGuide", -2), -1) << "the guide to equip a helmet starts";
    EXPECT_EQ(A::OwnedHelmets(*profile).count(order.front()), 0u) << "the order, not a flag, owns it";

    // The last jigsaw helmet of the order is followed by a bought one: nothing is left to assemble.
    size_t last = 0;
    // Stops at the last helmet in the unbroken run of jigsaw helmets at the front of the order:
    // with three of them before a bought one, last ends at 2. The size is tested first, so
    // order[last + 1] is not read past the end.
    while (last + 1 < order.size() &&
           Helmets::helmData.at(order[last + 1]).unlockType == Helmets::UnlockType::block)
        ++last;
    Unlocking(order[last]);
    profile->UnlockHelmet();
    EXPECT_EQ(profile->HelmetUnlockingType(), HelmType::notset);
    for (int id = 0; id < 9; ++id)
        EXPECT_TRUE(profile->HasCollectedHelmet(id)) << id;
    EXPECT_EQ(profile->CollectedHelmetJigsawNum(), 9);
    EXPECT_FALSE(profile->CanPickJigsawBlock());
    // Slot 0 is also a valid draw, so the result alone does not tell that nothing is left;
    // CanPickJigsawBlock() does.
    EXPECT_EQ(profile->GetRandomJigsawBlock(), 0);
    Clean();
    // With no helmet to assemble, a collected piece is dropped: no count and no dirty flag.
    profile->CollectHelmet(3, 1);
    EXPECT_EQ(profile->GetBlockNum(3), 0);
    EXPECT_FALSE(profile->IsDirty());

    profile->UnlockHelmet();
    EXPECT_TRUE(Logged("The helmet's type in unlocking is notset"));
}

TEST_F(UpgradesTest, NineSlotsFilledToTheHelmetsBlockNumFinishTheHelmet) {
    const HelmType first = Helmets::helmOrder[1];
    Unlocking(first);
    const int need = BlockNum(first);
    int pieces = 0;
    std::set<int> drawn;
    // The bound of 100 ends the loop should a slot never fill. A helmet needing 3 pieces per slot
    // takes 27 rounds.
    while (profile->CollectedHelmetJigsawNum() < 9 && pieces < 100) {
        const int slot = profile->GetRandomJigsawBlock();
        EXPECT_FALSE(profile->HasCollectedHelmet(slot)) << "only slots that still need pieces are drawn";
        drawn.insert(slot);
        Clean();
        profile->CollectHelmet(slot, 1);
        EXPECT_TRUE(profile->IsDirty()) << "collected pieces must survive a restart";
        ++pieces;
    }
    // Each piece goes to an unfinished slot, so the total is exactly nine times the need; one
    // surplus piece would raise it.
    EXPECT_EQ(pieces, 9 * need) << "no piece is wasted on a complete slot";
    EXPECT_EQ(drawn.size(), 9u);
    profile->UnlockHelmet();
    // UnlockHelmet() moves on to the next helmet and this call clears the slots, so that helmet
    // starts with nothing collected.
    profile->CleanStatsWhenComplete();
    EXPECT_EQ(profile->HelmetJigsawStatus(), std::vector<int>(9, 0));
    EXPECT_EQ(profile->HelmetUnlockingType(), Helmets::helmOrder[2]);
    EXPECT_EQ(profile->CollectedHelmetJigsawNum(), 0);
}

TEST_F(UpgradesTest, ThisRunsPiecesCountTowardTheSlotsAndTheRunsLimit) {
    const HelmType helmet = Helmets::helmOrder[1];
    Unlocking(helmet);
    const int need = BlockNum(helmet);
    // Slots 4 and 7 are each one piece short, which leaves 7 of the 9 complete.
    std::vector<int> slots(9, need);
    slots[4] = need - 1;
    slots[7] = need - 1;
    profile->SetHelmetJigsawStatus(slots);
    EXPECT_EQ(profile->CollectedHelmetJigsawNum(), 7);
    GameStats& run = GameStats::Instance();
    run.PickupBlocks(7);
    // The draw is random, so it is repeated: twenty results of 4 make it very unlikely that slot 7
    // was still among the candidates.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(profile->GetRandomJigsawBlock(), 4) << "slot 7 is complete with this run's piece";
    EXPECT_TRUE(profile->CanPickJigsawBlock());
    run.PickupBlocks(4);
    EXPECT_EQ(profile->GetRandomJigsawBlock(), 0) << "nothing is left to draw";
    EXPECT_FALSE(profile->CanPickJigsawBlock()) << "every slot is complete counting this run";

    // Empties the saved slots, but not the run's count, which still holds the pieces for slots 7
    // and 4. From here on the limit per run decides, not full slots.
    Unlocking(helmet);
    EXPECT_TRUE(profile->CanPickJigsawBlock()) << "2 pieces this run, below the limit of 3";
    run.PickupBlocks(0);
    EXPECT_FALSE(profile->CanPickJigsawBlock()) << "3 pieces this run";
    Game* game = engine::GameObject::Create("Game")->AddComponent<Game>();
    // Three pieces were picked up, so raising the limit from 3 to 4 allows one more.
    game->pickBlockNumSingleRun = 4;
    EXPECT_TRUE(profile->CanPickJigsawBlock()) << "the run controller's limit decides";

    // A list of the wrong length is brought to nine entries with a warning, so later slot lookups
    // stay in range.
    profile->SetHelmetJigsawStatus({1, 2});
    EXPECT_EQ(profile->HelmetJigsawStatus().size(), 9u);
    EXPECT_TRUE(Logged("is fitted to 9"));
    // Slots run from 0 to 8, so 9 is the first one past the end; a lookup with -1 gives 0.
    profile->CollectHelmet(9, 1);
    EXPECT_TRUE(Logged("jigsaw slot 9 does not exist"));
    EXPECT_EQ(profile->GetBlockNum(-1), 0);
}

TEST_F(UpgradesTest, TheSilverChestOpensOnceItsTimerHasRunOut) {
    int opened = 0;
    profile->OnOpenChestEvent.Add(this, [&] { ++opened; });
    // Opened once before the timer starts, so this opening lies before the timer's end and must
    // not count as the one made after it. It raises the first of the two events expected below.
    profile->OpenSliverChest();
    profile->StartOpenSliverChest(10);
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_EQ(profile->SliverWaitingTime(), TimeSpan::FromMinutes(10));
    EXPECT_FALSE(profile->CanSliverOpenNow());
    Clock::Advance(TimeSpan::FromMinutes(10));
    // Readiness needs a negative wait: after 10 minutes it is exactly zero, and one more second
    // takes it to -1 second.
    EXPECT_FALSE(profile->CanSliverOpenNow()) << "a wait of exactly zero is not over";
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_LT(profile->SliverWaitingTime().Ticks(), 0);
    EXPECT_TRUE(profile->CanSliverOpenNow());
    profile->OpenSliverChest();
    EXPECT_FALSE(profile->CanSliverOpenNow()) << "opened since the timer ran out";
    EXPECT_EQ(opened, 2);

    profile->StartOpenSliverChest(30);
    // Ends the 30 minute wait at once and raises the open event in the same call.
    profile->OpenSliverChestImmediately();
    EXPECT_LT(profile->SliverWaitingTime().Ticks(), 0);
    EXPECT_EQ(opened, 3);

    Clean();
    // Writing back the present count must not mark the profile; a different one must.
    profile->SetSliverChestContainerCount(profile->SliverChestContainerCount());
    EXPECT_FALSE(profile->IsDirty());
    profile->SetSliverChestContainerCount(4);
    EXPECT_TRUE(profile->IsDirty());
}

TEST_F(UpgradesTest, TheCopperChestAllowsThreeOpeningsPerUtcDay) {
    const float hours = Chest::GetChestData(Chest::Type::Copper)->hours;
    ASSERT_GT(hours, 0.0f);
    // Nine hours east of UTC: the local day turns long before the UTC day, which is the one that counts.
    At(2024, 3, 7, 9, 0, 540);
    // Runs one UTC day's allowance: the first two openings leave the wait negative, so the chest
    // stays open to the player, and the third starts the full wait. The exact comparison holds
    // because the clock stands still meanwhile.
    const auto openTwiceThenThird = [&](const char* day) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(profile->CanOpenCopperChestWithFreeView()) << day << " opening " << i + 1;
            profile->OpenCopperChest();
            EXPECT_LT(profile->CopperWaitingTime().Ticks(), 0) << day << " stays openable after " << i + 1;
        }
        EXPECT_TRUE(profile->CanOpenCopperChestWithFreeView()) << day;
        profile->OpenCopperChest();
        EXPECT_EQ(profile->CopperWaitingTime(), TimeSpan::FromHours(hours)) << day << " third opening waits";
        EXPECT_FALSE(profile->CanOpenCopperChestWithFreeView()) << day;
    };
    openTwiceThenThird("first day");
    At(2024, 3, 7, 23, 59, 540);  // local 8:59 on the 8th, still the 7th in UTC
    EXPECT_FALSE(profile->CanOpenCopperChestWithFreeView());
    At(2024, 3, 8, 0, 1, 540);
    openTwiceThenThird("the day after three openings");
    // The count is 3 and not 6, so it started afresh with the new UTC day.
    EXPECT_EQ(A::CopperCountToday(*profile), 3);

    // A day with a single opening leaves the next day with three again too.
    At(2024, 3, 9, 12, 0);
    profile->OpenCopperChest();
    At(2024, 3, 10, 0, 0);
    openTwiceThenThird("after a day of one opening");
}

TEST_F(UpgradesTest, ASubscriberGetsOneFreeGoldChestPerUtcDay) {
    At(2024, 3, 7, 22, 0, 180);
    EXPECT_FALSE(profile->CanFreeOpenGoldChest()) << "not subscribed";
    profile->FreeOpenGoldChest();
    // The counter holds the one free chest; a refused call must leave it at 1.
    EXPECT_EQ(A::FreeGoldChest(*profile), 1) << "a non-subscriber takes nothing";
    A::Subscribed(*profile) = true;
    EXPECT_TRUE(profile->CanFreeOpenGoldChest());
    profile->FreeOpenGoldChest();
    EXPECT_EQ(A::FreeGoldChest(*profile), 0);
    EXPECT_FALSE(profile->CanFreeOpenGoldChest()) << "taken today";
    At(2024, 3, 7, 23, 59, 180);  // the next local day already, not the next UTC day
    EXPECT_FALSE(profile->CanFreeOpenGoldChest());
    // Midnight UTC is 03:00 local time. The local date was the 8th before as well, so the UTC date
    // alone brings the chest back.
    At(2024, 3, 8, 0, 0, 180);
    Clean();
    // Asking has an effect: on a new UTC day the question itself gives the chest back and marks
    // the profile, which is why the profile is saved just before.
    EXPECT_TRUE(profile->CanFreeOpenGoldChest());
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_TRUE(profile->CanFreeOpenGoldChest()) << "still there until taken";
}

TEST_F(UpgradesTest, OpenedChestTotalsMarkOnChange) {
    GameDataInfo& p = *profile;
    // Pairs each setter with its getter, so the three totals go through the same check: writing
    // the same value leaves the profile clean, and writing 6 marks it.
    const std::vector<std::pair<std::function<void(int)>, std::function<int()>>> totals = {
        {[&](int v) { p.SetAmountOfCopperChestsOpened(v); }, [&] { return p.amountOfCopperChestsOpened(); }},
        {[&](int v) { p.SetAmountOfSliverChestsOpened(v); }, [&] { return p.amountOfSliverChestsOpened(); }},
        {[&](int v) { p.SetAmountOfGoldChestsOpened(v); }, [&] { return p.amountOfGoldChestsOpened(); }},
    };
    for (const auto& [set, get] : totals) {
        Clean();
        set(get());
        EXPECT_FALSE(p.IsDirty());
        set(6);
        EXPECT_EQ(get(), 6);
        EXPECT_TRUE(p.IsDirty());
    }
}

}  // namespace
