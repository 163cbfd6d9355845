/*
 * Checks the update prompt in the menu's column: three seconds after the menu shows, the installed
 * and the announced version decide whether the prompt is shown, kept hidden or removed, and
 * whether a reward for a finished update is offered. VersionFixture prepares device, resources and
 * reward table; the kCases rows run through one parameterised test, and two further tests follow
 * the popup and a menu left too early. Versions, flag and index have to be set before the three
 * seconds are over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/FreeRewardManager.h"
#include "meta/UIRewardHelp.h"
#include "online/ui/NewUpdatePopup.h"
#include "online/ui/Version.h"
#include "sdk/SdkFixture.h"
#include "support/ResourceFolder.h"
#include "ui/framework/UIScreenController.h"

namespace {

constexpr const char* kColumn = "UIRoot/ScreenCanvas/FrontUI/Column";
// Three different amounts show which rows were paid: from index 2 the pair is row 2 and, wrapped
// round, row 0, so 30 and 10, and the index moves on by one to 0.
constexpr const char* kThreeRows =
    R"({"rewards":[{"rewardType":0,"number":10},{"rewardType":0,"number":20},{"rewardType":0,"number":30}]})";
constexpr const char* kNoRows = R"({"rewards":[]})";

std::string Column(const std::string& part) {
    return std::string(kColumn) + "/" + part;
}

// The menu's update prompt on a phone with an installed and an announced version.
struct VersionFixture : sdktest::SdkFixture {
    std::optional<testsupport::ResourceFolder> resources;

    // The update-reward table replaced before the game reads anything (null: the shipped one).
    void SetUpWithTable(const char* table) {
        if (table != nullptr) {
            // Starts from a copy of the current resources, so that just the reward table differs.
            resources.emplace(testsupport::ResourceFolder::Start::CopyOfCurrent);
            resources->Write("Text/Reward/UpdateRewards.json", table);
        }
        SdkFixture::SetUp();
    }
    void TearDown() override {
        // The game shuts down before its resource folder goes; the other order would take the
        // files from under it.
        SdkFixture::TearDown();
        resources.reset();
    }
    // The phone's installed version and the remote configuration's (null: no such key).
    void Versions(const std::string& installed, const char* remote) {
        device().config().config["9"] = installed;
        if (remote != nullptr) device().SetRemoteConfig("data", remote);
    }
    Version* Prompt() {
        // Looked up afresh on every call, because the check can remove the object; null means it
        // is gone.
        engine::GameObject* go = probe.Find(Column("Update"));
        return go != nullptr ? go->GetComponent<Version>() : nullptr;
    }
    // At 60 frames a second, 2.8 gives 168 frames and 0.3 gives 18. The added 0.5 rounds to the
    // nearest frame, as the cast alone would cut 167.99 to 167.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The entry below the prompt, shown as an open marathon shows it.
    engine::ui::RectTransform* EntryBelow() {
        engine::GameObject* marathon = probe.Find(Column("Marathon"));
        if (marathon == nullptr) return nullptr;
        marathon->SetActive(true);
        return marathon->GetComponent<engine::ui::RectTransform>();
    }
};

// "stays" tells whether the prompt object is still there after the check, "shown" whether it is
// visible; the two differ when an older version is announced. A null remote leaves the key unset,
// a null table means the shipped one, and empty paidAmounts expects no reward popup data at all.
struct Case {
    const char* name;
    const char* installed;
    const char* remote;
    bool network;
    bool flagBefore;
    int indexBefore;
    const char* table;
    bool stays;
    bool shown;
    bool flagAfter;
    std::vector<int> paidAmounts;
    int indexAfter;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

const Case kCases[] = {
    {"SameVersionWithTheFlagPaysThePairOnce",
     "1.2.3",
     "1.2.3",
     true,
     true,
     0,
     nullptr,
     false,
     false,
     false,
     {500, 2},
     1},
    {"NewerMinorShowsThePrompt", "1.2.9", "1.3.0", true, false, 0, nullptr, true, true, true, {}, 0},
    {"OlderRemoteKeepsTheHiddenPrompt", "1.3.0", "1.2.9", true, false, 0, nullptr, true, false, false, {}, 0},
    {"MissingPartsCountAsZero", "1.2", "1.2.0.1", true, false, 0, nullptr, true, true, true, {}, 0},
    {"ThreeRowsAtIndexTwoPayRowsTwoAndZero",
     "1.2.3",
     "1.2.3",
     true,
     true,
     2,
     kThreeRows,
     false,
     false,
     false,
     {30, 10},
     0},
    {"SameVersionWithoutTheFlagOnlyClearsIt",
     "1.2.3",
     "1.2.3",
     true,
     false,
     0,
     nullptr,
     false,
     false,
     false,
     {},
     0},
    {"APartThatIsNoWholeNumberIsNoRemoteVersion",
     "1.2.3",
     "1.3.x",
     true,
     false,
     0,
     nullptr,
     false,
     false,
     false,
     {},
     0},
    {"MoreThanFourPartsIsNoRemoteVersion",
     "1.2.3",
     "1.2.3.4.5",
     true,
     false,
     0,
     nullptr,
     false,
     false,
     false,
     {},
     0},
    {"NoRemoteKeyRemovesThePrompt", "1.2.3", nullptr, true, false, 0, nullptr, false, false, false, {}, 0},
    {"OfflineThePromptGoesAndNothingIsRemembered",
     "1.2.9",
     "1.3.0",
     false,
     false,
     0,
     nullptr,
     false,
     false,
     false,
     {},
     0},
    {"AnEmptyTableGrantsNothingAndClearsTheFlag",
     "1.2.3",
     "1.2.3",
     true,
     true,
     1,
     kNoRows,
     false,
     false,
     false,
     {},
     1},
};

struct VersionCheckTest : VersionFixture, ::testing::WithParamInterface<Case> {
    void SetUp() override { SetUpWithTable(GetParam().table); }
};

TEST_P(VersionCheckTest, ThreeSecondsAfterTheMenuShowsTheVersionsDecideThePrompt) {
    const Case& c = GetParam();
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetUpdateFromLastApp(c.flagBefore);
    profile.SetUpdateRewardIndex(c.indexBefore);
    Versions(c.installed, c.remote);
    device().SetNetwork(c.network);

    ui->PushScreen("FrontUI");
    Frames(2);
    Version* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->Active()) << "hidden until the check";
    engine::ui::RectTransform* below = EntryBelow();
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->anchoredPosition().y, -140.0f);

    // With the two frames before, this makes 170 of the 180 frames in three seconds; the next 18
    // cross the limit.
    Seconds(2.8f);
    ASSERT_EQ(Prompt(), prompt) << "no check before 3 s";
    EXPECT_FALSE(prompt->Active());
    EXPECT_EQ(profile.UpdateFromLastApp(), c.flagBefore);
    EXPECT_EQ(FreeRewardManager::Instance().GetRewardPopupData(), nullptr);

    Seconds(0.3f);
    // The old pointer may refer to a removed object from here on, so the outcome is read from a
    // new lookup.
    Version* after = Prompt();
    EXPECT_EQ(after != nullptr, c.stays);
    if (after != nullptr) EXPECT_EQ(after->Active(), c.shown);
    EXPECT_EQ(below->anchoredPosition().y, c.stays ? -140.0f : 0.0f) << "the column closes the gap";
    EXPECT_EQ(profile.UpdateFromLastApp(), c.flagAfter);
    EXPECT_EQ(profile.UpdateRewardIndex(), c.indexAfter);
    const FreeRewardPopupData* paid = FreeRewardManager::Instance().GetRewardPopupData();
    if (c.paidAmounts.empty()) {
        EXPECT_EQ(paid, nullptr);
        return;
    }
    ASSERT_NE(paid, nullptr);
    std::vector<int> amounts;
    for (const Reward& reward : paid->rewards)
        amounts.push_back(reward.number);
    EXPECT_EQ(amounts, c.paidAmounts);
    EXPECT_EQ(paid->statistics, "version_update");
    EXPECT_FALSE(paid->awarded) << "the reward popup's Get button grants them";
}

// gtest builds the test names from these, so each case name has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VersionCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

struct NewUpdatePopupTest : VersionFixture {
    void SetUp() override { SetUpWithTable(nullptr); }
};

TEST_F(NewUpdatePopupTest, ThePromptOpensThePopupWithTheNextPairAndItsButtonOpensTheStorePage) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetUpdateRewardIndex(3);
    Versions("1.0.0", "1.1.0");
    ui->PushScreen("FrontUI");
    Frames(2);
    // Closes whatever popup the menu may have opened, since the check on the current popup below
    // expects the update popup.
    ui->CloseAllPopups();
    Seconds(3.1f);
    ASSERT_NE(Prompt(), nullptr);
    ASSERT_TRUE(Prompt()->Active());
    ui->CloseAllPopups();
    Frames(2);

    ASSERT_TRUE(probe.Click(Column("Update/Prompt")));
    Frames(3);
    ASSERT_EQ(ui->GetCurrentPopupName(), NewUpdatePopup::kName);
    auto* popup = Popup<NewUpdatePopup>(NewUpdatePopup::kName);
    ASSERT_NE(popup, nullptr);
    // Rows 3 and 0 of the shipped table, round the ring; only a payout moves the index.
    EXPECT_EQ(probe.GetText(PopupPath(NewUpdatePopup::kName, "Panel/A/Number")), "x 1");
    // The ring wraps from row 3 to row 0, the same 500 that the first case is paid from index 0.
    EXPECT_EQ(probe.GetText(PopupPath(NewUpdatePopup::kName, "Panel/B/Number")), "x 500");
    EXPECT_EQ(profile.UpdateRewardIndex(), 3);

    // Cleared so that the one getApp call counted below comes from this click.
    device().ClearCalls();
    ASSERT_TRUE(probe.Click(PopupPath(NewUpdatePopup::kName, "Panel/Update")));
    Frames(2);
    ASSERT_EQ(device().CallCount("getApp"), 1);
    for (const auto& call : device().calls())
        if (call.method == "getApp") EXPECT_EQ(call.args.at(0).AsString(), "com.tubrail.game");

    ASSERT_TRUE(probe.Click(PopupPath(NewUpdatePopup::kName, "Panel/Close")));
    Frames(3);
    EXPECT_NE(ui->GetCurrentPopupName(), NewUpdatePopup::kName);
}

TEST_F(NewUpdatePopupTest, AMenuLeftWithinThreeSecondsChecksOnlyWhenItShowsAgain) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetUpdateFromLastApp(true);
    Versions("1.2.3", "1.2.3");
    ui->PushScreen("FrontUI");
    Seconds(2.0f);
    ui->PushScreen("IngameUI");
    Seconds(5.0f);
    EXPECT_TRUE(profile.UpdateFromLastApp());
    EXPECT_EQ(FreeRewardManager::Instance().GetRewardPopupData(), nullptr) << "no reward popup over a run";
    ui->PushScreen("FrontUI");
    Seconds(2.8f);
    // The countdown starts over when the menu shows again: if the first 2 seconds still counted,
    // the check would have come 1 second after the return and cleared the flag by now.
    EXPECT_TRUE(profile.UpdateFromLastApp());
    Seconds(0.3f);
    EXPECT_FALSE(profile.UpdateFromLastApp());
    EXPECT_NE(FreeRewardManager::Instance().GetRewardPopupData(), nullptr);
    EXPECT_EQ(Prompt(), nullptr);
}

}  // namespace
