/*
 * Checks analytics events from the call in the game to the request that reaches a local test
 * server. AnalyticsTest boots the game against that server, sends events through OlmoCloud and
 * reads them back with Events, while RunEndAnalyticsTest points the cloud's url at its own server
 * and lets the game-over screen send the event. The answers come over later frames, so the tests
 * pump frames until a listener or the server has heard. The cases cover field order, escaping, a
 * missing address, failures and the helper's direct requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "online/NetworkConnect.h"
#include "online/OlmoCloud.h"
#include "online/OlmoHttpHelper.h"
#include "online/OnlineFixture.h"
#include "run/BaseGameManager.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "sdk/SdkFixture.h"
#include "support/GameServer.h"
#include "support/PumpFrames.h"

namespace {

using Call = testsupport::GameServer::Call;
using Names = std::vector<std::string>;

// The events the server received with `event3` as their name.
std::vector<Call> Events(const testsupport::GameServer& server, const std::string& event3) {
    // Calls to the event path are filtered by name because the game sends events of its own, such
    // as the one at startup, which would upset the counts.
    std::vector<Call> found;
    for (const Call& call : server.Calls(OlmoCloud::kEventPath))
        if (call.Field("event3") == event3) found.push_back(call);
    return found;
}

// The game started on a device against the test server, its analytics endpoint among the services.
struct AnalyticsTest : onlinetest::OnlineFixture {
    // Sends one event and waits for its answer; the reply the listener got (null after a failure).
    std::optional<std::string> Send(const std::string& event3, int number, bool& answered) {
        answered = false;
        // An empty result means either a null reply or no reply within the wait, so callers check
        // answered as well to tell the two apart.
        std::optional<std::string> reply;
        OlmoCloud::Instance().Statistics("", "", event3, 0, number, [&](const std::string* text) {
            answered = true;
            if (text != nullptr) reply = *text;
        });
        Until([&] { return answered; }, 600);
        return reply;
    }
};

TEST_F(AnalyticsTest, EachEventIsOneGetWithTheTablesFieldsInOrderEscaped) {
    Boot();
    // The startup event comes from the game itself, so its arrival shows that the url was set
    // during the start before the test sends anything.
    ASSERT_TRUE(Until([&] { return !Events(*server, "app_game_startup").empty(); }))
        << "the address joins the setting with the endpoint's path";
    const std::string uid = Network::NetworkConnect::Instance().Uid();
    struct Case {
        std::string event1, event2, event3;
        int number;
        Names names;
        const char* numCount;
    };
    // Empty event1 and event2 are left out of the request instead of being sent blank, and
    // num_count is sent for 1 and 12 but not for 0 or -1. A null numCount marks a row where the
    // field must be absent.
    const Case cases[] = {
        {"", "", "counted_once", 1, {"appid", "uid", "event3", "num_count", "version"}, "1"},
        {"", "", "counted_zero", 0, {"appid", "uid", "event3", "version"}, nullptr},
        {"", "", "counted_below", -1, {"appid", "uid", "event3", "version"}, nullptr},
        {"first",
         "second",
         "all_fields",
         12,
         {"appid", "uid", "event1", "event2", "event3", "num_count", "version"},
         "12"},
        {"", "", "a&b=c d/é", 0, {"appid", "uid", "event3", "version"}, nullptr},
    };
    for (const Case& c : cases) {
        bool answered = false;
        OlmoCloud::Instance().Statistics(c.event1, c.event2, c.event3, 7, c.number,
                                         [&](const std::string* reply) { answered = reply != nullptr; });
        // The listener sets answered only for a reply that is not null, so a failed request runs
        // out the wait and fails here.
        ASSERT_TRUE(Until([&] { return answered; })) << c.event3;
        const auto calls = Events(*server, c.event3);
        ASSERT_EQ(calls.size(), 1u) << c.event3;
        const Call& call = calls[0];
        EXPECT_EQ(call.method, "GET");
        EXPECT_EQ(call.Names(), c.names) << c.event3;
        EXPECT_EQ(call.Field("appid"), "10001");
        EXPECT_EQ(call.Field("uid"), uid);
        EXPECT_EQ(call.Field("version"), "1.0.0") << "the SDK's version name, not the version argument";
        if (c.numCount != nullptr) EXPECT_EQ(call.Field("num_count"), c.numCount);
        if (!c.event1.empty()) EXPECT_EQ(call.Field("event1"), c.event1);
    }
    // The raw target is searched because the decoded field would look the same under another
    // escaping. In "a&b=c d/é" the & becomes %26, = becomes %3D, the space %20, / becomes %2F, and
    // é its two UTF-8 bytes %C3%A9. The &version= behind it shows that the value ends where it
    // should.
    const Call escaped = Events(*server, "a&b=c d/é").at(0);
    EXPECT_NE(escaped.target.find("event3=a%26b%3Dc%20d%2F%C3%A9&version="), std::string::npos)
        << escaped.target;
}

TEST_F(AnalyticsTest, WithoutAnAddressNothingIsBuiltOrSent) {
    // The override has to come before Boot, because the address is joined from this setting while
    // the game starts.
    Network::NetworkConnect::OverrideSetting("analyticsServer", "");
    Boot();
    ASSERT_TRUE(Until([] { return Network::ServerManager::Instance().currentServerData != nullptr; }));
    // Once the server data is there, settling gives a stray startup event time to arrive, so the
    // count of zero below means something.
    Settle();
    EXPECT_GT(server->Calls().size(), 0u) << "the other services were reached";
    EXPECT_EQ(server->Count(OlmoCloud::kEventPath), 0);
    EXPECT_EQ(OlmoCloud::Instance().url, "");
    // With no address not even the helper object is created, and the search includes inactive
    // objects.
    EXPECT_EQ(engine::Object::FindObjectOfType<OlmoHttpHelper>(true), nullptr);
    bool heard = false;
    OlmoCloud::Instance().Statistics("", "", "dropped", 0, 1, [&](const std::string* reply) {
        heard = true;
        EXPECT_EQ(reply, nullptr);
    });
    // No frame is pumped between the call and this check, so without an address the listener is
    // called with null before Statistics returns.
    EXPECT_TRUE(heard);
}

TEST_F(AnalyticsTest, AFailedEventHandsTheListenerNullAndLeavesReachabilityAlone) {
    Boot();
    Settle();
    GlobalInit* init = GlobalInit::Instance();
    ASSERT_NE(init, nullptr);
    OlmoCloud& cloud = OlmoCloud::Instance();
    const std::string live = cloud.url;
    std::string dead;
    {
        // This server lives only to the end of the block. Its address stays in dead with nothing
        // listening there, which gives the refused connection.
        testsupport::GameServer gone(Network::NetworkConnect::Setting("tokenSalt"));
        dead = gone.Url() + OlmoCloud::kEventPath;
    }
    using Trouble = testsupport::GameServer::Trouble;
    struct Case {
        const char* name;
        std::optional<Trouble> trouble;
        bool refused;
    };
    for (const Case c : {Case{"http 500", Trouble::Fail, false}, Case{"cut off", Trouble::Drop, false},
                         Case{"refused", std::nullopt, true}}) {
        // Clears the trouble of the case before, so that the refused case does not run with the
        // server still dropping calls.
        server->Behave();
        if (c.trouble) server->Misbehave(OlmoCloud::kEventPath, *c.trouble);
        cloud.url = c.refused ? dead : live;
        // Starting from false, a failure that wrongly raised the flag would show; the success at
        // the end must raise it.
        init->internetReachability = false;
        bool answered = false;
        EXPECT_EQ(Send("failing", 0, answered), std::nullopt) << c.name;
        EXPECT_TRUE(answered) << c.name;
        EXPECT_FALSE(init->internetReachability) << c.name;
    }
    server->Behave();
    // The last case left the url on the closed server, so the live one is put back first.
    cloud.url = live;
    bool answered = false;
    EXPECT_NE(Send("succeeding", 0, answered), std::nullopt);
    EXPECT_TRUE(init->internetReachability) << "a success says the network is reachable";
}

TEST_F(AnalyticsTest, TheHelpersOtherRequestsEscapeTheirPairsAndKeepTheirOrder) {
    // Boot is not called here: the helper is reached directly and the full address is handed to
    // it, so OlmoCloud's url plays no part.
    OlmoHttpHelper* helper = OlmoHttpHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->gameObject()->name(), "HttpHelper");
    const std::string url = server->Url() + OlmoCloud::kEventPath;
    OlmoHttpHelper::Params pairs;
    // Sent unescaped, this value would split at the & and add a second field named admin.
    pairs["q"] = "1&admin=1";
    // Added after q though it sorts before it, so a container ordered by key would break the
    // expected order.
    pairs["c d"] = "x=y";
    int answers = 0;
    helper->GetRequest(url, pairs, [&](const std::string* reply) { answers += reply != nullptr; });
    helper->MakeRequestByTopRun(
        url, [&](const std::string* reply) { answers += reply != nullptr; }, pairs, nullptr);
    // Only replies that are not null are counted, so reaching 2 means that both requests
    // succeeded.
    ASSERT_TRUE(Until([&] { return answers == 2; }));
    const std::vector<std::pair<std::string, std::string>> expected = {{"q", "1&admin=1"}, {"c d", "x=y"}};
    ASSERT_EQ(server->Calls(OlmoCloud::kEventPath).size(), 2u);
    for (const Call& call : server->Calls(OlmoCloud::kEventPath))
        EXPECT_EQ(call.fields, expected) << call.method << " " << call.target;
}

// A run ends and the game-over screen reports it, as the game plays it.
struct RunEndAnalyticsTest : sdktest::SdkFixture {
    std::unique_ptr<testsupport::GameServer> server;
    void SetUp() override {
        // The base comes first because the server needs a setting and the cloud an engine that is
        // already up. The url is set by hand, as no Boot joins it here.
        SdkFixture::SetUp();
        server = std::make_unique<testsupport::GameServer>(Network::NetworkConnect::Setting("tokenSalt"));
        ASSERT_TRUE(server->ok());
        OlmoCloud::Instance().url = server->Url() + OlmoCloud::kEventPath;
    }
    void TearDown() override {
        // The server outlives the base's teardown, so a request still under way then has something
        // to talk to.
        SdkFixture::TearDown();
        server.reset();
    }
};

TEST_F(RunEndAnalyticsTest, TheEndlessGameOverSendsItsEventWithAppUserNameAndVersionInOrder) {
    GameDataInfo::Instance().StartNewRun();
    GameStats::Instance().SetCoins(12);
    // Moves the start back so that the run has lasted 60 seconds when it ends.
    mode->startTime = engine::Time::time() - 60.0f;
    ui->PushScreen("IngameUI");
    Frames(2);
    ui->EndlessGameOverTriggered();
    // PumpUntil gives a negative number when the condition is never met, hence the comparison with
    // 0.
    ASSERT_GE(testsupport::PumpUntil([&] { return !Events(*server, "game_mode_endless").empty(); }), 0);
    const auto calls = Events(*server, "game_mode_endless");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "GET");
    // The game over gives no count and no event1 or event2, so those fields are missing, as in the
    // table of AnalyticsTest.
    EXPECT_EQ(calls[0].Names(), (Names{"appid", "uid", "event3", "version"}));
    EXPECT_EQ(calls[0].Field("appid"), "10001");
    EXPECT_EQ(calls[0].Field("uid"), Network::NetworkConnect::Instance().Uid());
    EXPECT_EQ(calls[0].Field("version"), "1.0.0");
}

}  // namespace
