/*
 * Checks how the request classes turn raw server replies into a result code and a payload, and
 * when they answer from a kept copy instead. A loopback server plays back scripted replies, and
 * each call runs through Run, which pumps frames until the callback has filled an Answer. In these
 * tests 1 is a good reply, 0 a refusal, -1 an error and 2 an answer from a kept copy. Rank-list
 * reads also need a login and a server time, which LoggedIn sets directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "online/Cache.h"
#include "online/KeyJsonValueRequest.h"
#include "online/NetworkConnect.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/StringKeyValueRequest.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "sdk/VellSdk.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using Network::NetworkConnect;
using testsupport::LoopbackServer;

namespace {

// The code starts at -9, which no reader here returns, so a call that never answered can't be
// mistaken for one that failed.
struct Answer {
    int code = -9;
    VellJson::Value payload;
    bool came = false;
};

// Each test has its own server and its own empty streaming folder, so a seed copy exists only
// where a test writes one.
struct RequestReadersTest : testsupport::EngineTest {
    LoopbackServer server;
    testsupport::TempDir streaming;
    std::string shippedStreaming;

    void SetUp() override {
        EngineTest::SetUp();
        VellSdk::Instance().Init();
        // The path is remembered before it is replaced, because TearDown has to put it back for
        // the tests that follow.
        shippedStreaming = engine::Application::streamingAssetsPath();
        engine::Application::SetStreamingAssetsPath(streaming.path());
    }
    void TearDown() override {
        engine::Application::SetStreamingAssetsPath(shippedStreaming);
        EngineTest::TearDown();
    }
    // Not part of SetUp: a test that wants to begin offline calls it later, or not at all.
    void Online() { NetworkConnect::OverrideSetting("rankingServer", server.Url("")); }
    // A login and a server clock, as the rank-list reads need.
    static void LoggedIn() {
        // Writes the state of a finished login straight into the objects, so no login request is
        // needed. The time is the same Wednesday as in the online fixture, in week "202611".
        Network::SecondManager* login = Network::SecondManager::Instance();
        login->_guestLoginIn.userId = "70001";
        login->_guestLoginIn.hasInited = true;
        Network::ServeTimeUpdate::Instance()->_serverTime = 1773230400;
    }
    // Runs `send` (which answers into an Answer) and waits for the answer.
    Answer Run(const std::function<void(Answer&)>& send) {
        Answer answer;
        send(answer);
        // Having no answer after 300 frames is not a failure here. The Answer goes back with came
        // still false, and tests use that to prove silence.
        testsupport::PumpUntil([&] { return answer.came; }, 300);
        return answer;
    }
    // The payload is copied into the Answer, so it can be compared after the callback has
    // returned.
    static std::function<void(int, const VellJson::Value&)> Into(Answer& a) {
        return [&a](int code, const VellJson::Value& payload) {
            a.code = code;
            a.payload = payload;
            a.came = true;
        };
    }
    // The string requests pass a third argument to their callback. It is dropped here so that all
    // readers can be compared in the same form.
    static std::function<void(int, const VellJson::Value&, const Network::StringKeyValueRequest::StringData&)>
    IntoString(Answer& a) {
        return [&a](int code, const VellJson::Value& payload,
                    const Network::StringKeyValueRequest::StringData&) {
            a.code = code;
            a.payload = payload;
            a.came = true;
        };
    }
};

TEST_F(RequestReadersTest, EveryReaderTurnsTheEnvelopeIntoItsResultCode) {
    Online();
    // One reply and what each kind of reader makes of it. The four payloads stand in the same
    // order as the four codes: upload, string, JSON, rank.
    struct Case {
        const char* reply;  // null: the server fails
        int upload;
        int stringGet;
        int jsonGet;
        int rankGet;
        VellJson::Value payload[4];
    };
    const VellJson::Value null;
    const VellJson::Value err = "error message";
    const VellJson::Value data = VellJson::Value::object({{"70001", "x"}});
    // A status counts only as a whole number: missing, "1" as text and true are all errors. 0 is a
    // refusal and hands on the message, or null without one. With 1 but no data an upload has
    // succeeded while a read has failed, each reader with its own message. The last row shows that
    // 2 is also taken as success, and that uploads don't pass on the data.
    const Case cases[] = {
        {nullptr, -1, -1, -1, -1, {err, err, err, err}},
        {"", -1, -1, -1, -1, {err, err, err, err}},
        {R"({"ok":1,"data":{}})", -1, -1, -1, -1, {err, err, err, err}},
        {R"({"status":"1","data":{}})", -1, -1, -1, -1, {err, err, err, err}},
        {R"({"status":true,"data":{}})", -1, -1, -1, -1, {err, err, err, err}},
        {"status, but no JSON", -1, -1, -1, -1, {err, err, err, err}},
        {R"({"status":0,"msg":"no"})", 0, 0, 0, 0, {"no", "no", "no", "no"}},
        {R"({"status":0})", 0, 0, 0, 0, {null, null, null, null}},
        {R"({"status":1})", 1, -1, -1, -1, {null, err, "Is not contains data!", "no data"}},
        {R"({"status":2,"data":{"70001":"x"}})", 1, 1, 1, 1, {null, data, data, data}},
    };
    for (const Case& c : cases) {
        const std::string shown = c.reply != nullptr ? c.reply : "<HTTP 500>";
        // Null becomes an HTTP 500, which is a different case from the empty text sent with a 200.
        // Both must end in -1.
        LoopbackServer::Reply reply{c.reply != nullptr ? 200 : 500, c.reply != nullptr ? c.reply : "",
                                    "application/json"};
        // The same reply goes on each path the six calls below use, two for each request class.
        for (const char* path : {"/Appdata/commit", "/Appdata/get", "/Appdata/hcommit", "/Appdata/hgetall",
                                 "/Appdata/setRankList", "/Appdata/getScore"})
            server.On(path, reply);
        // The elements of a braced list are evaluated in order, so each call has finished before
        // the next one starts.
        const Answer uploads[] = {
            Run([](Answer& a) {
                Network::StringKeyValueRequest::Instance().UploadStringData("70001", "k", "v", {},
                                                                            IntoString(a));
            }),
            Run([](Answer& a) {
                Network::KeyJsonValueRequest::Instance().UploadJsonData("70001", "k", "{}", Into(a));
            }),
            Run([](Answer& a) {
                Network::ScoreRankRequest::Instance().UploadScoreExpire_Server(
                    "allrank", Network::RankType::week, "202611", 5, Into(a));
            }),
        };
        for (const Answer& a : uploads) {
            EXPECT_EQ(a.code, c.upload) << shown;
            EXPECT_EQ(a.payload, c.payload[0]) << shown;
        }
        // The order matters: the loop below matches these by index with the codes, and with the
        // payloads one place further on, after the upload's.
        const Answer gets[] = {
            Run([](Answer& a) {
                Network::StringKeyValueRequest::Instance().GetStringData("70001", "k", {}, IntoString(a));
            }),
            Run([](Answer& a) {
                Network::KeyJsonValueRequest::Instance().GetAllJsonData("70001", "AURun", Into(a));
            }),
            Run([](Answer& a) {
                Network::ScoreRankRequest::Instance().GetUserScore_Server("allrank", Network::RankType::week,
                                                                          "202611", Into(a));
            }),
        };
        const int codes[] = {c.stringGet, c.jsonGet, c.rankGet};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(gets[i].code, codes[i]) << shown << " reader " << i;
            EXPECT_EQ(gets[i].payload, c.payload[i + 1]) << shown << " reader " << i;
        }
    }
}

TEST_F(RequestReadersTest, OfflineTheWeekListAnswersTwoFromTheLastGoodListOrNever) {
    LoggedIn();
    const std::string list =
        R"({"status":1,"msg":"ok","data":{"70002":{"playerName":"Bo","score":900}},"week":"202611"})";
    // Can be called again and again with the same question, so only the state of the server and of
    // the files decides the answer.
    auto ask = [this] {
        return Run([](Answer& a) {
            Network::ScoreRankRequest::Instance().GetRankList_Server(
                "allrank", Network::RankType::week, "202611", 100, Network::RankOrder::Desc, Into(a));
        });
    };
    // Reads the kept file itself, past the request class, to show what was really stored.
    auto kept = [] {
        return VellJson::Deserialize(
            engine::FileSystem::ReadText(Network::Cache::GetPersistentPath("allRank")).value_or(""));
    };
    // Neither a kept list nor a seed copy: no answer at all.
    EXPECT_FALSE(ask().came);

    // A seed copy in the streaming folder answers and is kept.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(streaming.File("allRank"), list));
    Answer seeded = ask();
    ASSERT_TRUE(seeded.came);
    // 2 and not 1, so the caller can tell a kept list from a fresh one.
    EXPECT_EQ(seeded.code, 2);
    EXPECT_EQ(seeded.payload["70002"]["score"], 900);
    // The whole envelope is kept, not just the rows, because the week in it is needed later.
    EXPECT_EQ(kept(), VellJson::Deserialize(list));

    // Online, a good list replaces the kept one; offline again, that one answers.
    Online();
    // This reply carries no week. The one found in the kept file below must therefore come from
    // the question that was asked.
    const std::string fresh = R"({"status":1,"data":{"70003":{"playerName":"Cyrilla","score":5}}})";
    server.On("/Appdata/getRankList", {200, fresh, "application/json"});
    EXPECT_EQ(ask().code, 1);
    EXPECT_FALSE(engine::Debug::CapturedContains("Cyrilla")) << "other players' names stay out of the log";
    EXPECT_EQ(kept()["data"], VellJson::Deserialize(fresh)["data"]);
    EXPECT_EQ(kept()["week"], "202611");
    // From here the server can be reached but fails, which must lead to the kept list just as
    // being offline does.
    server.On("/Appdata/getRankList", {500, "", "text/plain"});
    Answer cached = ask();
    EXPECT_EQ(cached.code, 2);
    EXPECT_TRUE(cached.payload.contains("70003"));
}

TEST_F(RequestReadersTest, OnlyTheGlobalListIsKeptAndOnlyForItsOwnWeek) {
    LoggedIn();
    Online();
    const std::string global = R"({"status":1,"data":{"70003":{"playerName":"Cyrilla","score":5}}})";
    const std::string subscribers = R"({"status":1,"data":{"70009":{"playerName":"Vi","score":7}}})";
    // Takes the board and the week, the two things that decide whether a kept list may answer.
    auto ask = [this](const char* tag, const char* week) {
        return Run([tag, week](Answer& a) {
            Network::ScoreRankRequest::Instance().GetRankList_Server(tag, Network::RankType::week, week, 100,
                                                                     Network::RankOrder::Desc, Into(a));
        });
    };
    server.On("/Appdata/getRankList", {200, global, "application/json"});
    ASSERT_EQ(ask("allrank", "202611").code, 1);
    // A later good subscriber list does not replace the kept global one.
    server.On("/Appdata/getRankList", {200, subscribers, "application/json"});
    // The reply is good and comes later than the global one, so a store that ignored the board
    // would be overwritten here.
    ASSERT_EQ(ask("viprank", "202611").code, 1);

    server.On("/Appdata/getRankList", {500, "", "text/plain"});
    struct Case {
        const char* tag;
        const char* week;
        int code;  // -9: no answer
    };
    // The two ways of having nothing differ: the subscribers' read reports an error, while the
    // global read with no fitting list doesn't call back at all.
    const Case cases[] = {
        {"allrank", "202611", 2},   // the kept list, its own week
        {"viprank", "202611", -1},  // the subscribers never get the global list
        {"allrank", "202612", -9},  // a new week: last week's list is not this week's
    };
    for (const Case& c : cases) {
        Answer a = ask(c.tag, c.week);
        EXPECT_EQ(a.code, c.code) << c.tag << " " << c.week;
        if (c.code == 2) {
            EXPECT_TRUE(a.payload.contains("70003"));
            EXPECT_FALSE(a.payload.contains("70009"));
        }
    }
}

TEST_F(RequestReadersTest, ASeveralUserRecordReadFallsBackToItsCacheAndASingleUserOneDoesNot) {
    Online();
    const std::string records =
        R"({"status":1,"data":{"1":{"playerName":"Annika","facebookID":"100077"},"2":false}})";
    server.On("/Appdata/hgetall", {200, records, "application/json"});
    // Takes the user ids as one text, separated by commas.
    auto read = [this](const char* users) {
        return Run([users](Answer& a) {
            Network::KeyJsonValueRequest::Instance().GetAllJsonData(users, "AURun", Into(a));
        });
    };
    // This good read of two users is what fills the cache for the failing one below.
    EXPECT_EQ(read("1,2").code, 1);
    EXPECT_FALSE(engine::Debug::CapturedContains("Annika") || engine::Debug::CapturedContains("100077"))
        << "friends' records stay out of the log";
    server.On("/Appdata/hgetall", {500, "", "text/plain"});
    Answer cached = read("1,2");
    EXPECT_EQ(cached.code, 2);
    EXPECT_EQ(cached.payload["1"]["playerName"], "Annika");
    // User 1 is in the cached answer for "1,2", yet a read for that user alone reports the error
    // and doesn't look there.
    EXPECT_EQ(read("1").code, -1);
}

TEST_F(RequestReadersTest, TheRankListsWaitForTheLoginAndTheClockAndOtherwiseSendNothing) {
    Online();
    // The server would give a good answer, so the silence below can only come from the missing
    // login and time.
    server.On("/Appdata/getRankList", {200, R"({"status":1,"data":{}})", "application/json"});
    bool called = false;
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        "allrank", Network::RankType::week, "", 100, Network::RankOrder::Desc,
        [&](int, const VellJson::Value&) { called = true; });
    Frames(10);
    EXPECT_FALSE(called);
    // Checked on both sides: nothing arrived at the server, and nothing is still on its way.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
}

}  // namespace

// A kept list stands in for the server's: one that would read back with other rows is not kept.
TEST_F(RequestReadersTest, AWeekListThatWouldNotReadBackAsItCameIsNotKept) {
    LoggedIn();
    Online();
    auto ask = [this] {
        return Run([](Answer& a) {
            Network::ScoreRankRequest::Instance().GetRankList_Server(
                "allrank", Network::RankType::week, "202611", 100, Network::RankOrder::Desc, Into(a));
        });
    };
    struct Case {
        const char* what;
        std::string list;
        bool kept;
    };
    // The second reply is an ordinary literal because \xff has to become a real byte, which a raw
    // string would leave as four characters.
    const Case cases[] = {
        {"a good list", R"({"status":1,"data":{"70003":{"playerName":"Zoë","score":5}}})", true},
        {"a user id that is no UTF-8", "{\"status\":1,\"data\":{\"7\xff\":{\"score\":5}}}", false},
        {"a whole score with a point", R"({"status":1,"data":{"70003":{"score":5.0}}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the list kept by the case before could answer and hide that the new one
        // was not stored.
        engine::FileSystem::Remove(Network::Cache::GetPersistentPath("allRank"));
        server.On("/Appdata/getRankList", {200, c.list, "application/json"});
        const Answer fresh = ask();
        // A list that can't be kept is still a good answer for the caller. Only the storing is
        // refused.
        ASSERT_EQ(fresh.code, 1);
        server.On("/Appdata/getRankList", {500, "", "text/plain"});
        const Answer cached = ask();
        // With no kept list the failing server leads to no callback, so came tells whether the
        // list was stored.
        EXPECT_EQ(cached.came, c.kept);
        if (c.kept) {
            EXPECT_EQ(cached.code, 2);
            EXPECT_EQ(cached.payload, fresh.payload);
        }
    }
}

// The in-run targets are the rows the leaderboard shows: each with a whole 32-bit score.
TEST_F(RequestReadersTest, TheInRunTargetsAreTheWeekRowsWithAWhole32BitScore) {
    LoggedIn();
    Online();
    // Only "a" and "f" have a usable score. The others have a fraction, 2147483648, which is one
    // more than a signed 32-bit number holds, a text, a boolean, no score at all, and an entry
    // that isn't an object.
    server.On("/Appdata/getRankList",
              {200,
               R"({"status":1,"data":{"a":{"score":900},"b":{"score":5.5},"c":{"score":2147483648},)"
               R"("d":{"score":"7"},"e":{"score":true},"f":{"score":-5},"g":{},"h":3}})",
               "application/json"});
    HighestScoreSystem* targets = HighestScoreSystem::Instance();
    targets->Request();
    testsupport::PumpUntil([&] { return !targets->topRunList.empty(); }, 300);
    // A negative score is whole and fits, so it stays. Ranks are given after the skipping, which
    // is why "f" is second and not sixth.
    EXPECT_EQ(targets->topRunList, (std::vector<std::string>{"a", "f"}));
    Network::ServerManager& values = Network::ServerManager::Instance();
    ASSERT_NE(values.GetGlobalTopRun("a"), nullptr);
    EXPECT_EQ(values.GetGlobalTopRun("a")->highestScore, 900);
    EXPECT_EQ(values.GetGlobalTopRun("f")->rank, 2);
    EXPECT_EQ(values.GetGlobalTopRun("c"), nullptr);

    // An answer longer than the 100 rows asked for gives the top 100.
    std::string rows;
    // Scores fall from 9000 by one for each row, so the ids are already in rank order.
    for (int i = 0; i < 120; ++i)
        rows += (i > 0 ? "," : "") +
                ("\"" + std::to_string(90001 + i) + "\":{\"score\":" + std::to_string(9000 - i) + "}");
    server.On("/Appdata/getRankList", {200, R"({"status":1,"data":{)" + rows + "}}", "application/json"});
    targets->Request();
    // The list still holds the two earlier targets, so waiting for it to be non-empty would end at
    // once.
    testsupport::PumpUntil([&] { return targets->topRunList.size() > 2; }, 300);
    ASSERT_EQ(targets->topRunList.size(), 100u);
    // 90001 + 99 is 90100, the hundredth best. The twenty below it are cut.
    EXPECT_EQ(targets->topRunList.back(), "90100");
}
