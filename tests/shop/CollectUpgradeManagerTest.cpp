/*
 * Checks how campaign replies become packs, which pack the run uses, and when the collected count
 * starts again. Replies are built as JSON text relative to a fixed clock and passed to
 * CollectUpgradeManager, which keeps its state both in itself and in PlayerPrefs. Restart then
 * takes the running role campaign into rolePack, and spawn points read that to decide what they
 * offer. The last test covers the table that tells which campaign sells a character.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"
#include "meta/UIGuildNotify.h"
#include "shop/CollectUpgradeManager.h"
#include "support/EngineTest.h"
#include "track/CollectUpgrade.h"

using namespace engine;

namespace {

class CollectUpgradeManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::SetFixedUtc(DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc));
    }
    // Ticks are 100 nanoseconds long, so 10000 of them make a millisecond.
    static int64_t Millis(const DateTime& at) {
        return (at.Ticks() - DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks()) / 10000;
    }
    // A campaign from `startDays` to `endDays` days from now, its times in milliseconds as text.
    static std::string Campaign(const char* title, double startDays, double endDays) {
        const DateTime now = Clock::UtcNow();
        // The start time is written as quoted text and the end time as a bare number, so both
        // forms have to be readable.
        return std::string(R"({"title":")") + title + R"(","position":"3","cgid":"7","start_time":")" +
               std::to_string(Millis(now.AddDays(startDays))) + R"(","end_time":)" +
               std::to_string(Millis(now.AddDays(endDays))) +
               R"(,"goods":[{"goods_type":"1","goods_id":"4","goods_num":"2"}]})";
    }
    // Wraps the campaigns in a successful reply and passes it on as coming from the server. The
    // campaign text is built by the caller before the clock moves, so its times count from 10
    // seconds earlier. Two calls with the same day offsets therefore carry different end times.
    static bool Accept(CollectUpgradeManager& m, const std::string& data) {
        const std::string reply = R"({"status":1,"data":[)" + data + "]}";
        // Each reply comes a little later, as from the server.
        Clock::Advance(TimeSpan::FromSeconds(10));
        return m.Analysis(&reply, true);
    }
};

TEST_F(CollectUpgradeManagerTest, RepliesChooseTheRunningRoleCampaignAndResetCountsOnlyForANewOne) {
    CollectUpgradeManager& m = CollectUpgradeManager::Instance();
    EXPECT_FALSE(m.campaignInfo);

    // A campaign announced before it starts is the role pack, not the active one; its count restarts.
    ASSERT_TRUE(Accept(m, Campaign("Collect_Activite_Sky", 1, 5) + "," + Campaign("11", -1, 1)));
    EXPECT_TRUE(m.campaignInfo);
    EXPECT_TRUE(m.campaignInfoFromServer);
    ASSERT_EQ(m.packs.size(), 2u);
    EXPECT_EQ(m.packs[0].cgId, 7);
    EXPECT_EQ(m.packs[0].version, "3");
    ASSERT_EQ(m.packs[0].goods.size(), 1u);
    EXPECT_EQ(m.packs[0].goods[0].number, 2);
    // The Sky pack is found although it starts tomorrow. None is active: the running "11" is not a
    // role campaign.
    EXPECT_NE(m.GetRolePack(), nullptr);
    EXPECT_EQ(m.GetActiveRolePack(), nullptr);
    m.SetItem("Collect_Activite_Sky", 4);
    ASSERT_TRUE(Accept(m, Campaign("Collect_Activite_Sky", 1, 5)));
    // The 4 is gone because the campaign has not started yet.
    EXPECT_EQ(m.Item("Collect_Activite_Sky"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AutoShowCollect"), 0);

    // The first role pack has ended and the second runs: the run takes the second.
    ASSERT_TRUE(Accept(
        m, Campaign("Collect_Activite_Sky", -5, -1) + "," + Campaign("Collect_Activite_Music", -1, 2)));
    // GetRolePack gives the first role pack in the list even when it has ended; GetActiveRolePack
    // passes over it to the running one.
    EXPECT_EQ(m.GetRolePack()->title, "Collect_Activite_Sky");
    EXPECT_EQ(m.GetActiveRolePack()->title, "Collect_Activite_Music");
    // Copies the active pack into rolePack, the one the run uses.
    m.Restart();
    ASSERT_TRUE(m.rolePack.has_value());
    EXPECT_EQ(m.rolePack->title, "Collect_Activite_Music");

    // A running campaign seen for the first time is remembered; its count then survives replies.
    ASSERT_TRUE(Accept(m, Campaign("Collect_Activite_Music", -1, 2)));
    EXPECT_EQ(PlayerPrefs::GetString("LastCollectKey_Title"), "Collect_Activite_Music");
    EXPECT_EQ(PlayerPrefs::GetInt("AutoShowCollect"), 1);
    m.SetItem("Collect_Activite_Music", 6);
    // Uses the stored text again, because a newly built campaign would have a later end time and
    // count as another one.
    const std::string same = PlayerPrefs::GetString("CampaignKey");
    Clock::Advance(TimeSpan::FromSeconds(10));
    ASSERT_TRUE(m.Analysis(&same, false));
    EXPECT_EQ(m.Item("Collect_Activite_Music"), 6);
    // Another end time is another campaign: both counts start again.
    ASSERT_TRUE(Accept(m, Campaign("Collect_Activite_Music", -1, 3)));
    EXPECT_EQ(m.Item("Collect_Activite_Music"), 0);

    // An empty list is accepted and runs no campaign; refused replies change nothing.
    ASSERT_TRUE(Accept(m, ""));
    EXPECT_TRUE(m.packs.empty());
    m.Restart();
    EXPECT_FALSE(m.rolePack.has_value());
    // Puts one pack in the emptied list, so that a refused reply which cleared or refilled it
    // would show.
    m.packs.resize(1);
    // Refused are an empty text, a bare array, a status of 0, a missing data field and data that
    // is an object rather than a list.
    for (const char* refused :
         {"", "[1]", R"({"status":0,"data":[]})", R"({"status":1})", R"({"status":1,"data":{}})"}) {
        const std::string text = refused;
        EXPECT_FALSE(m.Analysis(&text, true)) << refused;
        EXPECT_EQ(m.packs.size(), 1u) << refused;
    }
    EXPECT_FALSE(m.Analysis(nullptr, true));
    // Only role-collect titles are counted.
    m.SetItem("22", 5);
    EXPECT_EQ(m.Item("22"), 0);
    // The ignored title leaves no key behind in the store either.
    EXPECT_FALSE(PlayerPrefs::HasKey("22"));
}

TEST_F(CollectUpgradeManagerTest, AClockSetBackBeforeTheLastReplyRunsNoCampaign) {
    CollectUpgradeManager& m = CollectUpgradeManager::Instance();
    ASSERT_TRUE(Accept(m, Campaign("Collect_Activite_Sky", -1, 5)));
    Clock::Advance(TimeSpan::FromSeconds(10));
    EXPECT_NE(m.GetActiveRolePack(), nullptr);
    // The campaign began a day ago, so an hour back is still within its dates; what rules it out
    // is that the clock now stands before the last reply.
    Clock::SetFixedUtc(Clock::UtcNow().AddHours(-1));
    const std::string again = PlayerPrefs::GetString("CampaignKey");
    // Reading the stored reply again succeeds but does not bring the campaign back.
    ASSERT_TRUE(m.Analysis(&again, false));
    EXPECT_EQ(m.GetActiveRolePack(), nullptr);
}

TEST_F(CollectUpgradeManagerTest,
       ASpawnPointOffersOnlyTheRunningCampaignsItemPastTheTutorialAndTheGuideStep) {
    CollectUpgradeManager& m = CollectUpgradeManager::Instance();
    auto* notify = GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
    Guild step;
    step.key = "OnceGuide1";
    // The step goes in at index 1, behind an empty one.
    notify->once = {Guild(), step};
    auto* spot = GameObject::Create("Spot")->AddComponent<CollectUpgrade>();
    spot->Bracelet = GameObject::Create("Bracelet");
    spot->Headset = GameObject::Create("Headset");
    CollectUpgradeManager::Pack music;
    music.title = "Collect_Activite_Music";
    // The first row meets all three conditions, and each later row takes away exactly one, so each
    // is shown to be necessary.
    const struct {
        bool campaign, tutorial, guide, offered;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.campaign << c.tutorial << c.guide);
        m.rolePack.reset();
        if (c.campaign) m.rolePack = music;
        GameDataInfo::Instance().SetTutorialCompleted(c.tutorial);
        PlayerPrefsDict::SetInt("OnceGuide1", c.guide ? 1 : -1);
        // Both items start switched on, so an item found off afterwards was turned off by
        // PerformRandomizer.
        spot->Bracelet->SetActive(true);
        spot->Headset->SetActive(true);
        std::vector<GameObject*> candidates;
        spot->PerformRandomizer(candidates);
        // The bracelet stays off even when the offer is made, because the Music campaign's item is
        // the headset.
        EXPECT_FALSE(spot->Bracelet->activeSelf());
        EXPECT_EQ(spot->Headset->activeSelf(), c.offered);
        EXPECT_EQ(candidates,
                  c.offered ? std::vector<GameObject*>{spot->Headset} : std::vector<GameObject*>{});
    }
}

TEST_F(CollectUpgradeManagerTest, ACharacterIsSoldByTheLastRowThatHoldsIt) {
    using T = Characters::CharacterType;
    const CollectUpgradeManager& m = CollectUpgradeManager::Instance();
    // A bill of -1 goes with a price, as for ElephantChef at 60000, while mecha has bill 20 and
    // price 0. The last type is in no row.
    const struct {
        T type;
        const char* title;
        int bill, price;
    } cases[] = {
        {T::ElephantChef, "Collect_Activite_Thanksgiving", -1, 60000},
        {T::BugbyCow, "Collect_Activite_School", -1, 80000},
        {T::mecha, "Collect_Activite_Sky", 20, 0},
        {T::slick, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // Starting from 99 proves that both results are written, even to 0 when no row is found.
        int bill = 99, price = 99;
        const CollectUpgradeManager::Collect* row = m.GetRoleCollect(c.type, bill, price);
        EXPECT_EQ(bill, c.bill);
        EXPECT_EQ(price, c.price);
        if (c.title == nullptr) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->title, c.title);
        EXPECT_EQ(m.GetBillIdInCollect(*row, c.type), c.bill);
        // Asking a row about a character it does not hold gives 0, which differs from the -1 of
        // one sold for a price.
        EXPECT_EQ(m.GetBillIdInCollect(*row, T::slick), 0);
    }
}

}  // namespace
