/*
 * Runs the guest login and the server clock frame by frame against a simulated game server, and
 * checks when requests go out, which replies count and what the profile carries afterwards. Faults
 * and setting overrides meant for the first request go in before the boot, because the login
 * counts its frames from there. A test then pumps frames until a condition holds or a frame limit
 * runs out, and reads the login, the clock and the calls the server logged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "online/OnlineFixture.h"

using testsupport::GameServer;

namespace onlinetest {
namespace {

using LoginTest = OnlineFixture;

// The limit of 214000 frames leaves room for the whole series: the ten pauses add up to 213300
// frames, and one sending frame for each makes 213310.
TEST_F(LoginTest, WithTheServerFailingTheGuestLoginRetriesAfterGrowingPauses) {
    server->Misbehave("*", GameServer::Trouble::Fail);
    engine::GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
    Network::SecondManager* login = Login();
    // The frames at which a login goes out: the count starts again from 0 on each.
    std::vector<int> sent;
    int previous = login->_factor;
    for (int frame = 1; frame <= 214000 && sent.size() < 10; ++frame) {
        Frames(1);
        // A fall of _factor from non-zero to 0 marks a send. Testing for 0 alone would also count
        // frames on which it merely stays at 0.
        if (login->_factor == 0 && previous != 0) sent.push_back(frame);
        previous = login->_factor;
    }
    // Pauses double up to 76800, then the tenth is 60000. The sending frame comes on top, so the
    // first login leaves at frame 301 and the second 601 frames later.
    const int pauses[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 76800, 60000};
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(sent[0], 300 + 1);
    for (size_t i = 1; i < sent.size(); ++i)
        EXPECT_EQ(sent[i] - sent[i - 1], pauses[i] + 1) << i;
    Settle();
    EXPECT_EQ(server->Count("/User/myid"), 10);
    EXPECT_FALSE(login->hasInited());
    EXPECT_FALSE(Clock()->ServerTimeValid());
    EXPECT_EQ(Values().currentServerData, nullptr);
}

TEST_F(LoginTest, TheLoginAndTheClockLandAndTheProfileCarriesTheServerStamp) {
    Boot();
    EXPECT_NE(PlayerPrefsDict::ToSimpleJson().find("\"stamp\":0}"), std::string::npos);
    ASSERT_TRUE(Until([&] { return Login()->hasInited() && Clock()->ServerTimeValid(); }, 600));
    EXPECT_EQ(Login()->userId(), server->GuestId("device-a"));
    EXPECT_EQ(Clock()->ServerTime(), kWednesday);
    EXPECT_EQ(Clock()->Date(), kWeek);
    EXPECT_EQ(Clock()->RankWeekString(), std::string("10001_") + kWeek);
    EXPECT_NE(PlayerPrefsDict::ToSimpleJson().find("\"stamp\":1773230400}"), std::string::npos);
    // Once logged in, the login stops counting.
    Frames(2);
    EXPECT_FALSE(Login()->enabled());
    const std::vector<GameServer::Call> logins = server->Calls("/User/myid");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].Names(), (std::vector<std::string>{"app_id", "uuid", "version"}));
}

TEST_F(LoginTest, ARefusalOrAMalformedLoginReplySetsNoUserIdAndTheNextRetryStillLogsIn) {
    server->Misbehave("/User/myid", GameServer::Trouble::Refuse, 1);
    Boot();
    ASSERT_TRUE(
        Until([&] { return server->Count("/User/myid") == 1 && engine::WebRequest::InFlightCount() == 0; }));
    Frames(1);
    EXPECT_FALSE(Login()->hasInited());
    Network::SecondManager::LoginIn record(Network::PlatFormType::guest);
    const std::string replies[] = {R"({"status":-1,"msg":"banned"})",
                                   R"({"status":1,"data":70001})",
                                   R"({"status":1})",
                                   R"({"status":"1","data":"7"})",
                                   "{",
                                   ""};
    // These replies go straight into the listener of a separate record, so the server's count is
    // untouched. Data as a bare number, missing data and a status sent as text all leave hasInited
    // false.
    for (const std::string& reply : replies) {
        record.GetUserIDListener(&reply);
        EXPECT_FALSE(record.hasInited) << reply;
    }
    EXPECT_TRUE(engine::Debug::CapturedContains("banned"));
    // A cut connection, a reply that is none and a server error leave it without a user id too.
    for (GameServer::Trouble trouble :
         {GameServer::Trouble::Drop, GameServer::Trouble::Malformed, GameServer::Trouble::Fail}) {
        server->Misbehave("/User/myid", trouble, 1);
        const int before = server->Count("/User/myid");
        Login()->RequestGuestUserID();
        // Both halves are needed: the count shows that the request arrived, the in-flight count
        // that its exchange has ended.
        ASSERT_TRUE(Until([&] {
            return server->Count("/User/myid") > before && engine::WebRequest::InFlightCount() == 0;
        }));
        Frames(1);
        EXPECT_FALSE(Login()->hasInited()) << static_cast<int>(trouble);
    }
    ASSERT_TRUE(Until([&] { return Login()->hasInited(); }, 1000));
    // One refused login, three requested by hand in the loop and the automatic retry that succeeds
    // make five.
    EXPECT_EQ(server->Count("/User/myid"), 5);
}

TEST_F(LoginTest, AServerSlowerThanTheTimeoutNeverHoldsAFrameAndTheLoginLandsOnceItAnswers) {
    Network::NetworkConnect::OverrideSetting("requestTimeout", "0.5");
    server->Misbehave("/User/myid", GameServer::Trouble::Delay, 1, 3000);
    Boot();
    // The first login leaves after its pause of 300 frames, so frame 301 is the earliest at which
    // it can be seen.
    Frames(301);
    ASSERT_TRUE(engine::WebRequest::InFlightCount() > 0 || server->Count("/User/myid") > 0);
    // Half a second of frames later the login has given up, though the server has not answered yet.
    Frames(40);
    EXPECT_FALSE(Login()->hasInited());
    EXPECT_TRUE(
        engine::Debug::CapturedContains("URL: " + server->Url() + "/User/myid", engine::LogType::Error));
    ASSERT_TRUE(Until([&] { return Login()->hasInited(); }, 1000));
    // The delay applies to one call only, so the retry is answered in time: the abandoned call and
    // the retry make two.
    EXPECT_EQ(server->Count("/User/myid"), 2);
}

TEST_F(LoginTest, TimeRepliesThatAreNotLargerOrNotNumbersAreIgnored) {
    Boot();
    Network::ServeTimeUpdate* clock = Clock();
    // Covers a negative number, text, an empty reply, trailing characters, a value too large for
    // 64 bits and one that fits but is still refused.
    for (const char* reply : {"-5", "abc", "", "12x", "99999999999999999999", "999999999999"}) {
        const std::string text = reply;
        clock->GetServerTimeListener(&text);
        EXPECT_FALSE(clock->ServerTimeValid()) << reply;
    }
    const std::string first = "1735689600";
    clock->GetServerTimeListener(&first);
    EXPECT_EQ(clock->Date(), "202501");
    // Ten minutes before the first reply: a smaller time must not set the clock back.
    const std::string older = "1735689000";
    clock->GetServerTimeListener(&older);
    EXPECT_EQ(clock->ServerTime(), 1735689600);
    EXPECT_FALSE(clock->IsActive);
}

TEST_F(LoginTest, TheWeekStringFollowsTheServerClockPastMonday) {
    LogIn();
    EXPECT_EQ(Clock()->Date(), kWeek);
    // Four and a half days later on the device's clock: Monday, a new week.
    engine::Clock::Advance(engine::TimeSpan(4, 12, 0, 0));
    // The advance leads from midday on Wednesday to midnight at the start of Monday in UTC, so the
    // week must change exactly on the boundary.
    EXPECT_EQ(Clock()->Date(), "202612");
    EXPECT_EQ(Clock()->RankWeekString(), "10001_202612");
}

TEST_F(LoginTest, WithoutAddressesTheLoginAndTheClockStayIdle) {
    Network::NetworkConnect::OverrideSetting("rankingServer", "");
    Network::NetworkConnect::OverrideSetting("timeServer", "");
    Network::NetworkConnect::OverrideSetting("analyticsServer", "");
    Boot();
    // Far beyond frame 301, when a login that has an address would have gone out.
    Frames(2000);
    EXPECT_FALSE(Login()->enabled());
    EXPECT_FALSE(Clock()->IsActive);
    EXPECT_TRUE(server->Calls().empty());
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
}

}  // namespace
}  // namespace onlinetest
