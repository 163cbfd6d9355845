/*
 * Checks how a Facebook login, its failure and the friends list shape the player's account. The
 * simulated phone plays the SDK: its social config is set first, then FacebookManger is called,
 * and the outcome is read from the manager, the prefs, the log and the records of the test server.
 * The built-in dummy table for coin collecting is checked apart from that, on its static state
 * alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "online/CollectCoinsDummyData.h"
#include "online/FacebookID.h"
#include "online/FacebookManger.h"
#include "online/NetworkConnect.h"
#include "online/OnlineFixture.h"
#include "online/PlayerName.h"
#include "platform/SimulatedDevice.h"

using testsupport::GameServer;

namespace onlinetest {
namespace {

struct FacebookTest : OnlineFixture {
    static platform::SimulatedDevice& Phone() { return platform::SimulatedDevice::Instance(); }
    static Network::FacebookManger* Facebook() { return Network::FacebookManger::Instance(); }
};

TEST_F(FacebookTest, AlreadyLoggedInTheSdkIsNotAskedAgainAndTheAccountGetsItsOwnUserId) {
    // Set before Boot so that the SDK already holds a session when the game starts.
    Phone().config().social.loggedIn = true;
    Boot();
    bool told = false;
    Facebook()->OnFacebookLoginResult = [&](bool ok) { told = ok; };
    // Drops the calls made during the start, so the count below covers LoginFacebook alone.
    Phone().ClearCalls();
    Facebook()->LoginFacebook();
    EXPECT_EQ(Phone().CallCount("login"), 0);
    EXPECT_TRUE(told);
    EXPECT_TRUE(Facebook()->facebookHasLogin);
    EXPECT_TRUE(GameDataInfo::Instance().hasFacebookLogin());
    ASSERT_TRUE(Facebook()->me);
    EXPECT_EQ(Facebook()->me->name, "Sim Runner");
    // The player's own id comes first, followed by those of the two friends.
    EXPECT_EQ(Facebook()->FriendsIds().value_or(""), "100001,100002,100003");
    EXPECT_EQ(Facebook()->GetNameAccrodingID("100003").value_or(""), "Bo Track");
    // An id that is neither the player's nor a friend's gives no value, not an empty name.
    EXPECT_FALSE(Facebook()->GetNameAccrodingID("7"));
    // Others' ids and names and the player's own record stay out of the log.
    EXPECT_FALSE(engine::Debug::CapturedContains("Ada Lane"));
    EXPECT_FALSE(engine::Debug::CapturedContains("Sim Runner"));
    EXPECT_TRUE(engine::Debug::CapturedContains("Facebook friends: 2"));

    ASSERT_TRUE(Until([] { return Network::ServerManager::Instance().currentServerData != nullptr; }));
    // The account is logged in to the game server over the next frames, so the frames and the
    // settling come before the server's calls are read.
    Frames(9);
    Settle();
    const std::vector<GameServer::Call> logins = server->Calls("/User/myid");
    ASSERT_FALSE(logins.empty());
    // The first login request already names the platform, so no guest account was made on the way.
    EXPECT_EQ(logins.front().Field("plat"), "facebook");
    EXPECT_EQ(logins.front().Field("plat_id"), "100001");
    EXPECT_TRUE(Login()->facebook());
    EXPECT_FALSE(Values().CanUploadPlayerName()) << "Facebook players keep the account's name";
    const std::string id = Login()->userId();
    EXPECT_EQ(Values().PlayerName()->Value(), "Sim Runner");
    EXPECT_EQ(server->Value(id, "playerName").value_or(""), "Sim Runner");
    EXPECT_EQ(server->Value(id, "facebookID").value_or(""), "100001");
    // The Facebook id is kept under a key that ends in the game's user id, so accounts on one
    // device do not share it.
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_FacebookID_" + id), "100001");
    EXPECT_EQ((*server->Record(id, "AURun"))["facebookID"], "100001");
}

TEST_F(FacebookTest, AFailedFacebookLoginLogsInAsAGuestAtOnce) {
    // The script makes the SDK's login dialog answer with a failure; it is asked once and not
    // retried.
    Phone().config().social.script.result = platform::LoginResult::Failed;
    Boot();
    Facebook()->LoginFacebook();
    EXPECT_EQ(Phone().CallCount("login"), 1);
    ASSERT_TRUE(Until([] { return Network::SecondManager::Instance()->hasInited(); }, 200));
    EXPECT_FALSE(Facebook()->facebookHasLogin);
    EXPECT_EQ(Login()->platType, Network::PlatFormType::guest);
    // A guest is told to the server by an empty plat field, not by the word guest.
    EXPECT_EQ(server->Calls("/User/myid").front().Field("plat"), "");
    EXPECT_TRUE(engine::Debug::CapturedContains("Has Facebook Login:False", engine::LogType::Error));
}

TEST_F(FacebookTest, ABadFriendsListKeepsTheOldOne) {
    Phone().config().social.loggedIn = true;
    Boot();
    Facebook()->GetFriends();
    ASSERT_EQ(Facebook()->friendsList.size(), 2u);
    for (const char* bad : {"[]", "{}", "not json"}) {
        // Parsing without exceptions turns "not json" into a discarded value, so the bad text
        // reaches GetFriends instead of throwing here.
        Phone().config().social.friends = platform::DeviceConfig::Json::parse(bad, nullptr, false);
        Facebook()->GetFriends();
        EXPECT_EQ(Facebook()->friendsList.size(), 2u) << bad;
    }
    // Bad entries are dropped one by one while the rest replaces the old list. The 7 is no object
    // and the entry with the number 6 has no usable text, but an entry with only a name is kept,
    // so four entries leave two.
    Phone().config().social.friends =
        platform::DeviceConfig::Json::parse(R"([{"id":"5","name":"E"},7,{"id":6},{"name":"F"}])");
    Facebook()->GetFriends();
    ASSERT_EQ(Facebook()->friendsList.size(), 2u);
    EXPECT_EQ(Facebook()->friendsList[0].id, "5");
    EXPECT_EQ(Facebook()->friendsList[1].name, "F");
    Facebook()->friendsList.clear();
    // With no friends there is no id list at all, not even one holding the player's own id.
    EXPECT_FALSE(Facebook()->FriendsIds());
}

TEST_F(FacebookTest, TheSocialPageOpensOnlyWhenOneIsSet) {
    // No page is set yet, so the call opens nothing.
    Facebook()->URL();
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    Network::NetworkConnect::OverrideSetting("socialPage", "https://social.example/tubrail");
    Facebook()->URL();
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://social.example/tubrail"});
}

TEST(CollectCoinsDummyDataTest, ATextWithABadEntryFallsBackToTheWholeBuiltInTable) {
    CollectCoinsDummyData parsed("3:Ann:True:12;1:Bo:False:0");
    EXPECT_EQ(CollectCoinsDummyData::ToSerializedString(), "3:Ann:True:12;1:Bo:False:0");
    // The second entry has two of its four fields. That drops the whole text, Ann's good entry
    // included, and the 14 built-in entries take its place.
    CollectCoinsDummyData::LoadCustomizationData("3:Ann:True:12;1:Bo");
    const auto entries = CollectCoinsDummyData::GetDummyData();
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[11].name, "Homegirl");
    // An entry's index is a value of its own and need not match its position: here 10 at position
    // 11.
    EXPECT_EQ(entries[11].index, 10);
    EXPECT_EQ(CollectCoinsDummyData::ParseDummyData("").size(), 14u);
    // The table's state is static and this test has no fixture to reset it, so the flags are
    // cleared by hand. Before initialization GetDummyData gives an empty list, not the built-in
    // one.
    CollectCoinsDummyData::_dirty = false;
    CollectCoinsDummyData::_initialized = false;
    EXPECT_TRUE(CollectCoinsDummyData::GetDummyData().empty());
}

}  // namespace
}  // namespace onlinetest
