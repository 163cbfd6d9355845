/*
 * Plays the client's online values, such as name, country, weekly score and the week's top list,
 * against a scripted test server. A test logs in or boots, changes a value through Values() or on
 * the server, lets Settle() or Until() run the exchange, then compares the copies: the object in
 * memory, the stored preferences and what the server holds. Order matters: a check made before
 * Settle() sees the state before the reply, and some tests rely on that. Preferences and server
 * records are keyed by user ID, so tests read it after login.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "online/CountryCode.h"
#include "online/Medals.h"
#include "online/OnlineFixture.h"
#include "online/PictureUrl.h"
#include "online/PlayerName.h"
#include "online/RankID.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/Score.h"
#include "online/ScoreRankRequest.h"
#include "online/StringKeyValueRequest.h"
#include "online/Subscription.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "run/Record.h"
#include "run/SingleRaceHandleData.h"

using testsupport::GameServer;

namespace onlinetest {
namespace {

using ServerValuesTest = OnlineFixture;

// Reduces calls to "path key" so that a test can search for them. The key is the rk field or, when
// that is empty, rank_tag: a getScore call with rank_tag 1 becomes "/Appdata/getScore 1". Login
// and time calls are left out, and a call with neither field gives its bare path.
std::vector<std::string> Commands(const std::vector<GameServer::Call>& calls) {
    std::vector<std::string> commands;
    for (const GameServer::Call& call : calls) {
        if (call.path == "/User/myid" || call.path == "/index/gettime") continue;
        std::string key = call.Field("rk");
        if (key.empty()) key = call.Field("rank_tag");
        commands.push_back(call.path + (key.empty() ? "" : " " + key));
    }
    return commands;
}

TEST_F(ServerValuesTest, AFreshGuestAsksForOneValueAFrameAndUploadsOnlyWhatItKnows) {
    // The delayed reads stay unanswered while the seven frames below are counted, so the in-flight
    // figures show how many were started. Quick replies would lower them.
    for (const char* path : {"/Appdata/get", "/Appdata/getScore", "/Appdata/getLevel", "/Appdata/hgetall"})
        server->Misbehave(path, GameServer::Trouble::Delay, -1, 1500);
    Boot();
    ASSERT_TRUE(Until([] { return Network::ServerManager::Instance().currentServerData != nullptr; }));
    // After each frame, what is made and what is asked: name, country, subscription (asks nothing), score,
    // rank, picture, medals.
    Network::ServerData* made = Data();
    auto has = [made] {
        return std::vector<bool>{made->playerName != nullptr,   made->countryCode != nullptr,
                                 made->subscription != nullptr, made->score_week != nullptr,
                                 made->rankID_week != nullptr,  made->pictureUrl != nullptr,
                                 made->medals != nullptr};
    };
    // The 2 repeats because the subscription is made without a request, so seven values end with
    // six requests. The first check comes before any Frames(1): the name and its read must exist
    // as soon as Until() returns.
    const int inFlight[] = {1, 2, 2, 3, 4, 5, 6};
    for (int frame = 0; frame < 7; ++frame) {
        std::vector<bool> expected(7, false);
        for (int i = 0; i <= frame; ++i)
            expected[i] = true;
        EXPECT_EQ(has(), expected) << frame;
        EXPECT_EQ(engine::WebRequest::InFlightCount(), inFlight[frame]) << frame;
        Frames(1);
    }
    // The wait outlasts the 1500 delay set above. The frames and the second Settle() leave time
    // for requests that follow from those replies, such as the country upload.
    Settle(3000);
    Frames(5);
    Settle();
    const std::string id = Login()->userId();
    const std::vector<std::string> commands = Commands(server->Calls());
    for (const char* asked : {"/Appdata/get playerName", "/Appdata/get countryCode", "/Appdata/getScore 1",
                              "/Appdata/getLevel 1", "/Appdata/get pictureUrl", "/Appdata/hgetall AURun"})
        EXPECT_NE(std::find(commands.begin(), commands.end(), asked), commands.end()) << asked;
    // "player" is never uploaded; the unknown country is asked of the geolocation service and sent.
    EXPECT_EQ(Values().PlayerName()->Value(), "player");
    EXPECT_FALSE(server->Value(id, "playerName"));
    EXPECT_EQ(server->Count("/json/"), 1);
    EXPECT_EQ(server->Value(id, "countryCode").value_or(""), "DE");
    EXPECT_EQ(Values().CountryCode()->Value(), "DE");
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_CountryCode_" + id), "DE");
    // Similar keys hold different things: the user's key has "no" here, the shared allrank key has
    // the week, and the score itself is an int under the user ID followed by "allrank", as the
    // weekly score test reads it.
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_Score_" + id), "no");
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_Score_allrank"), kWeek);
    EXPECT_EQ(Values().RankID_Week()->rankID(), -1);
    // The medals record the server had none of is built and sent, with the country once it is known.
    const auto record = server->Record(id, "AURun");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["playerName"], "player");
    EXPECT_EQ((*record)["country"], "DE");
    EXPECT_EQ((*record)["playerLvl"], "");
    EXPECT_EQ((*record)["facebookID"], "");
    // The geolocation answer says where the player is: the log gets its size only.
    EXPECT_TRUE(engine::Debug::CapturedContains("GetCountryCodeListener:"));
    EXPECT_FALSE(engine::Debug::CapturedContains("127.0.0.1\",\"countryCode"));
    EXPECT_FALSE(engine::Debug::CapturedContains("\"query\""));
}

TEST_F(ServerValuesTest, AConfirmedRenameIsStoredUnderTheUsersKeyAndRaisesTheNameEvent) {
    LogIn();
    const std::string id = Login()->userId();
    EXPECT_TRUE(Values().CanUploadPlayerName());
    int events = 0;
    Values().RegisterOnPlayerNameChange(this, [&] { ++events; });
    Values().RegisterOnPlayerNameChange(this, [&] { ++events; });  // registering twice keeps one
    Values().UploadPlayerName("Runner Ann");
    EXPECT_EQ(Values().PlayerName()->Value(), "player") << "not before the server confirms it";
    Settle();
    EXPECT_EQ(Values().PlayerName()->Value(), "Runner Ann");
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_PlayerName_" + id), "Runner Ann");
    // One rename, one event: with both registrations kept, the count would be 2.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(server->Value(id, "playerName").value_or(""), "Runner Ann");
    Settle();
    EXPECT_EQ((*server->Record(id, "AURun"))["playerName"], "Runner Ann");
    // The callback refers to the local counter, so it is unregistered before the test body ends.
    Values().UnregisterOnPlayerNameChange(this);
    // A refused upload changes nothing.
    server->Misbehave("/Appdata/commit", GameServer::Trouble::Refuse, 1);
    Values().UploadPlayerName("Bo");
    Settle();
    EXPECT_EQ(Values().PlayerName()->Value(), "Runner Ann");
}

TEST_F(ServerValuesTest, ARaceRecordsTheOnlineNameAndFlagOnceThereAreAny) {
    auto* record = engine::GameObject::Create("Record")->AddComponent<Record>();
    record->InitCurrentRaceData();
    EXPECT_EQ(record->Mine().playerName, "player") << "no login: the stand-ins";
    EXPECT_EQ(record->Mine().coutryCode, "CN");

    LogIn();
    Values().UploadPlayerName("Runner Ann");
    Settle();
    // The record takes name and flag at the time of this call, so it has to be repeated after the
    // login. The test sets no country: "DE" comes from the geolocation answer, as for the fresh
    // guest above.
    record->InitCurrentRaceData();
    EXPECT_EQ(record->Mine().playerName, "Runner Ann");
    EXPECT_EQ(record->Mine().coutryCode, "DE");
}

TEST_F(ServerValuesTest, AWeeklyScoreIsSentOnlyWhenItBeatsTheConfirmedOne) {
    LogIn();
    const std::string id = Login()->userId();
    int events = 0;
    Values().RegisterOnScoreChange(this, [&] { ++events; });
    auto uploads = [&] { return server->Count("/Appdata/setRankList"); };
    Values().UploadScore(500);
    Settle();
    EXPECT_EQ(Values().Score_Week()->score(), 500);
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(events, 1);
    // Lower and equal are both held back: against a confirmed 500 neither 400 nor 500 is sent,
    // while 600 below is.
    Values().UploadScore(400);
    Values().UploadScore(500);
    Settle();
    EXPECT_EQ(uploads(), 1);
    Values().UploadScore(600);
    Settle();
    EXPECT_EQ(uploads(), 2);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(Values().Score_Week()->score(), 600);
    EXPECT_EQ(server->Best("1", "week", kWeek, id).value_or(0), 600);
    EXPECT_EQ(PlayerPrefsDict::GetInt("Network_Score_" + id + "allrank"), 600);
    // The confirmation asks the week's rank again.
    EXPECT_EQ(Values().RankID_Week()->rankID(), 1);
    const std::vector<GameServer::Call> sent = server->Calls("/Appdata/setRankList");
    // The vectors compare in order, so a field added, dropped or moved in the upload fails here.
    EXPECT_EQ(sent.back().Names(),
              (std::vector<std::string>{"app_id", "user_id", "uuid", "stamp", "token", "rank_tag",
                                        "rank_type", "date", "score", "version"}));
    EXPECT_EQ(sent.back().Field("stamp"), std::to_string(kWednesday));
    Values().UnregisterOnScoreChange(this);
}

TEST_F(ServerValuesTest, TheFirstRunOfANewWeekGoesToTheNewBoardAndTheNextStartKeepsIt) {
    LogIn();
    const std::string id = Login()->userId();
    Values().UploadScore(500);
    Settle();
    // Monday: the game is still open.
    engine::Clock::Advance(engine::TimeSpan(4, 12, 0, 0));
    // 100 is below last week's 500 but still goes out, because a confirmed score counts for its
    // own week alone. The stored week changes within this call, as the check before Settle()
    // shows.
    Values().UploadScore(100);
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_Score_allrank"), "202612");
    Settle();
    EXPECT_EQ(server->Best("1", "week", "202612", id).value_or(0), 100);
    EXPECT_EQ(server->Best("1", "week", kWeek, id).value_or(0), 500);
    EXPECT_EQ(Values().Score_Week()->score(), 100);
    // Both saves come before NewDevice(), which starts again from the same data path, so that the
    // next start finds the score and its week there.
    GameDataInfo::Instance().Save();
    engine::PlayerPrefs::Save();

    // The next start, the same week: the stored score is this week's.
    const engine::DateTime now = engine::Clock::UtcNow();
    // The time is read before the restart and then given to both the client's clock and the
    // server, so that both are still in week 202612 and the stored 100 is not taken for an older
    // week's.
    NewDevice("Device-A", data.path());
    engine::Clock::SetFixedUtc(now);
    server->SetTime(now.ToUnixSeconds());
    LogIn();
    EXPECT_EQ(Login()->userId(), id);
    EXPECT_EQ(Values().Score_Week()->score(), 100);
    // It is this week's score from the start: a lower run sends nothing and keeps it.
    const int uploads = server->Count("/Appdata/setRankList");
    Values().UploadScore(50);
    Settle();
    EXPECT_EQ(server->Count("/Appdata/setRankList"), uploads);
    EXPECT_EQ(Values().Score_Week()->score(), 100);
}

TEST_F(ServerValuesTest, AReadReplyOlderThanTheOneAppliedIsDroppedEvenWhenItComesLater) {
    LogIn();
    const std::string id = Login()->userId();
    Network::PlayerName* name = Values().PlayerName();
    server->SetValue(id, "playerName", "First");
    server->Misbehave("/Appdata/get", GameServer::Trouble::Delay, 1, 800);
    const int before = server->Count("/Appdata/get");
    name->GetStringValue();
    // Waits until the server has received the first read while it still holds "First". Setting
    // "Second" sooner could let both reads return the same text.
    ASSERT_TRUE(Until([&] { return server->Count("/Appdata/get") > before; }));
    server->SetValue(id, "playerName", "Second");
    // Gives the second read a later time than the first, so that the two differ in age.
    engine::Clock::Advance(engine::TimeSpan(0, 0, 1));
    name->GetStringValue();
    ASSERT_TRUE(Until([&] { return name->Value() == "Second"; }));
    // Outlasts the 800 delay, so the old reply has come in when the value is checked again.
    // Without this wait the test could pass before the case it is about has happened.
    Settle(3000);
    Frames(2);
    EXPECT_EQ(name->Value(), "Second");
    EXPECT_EQ(PlayerPrefsDict::GetString("Network_PlayerName_" + id), "Second");
}

TEST_F(ServerValuesTest, TheWeeksTopListIsKeptSoThatOfflineItAnswersFromTheCache) {
    server->SetBest("1", "week", kWeek, "90001", 4000);
    server->SetRecord("90001", "AURun", {{"playerName", "Top"}, {"country", "FR"}, {"picturlurl", ""}});
    LogIn();
    HighestScoreSystem* targets = HighestScoreSystem::Instance();
    targets->Request();
    Settle();
    ASSERT_EQ(targets->topRunList, std::vector<std::string>{"90001"});
    EXPECT_EQ(Values().GetGlobalTopRun("90001")->highestScore, 4000);
    EXPECT_EQ(Values().GetTopRunInfo("90001")->playerName, "Top");
    // Offline, the last good list answers (as cached data).
    server->Misbehave("*", GameServer::Trouble::Fail);
    // Emptied so that the check below proves a refill by Request(); with the old entry left in, it
    // would pass without any answer.
    targets->topRunList.clear();
    targets->Request();
    Settle();
    EXPECT_EQ(targets->topRunList, std::vector<std::string>{"90001"});
    EXPECT_EQ(Values().GetGlobalTopRun("90001")->rank, 1);
}

TEST_F(ServerValuesTest, TheWeeksTargetsSkipRowsWithoutAWhole32BitScoreAsTheLeaderboardDoes) {
    // 5000000000 exceeds the 32-bit maximum of 2147483647. For the next two users the board's
    // number is fine, but the record's own "score" takes its place in the row: the text "7" and
    // null are no whole numbers, even though "7" could be parsed.
    server->SetBest("1", "week", kWeek, "90001", 5000000000);
    server->SetBest("1", "week", kWeek, "90002", 4000);
    server->SetRecord("90002", "AURun", {{"score", "7"}});
    server->SetBest("1", "week", kWeek, "90003", 3000);
    server->SetRecord("90003", "AURun", {{"score", nullptr}});
    server->SetBest("1", "week", kWeek, "90004", 300);
    server->SetRecord("90004", "AURun", {{"playerName", "Kept"}});
    LogIn();
    HighestScoreSystem* targets = HighestScoreSystem::Instance();
    targets->Request();
    Settle();
    ASSERT_EQ(targets->topRunList, std::vector<std::string>{"90004"});
    EXPECT_EQ(Values().GetGlobalTopRun("90004")->highestScore, 300);
    // Ranks count the rows kept: three higher rows were skipped, yet this one is 1, not 4.
    EXPECT_EQ(Values().GetGlobalTopRun("90004")->rank, 1);
    EXPECT_EQ(Values().GetTopRunInfo("90004")->playerName, "Kept");
}

TEST_F(ServerValuesTest, ASecondClientSeesTheFirstOnesNameCountryAndScore) {
    LogIn();
    const std::string first = Login()->userId();
    Values().UploadPlayerName("Ann");
    Settle();
    Values().UploadScore(700);
    Settle();

    // A second data path and device name give a new user, while the server goes on with the first
    // one's data.
    testsupport::TempDir other;
    NewDevice("Device-B", other.path());
    LogIn();
    const std::string second = Login()->userId();
    ASSERT_NE(second, first);
    GameDataInfo::Instance().SetTranscendByLeadborad(true);
    Values().UploadScore(300);
    Settle();
    Frames(2);
    Settle();
    // The upload's confirmation asked for the week's top list.
    HighestScoreSystem* targets = HighestScoreSystem::Instance();
    EXPECT_EQ(targets->topRunList, (std::vector<std::string>{first, second}));
    EXPECT_EQ(Values().GetGlobalTopRun(first)->highestScore, 700);
    EXPECT_EQ(Values().GetTopRunInfo(first)->playerName, "Ann");
    bool answered = false;
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        "allrank", Network::RankType::week, Clock()->Date(), 100, Network::RankOrder::Desc,
        [&](int code, const VellJson::Value& list) {
            // The callback runs later and refers to locals. Waiting for this flag keeps them alive
            // until then and proves that the checks in here ran.
            answered = true;
            EXPECT_EQ(code, 1);
            EXPECT_EQ(list[first]["playerName"], "Ann");
            EXPECT_EQ(list[first]["country"], "DE");
            EXPECT_EQ(list[first]["score"], 700);
            // This user uploaded no name: "player" comes from the medals record, which is sent
            // even when the playerName value is not.
            EXPECT_EQ(list[second]["playerName"], "player");
        });
    ASSERT_TRUE(Until([&] { return answered; }));
    // The second device cannot write as the first.
    int code = -9;
    Network::StringKeyValueRequest::Instance().UploadStringData(
        first, "playerName", "Mallory", engine::Clock::UtcNow(),
        [&](int c, const VellJson::Value&, const Network::StringKeyValueRequest::StringData&) { code = c; });
    // -9 stands for no reply yet, since 0 is itself an answer: the refusal, where 1 above is
    // success.
    ASSERT_TRUE(Until([&] { return code != -9; }));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(server->Value(first, "playerName").value_or(""), "Ann");
}

}  // namespace
}  // namespace onlinetest
