/*
 * Drives the leaderboard screen as a player would, clicking and reading the UI through a probe,
 * and checks both what shows and which requests reached a test game server. The usual order is to
 * log in, put scores on the server, open the screen from the menu and pump frames until a list
 * reports its result. Opening the screen starts the load, so scores and server trouble have to be
 * in place before it. The last two tests skip the screen and hand answers straight to the lists'
 * Listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/FacebookManger.h"
#include "online/NetworkConnect.h"
#include "online/OnlineFixture.h"
#include "online/PlayerName.h"
#include "online/RankID.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/ui/FriendsScrollView.h"
#include "online/ui/GlobalScrollView.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunCell.h"
#include "online/ui/TopRunInfo.h"
#include "online/ui/VipScrollView.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "support/GameServer.h"
#include "support/PumpFrames.h"
#include "ui/UiFixture.h"

using testsupport::GameServer;

namespace {

// Ends in a slash, so a child's name can be appended directly to make a probe path.
constexpr const char* kScreen = "UIRoot/ScreenCanvas/FriendsUI/";
constexpr const char* kBoard = "1";  // "allrank" on the wire
constexpr const char* kPopup = "RankLoadingPopup";

// One test may run more than one process of the game: Start can be called again in the middle of a
// test and replaces the server along with the UI.
struct RankScreenTest : uitest::UiFixture {
    std::unique_ptr<GameServer> server;
    testsupport::UiProbe probe;

    void SetUp() override { Start(); }
    // A process of the game on the menu, and a game server.
    void Start() {
        // The UI comes up before the server here, and no address is handed to the game yet. That
        // happens in LogIn, or in the test itself, so a test can still arrange server trouble
        // first.
        UiFixture::SetUp();
        VellSdk::Instance().Init();  // the phone's network, as start-up binds it
        // Puts the local clock at the moment LogIn gives the server, which lies in the week that
        // Board fills. With another week the rows would stand on a board the game doesn't ask for.
        engine::Clock::SetFixedUtc(engine::DateTime::FromUnixSeconds(onlinetest::kWednesday));
        server = std::make_unique<GameServer>(Network::NetworkConnect::Setting("tokenSalt"));
        // A failed ASSERT in a helper leaves that helper alone. The test that called it goes on,
        // with the failure recorded.
        ASSERT_TRUE(server->ok());
        ui->PushScreen("FrontUI");
        Frames(2);
    }
    void TearDown() override {
        // The game goes down while the server still exists, so a request that is still running
        // doesn't lose its server first.
        UiFixture::TearDown();
        server.reset();
    }
    // The login and the clock, as the game's start-up brings them.
    void LogIn(bool clock = true) {
        if (clock) server->SetTime(onlinetest::kWednesday);
        // The address must be set before the two Instance calls below. The first use of those
        // singletons starts the login and time requests.
        Network::NetworkConnect::UseServer(server->Url());
        Network::ServeTimeUpdate::Instance();
        Network::SecondManager::Instance();
        Network::ServerManager& values = Network::ServerManager::Instance();
        // With a clock the wait ends on the week score, because tests go on to dereference
        // Score_Week(). Without one, the login is the thing to wait for, and running out of frames
        // is not a failure here.
        if (clock)
            ASSERT_GE(testsupport::PumpUntil([&] { return values.Score_Week() != nullptr; }, 2000), 0);
        else
            testsupport::PumpUntil([] { return Network::SecondManager::Instance()->hasInited(); }, 2000);
        // Lets the requests that follow the login finish, so that counts taken afterwards start
        // from a steady number.
        Settle();
    }
    // Gives up quietly after 600 frames if something is still in flight, for example a reply that
    // the server delays.
    static void Settle() {
        testsupport::PumpUntil([] { return engine::WebRequest::InFlightCount() == 0; }, 600);
    }
    // `count` other players on this week's board, best first.
    void Board(int count, int top = 100000) {
        // Scores fall by 10 per player: with the default top, 80001 has 100000, 80002 has 99990
        // and 80100 has 99010. No two are equal, so the order on the board is fixed.
        for (int i = 0; i < count; ++i) {
            const std::string id = std::to_string(80001 + i);
            server->SetBest(kBoard, "week", onlinetest::kWeek, id, top - 10 * i);
            // The score and the profile are separate on the server, so a row needs both calls. The
            // number in the name is i + 1, which is also the rank, so a test can tell from the
            // name whether a row is in its right place.
            server->SetRecord(id, "AURun",
                              {{"playerName", "Runner " + std::to_string(i + 1)}, {"country", "DE"}});
        }
    }
    // Opens the leaderboard as a player does: the menu's list, then its entry.
    void OpenFromMenu() {
        // Guards against a test that forgot to go back, where the clicks below would fail for a
        // less obvious reason.
        ASSERT_EQ(ui->GetTopScreenName(), "FrontUI");
        ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/More/Home"));
        ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/More/List/Rank"));
        Frames(1);
        ASSERT_EQ(ui->GetTopScreenName(), "FriendsUI");
    }
    void Back() {
        Frames(2);  // the loading popup closes the frame after the list came
        ASSERT_TRUE(probe.Click(std::string(kScreen) + "Back"));
        // The screen needs some frames to leave before the menu is the top screen again.
        Frames(30);
        ASSERT_EQ(ui->GetTopScreenName(), "FrontUI");
    }
    // Runs frames of the game, waiting for the network between them, until `done`.
    template <class F>
    bool Until(F done, int frames = 1200) {
        // PumpUntil gives a negative number when the frames run out before the condition holds.
        return testsupport::PumpUntil(done, frames) >= 0;
    }
    // Null while the screen is not there. Callers that use the result directly rely on
    // OpenFromMenu having succeeded.
    GlobalScrollView* Global() const {
        engine::GameObject* go = probe.Find(std::string(kScreen) + "Global");
        return go != nullptr ? go->GetComponent<GlobalScrollView>() : nullptr;
    }
    engine::ui::LoopScrollRect* Rows() const {
        return probe.Find(std::string(kScreen) + "Global")->GetComponent<engine::ui::LoopScrollRect>();
    }
    // The rows in view, top first: (rank shown, name, score).
    struct Row {
        std::string rank;
        std::string name;
        std::string score;
        TopRunCell* cell;
    };
    // Reads the rows from the live cells and not from the list's data, so it sees what a player
    // sees. The scroll view reuses its cells in any order, so they are sorted by their position on
    // screen.
    std::vector<Row> Shown() const {
        std::vector<std::pair<float, Row>> rows;
        for (const auto& ref : Rows()->cells()) {
            engine::GameObject* cell = ref.Get();
            // A pooled cell that is not in use still carries the text of its last row and must not
            // count as shown.
            if (cell == nullptr || !cell->activeInHierarchy()) continue;
            auto* c = cell->GetComponent<TopRunCell>();
            const bool medal = c->rankImage->gameObject()->activeSelf();
            // A row has either a medal picture or a rank number. The medal form joins the object's
            // name and the rank, as in "RankImage:1", while a plain row gives just its label, as
            // in "4".
            Row row{medal ? c->rankImage->gameObject()->name() + ":" + std::to_string(c->topRun->rank)
                          : c->rankLabel->text(),
                    c->nameLabel->text(), c->scoreLabel->text(), c};
            // Anchored y grows upwards, so lower rows have smaller values. Negating it makes an
            // ascending sort run from top to bottom.
            const float y = static_cast<engine::ui::RectTransform*>(cell->transform())->anchoredPosition().y;
            rows.emplace_back(-y, row);
        }
        // Compares the positions alone, since Row has no ordering of its own.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Row> out;
        for (auto& [y, row] : rows)
            out.push_back(row);
        return out;
    }
    void ScrollToEnd() {
        auto* content =
            probe.Find(std::string(kScreen) + "Global/Content")->GetComponent<engine::ui::RectTransform>();
        auto* scroll = probe.Find(std::string(kScreen) + "Global")->GetComponent<engine::ui::ScrollRect>();
        // In a scroll rect 1 is the top and 0 the bottom.
        scroll->SetVerticalNormalizedPosition(0.0f);
        Frames(2);
        // Proves that the content really moved. Otherwise the last row could be looked for in an
        // unscrolled list.
        ASSERT_GT(content->anchoredPosition().y, 0.0f);
    }
    std::string Banner() const { return probe.GetText("UIRoot/OverlayCanvas/SlideIns/Error/Label"); }
    bool Loading() const { return ui->IsPopupAlreadyQueued(kPopup); }
};

TEST_F(RankScreenTest, FromTheMenuTheWeekTop100ShowsOnceAndAgainOnlyAfterTwoMinutes) {
    LogIn();
    Board(120);
    // Other players' records: a name with tags; a country without a flag, on the row that reuses the
    // cell of row 2 once scrolled.
    server->SetRecord("80002", "AURun", {{"playerName", "<color=red>Bo</color>"}, {"country", "FR"}});
    // Row 12 lands in the cell that showed row 2 and its French flag, so a flag that isn't set
    // anew for an unknown country would show up here as France.
    server->SetRecord("80012", "AURun", {{"playerName", "Runner 12"}, {"country", "XX"}});
    // The in-run targets asked for the list at login already; the screen asks on its own.
    const int asked = server->Count("/Appdata/getRankList");
    OpenFromMenu();
    // The popup has to be up right after opening, before an answer can have been handled.
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(Until([this] { return Global()->result == GlobalScrollView::kLoaded; }));
    Frames(2);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Banner(), "Received!");
    // Counted against the number taken before opening, because the login has already caused
    // requests of its own.
    EXPECT_EQ(server->Count("/Appdata/getRankList"), asked + 1);
    // The server holds 120 players, so this also shows the cut to 100.
    EXPECT_EQ(Rows()->totalCount, 100);
    EXPECT_EQ(HighestScoreSystem::Instance()->topRunList.size(), 100u) << "the in-run targets get the list";

    const std::vector<Row> top = Shown();
    ASSERT_GE(top.size(), 5u);
    EXPECT_EQ(top[0].rank, "RankImage:1");
    EXPECT_EQ(top[0].cell->rankImage->sprite() != nullptr ? top[0].cell->rankImage->sprite()->name() : "",
              "Rank_num1");
    EXPECT_EQ(top[0].name, "Runner 1");
    EXPECT_EQ(top[0].score, "100000");
    // The tags must come through as typed. Together with rich text being off, the player sees the
    // characters and not a red name.
    EXPECT_EQ(top[1].name, "<color=red>Bo</color>");
    EXPECT_FALSE(top[1].cell->nameLabel->supportRichText()) << "other players' names are plain text";
    EXPECT_EQ(top[1].cell->flagImage->sprite()->name(), "FR@3x");
    EXPECT_EQ(top[3].rank, "4");
    // The scroll distance is 100 * 130 - 10 - 1100 = 11890. Eleven rows down is 1430 of that,
    // about 0.12, so the normalized position is about 0.88 and row 12 becomes the first in view.
    const float travel = Rows()->totalCount * 130.0f - 10.0f - 1100.0f;
    probe.Find(std::string(kScreen) + "Global")
        ->GetComponent<engine::ui::ScrollRect>()
        ->SetVerticalNormalizedPosition(1.0f - 11 * 130.0f / travel);
    Frames(2);
    const std::vector<Row> down = Shown();
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.front().rank, "12");
    // Comparing cell pointers proves the reuse. Without it the flag check below could pass on a
    // fresh cell and show nothing.
    EXPECT_EQ(down.front().cell, top[1].cell) << "the cell of row 2, reused";
    EXPECT_EQ(down.front().cell->flagImage->sprite()->name(), "NOTSET@3x") << "an unknown country";
    ScrollToEnd();
    const std::vector<Row> end = Shown();
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back().rank, "100");
    EXPECT_EQ(end.back().name, "Runner 100");

    // Again within two minutes: no request; after them: one.
    Back();
    OpenFromMenu();
    // Gives a request that shouldn't be made a few frames to appear before the count is read.
    Frames(5);
    EXPECT_EQ(server->Count("/Appdata/getRankList"), asked + 1);
    EXPECT_FALSE(Loading());
    Back();
    // Meanwhile a score past 32 bits came in: that entry is skipped, not shown.
    server->SetBest(kBoard, "week", onlinetest::kWeek, "80050", 5000000000);
    // 240 frames of half a second are 120 seconds, which uses up the two minutes.
    Frames(240, 0.5f);
    OpenFromMenu();
    // The request is awaited first, since the result alone could still be the one from the earlier
    // load.
    ASSERT_TRUE(Until([&] { return server->Count("/Appdata/getRankList") == asked + 2; }));
    ASSERT_TRUE(Until([this] { return Global()->result == GlobalScrollView::kLoaded; }));
    // The huge score takes one of the 100 places in the server's answer. Skipping it leaves 99
    // rows, and no further player moves up to fill the gap.
    EXPECT_EQ(Rows()->totalCount, 99);
    EXPECT_EQ(Shown().front().name, "Runner 1");
    for (const auto& entry : Global()->topRunList)
        EXPECT_NE(entry->userId, "80050");
}

TEST_F(RankScreenTest, ThePlayersOwnRowWithoutANameOrCountrySendsThePlayersOwnAgain) {
    LogIn();
    Board(3);
    const std::string me = Network::SecondManager::Instance()->userId();
    ASSERT_FALSE(me.empty());
    // Gives the game a name to send again later. Settling afterwards keeps this first sending out
    // of the counts below.
    Network::ServerManager::Instance().SynchronisePlayerName("Ann");
    Settle();
    // Counts the commits for one key, told apart by the request's "rk" field.
    const auto sent = [this](const char* key) {
        int n = 0;
        for (const auto& call : server->Calls("/Appdata/commit"))
            n += call.Field("rk") == key ? 1 : 0;
        return n;
    };
    // The login may have committed a country already, so that number is the baseline. The name
    // must start at zero commits.
    const int countries = sent("countryCode");
    ASSERT_EQ(sent("playerName"), 0);
    // The player stands on the board, but the server's copy of their record has neither, and the
    // server keeps no record the game sends meanwhile.
    server->SetBest(kBoard, "week", onlinetest::kWeek, me, 95000);
    server->SetRecord(me, "AURun", {{"subscription", "no"}});
    // Refusing this path keeps the record bare, so the row arrives without name and country and
    // the game has to react to that.
    server->Misbehave("/Appdata/hcommit", GameServer::Trouble::Refuse);
    OpenFromMenu();
    ASSERT_TRUE(Until([this] { return Global()->result == GlobalScrollView::kLoaded; }));
    // The list is loaded before the repairing commits are through, so they get time to finish
    // before being counted.
    Settle();
    EXPECT_EQ(sent("playerName"), 1);
    EXPECT_EQ(server->Value(me, "playerName").value_or(""), "Ann");
    EXPECT_EQ(sent("countryCode"), countries + 1);
    // Other players' rows without a picture send nothing: only the player's own row is mended.
    EXPECT_EQ(server->Calls("/Appdata/commit").size(), 2u + static_cast<size_t>(countries));
}

TEST_F(RankScreenTest, TheBestScoreEverIsOfferedAsTheWeeksScore) {
    LogIn();
    // Set before the screen opens, because opening it is what offers the score.
    GameDataInfo::Instance().SetHighestScore(4321);
    OpenFromMenu();
    ASSERT_TRUE(Until([this] { return !server->Calls("/Appdata/setRankList").empty(); }));
    EXPECT_EQ(server->Calls("/Appdata/setRankList").back().Field("score"), "4321");
    // The flag marks the score as sent, and it is checked only after the server has seen the
    // upload.
    EXPECT_TRUE(GameDataInfo::Instance().TopRunHasUp());
}

TEST_F(RankScreenTest, WithTheServerSilentTheKeptListShowsAtTenSecondsWithThePlayerPlaced) {
    LogIn();
    Board(100);
    OpenFromMenu();
    // This first good load is what leaves a kept list to fall back on.
    ASSERT_TRUE(Until([this] { return Global()->result == GlobalScrollView::kLoaded; }));
    Back();
    // Higher than the best score on the board, 100000, so the player belongs in first place
    // although the kept list has no row for them.
    Network::ServerManager::Instance().Score_Week()->SetScore(999999);
    Network::ServerManager::Instance().PlayerName()->SetValue("Me");
    // A delay of 60 seconds is far longer than the screen waits, so the answer can't arrive during
    // the test's ten seconds.
    server->Misbehave("/Appdata/getRankList", GameServer::Trouble::Delay, -1, 60000);
    // Lets the two minutes pass, as otherwise reopening would not ask the server at all.
    Frames(240, 0.5f);
    OpenFromMenu();
    // 590 frames at 60 per second are about 9.8 seconds, just short of the limit. The 15 frames
    // that follow take it to about 10.1 seconds.
    Frames(60 * 10 - 10);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Global()->result, GlobalScrollView::kLoading);
    Frames(15);
    EXPECT_EQ(Global()->result, GlobalScrollView::kLoaded);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Banner(), "Received!");
    // The player's row is added to the 100 kept ones and everybody moves down by one. 80100 falls
    // to place 101 and is cut, which leaves 80099 last with rank 100.
    ASSERT_EQ(Global()->topRunList.size(), 100u) << "101 rows cut to 100";
    const std::vector<Row> top = Shown();
    EXPECT_EQ(top[0].name, "Me");
    EXPECT_EQ(top[0].score, "999999");
    EXPECT_EQ(top[1].name, "Runner 1");
    EXPECT_EQ(Global()->topRunList.back()->rank, 100);
    EXPECT_EQ(Global()->topRunList.back()->userId, "80099") << "the last kept entry drops";
    // The player's own rank follows the place worked out from the kept list, without an answer
    // from the server.
    EXPECT_EQ(Network::ServerManager::Instance().RankID_Week()->rankID(), 1);
}

TEST_F(RankScreenTest, WithoutLoginOrServerTimeNothingIsSent) {
    struct Case {
        const char* what;
        bool clock;
        bool login;
    };
    for (const Case& c : {Case{"no server time", false, true}, Case{"no login", true, false}}) {
        SCOPED_TRACE(c.what);
        // Each case takes away just one of the two things a rank request needs, so each is shown
        // to be required by itself.
        if (!c.login) server->Misbehave("/User/myid", GameServer::Trouble::Refuse);
        if (c.clock) server->SetTime(onlinetest::kWednesday);
        Network::NetworkConnect::UseServer(server->Url());
        Network::ServeTimeUpdate::Instance();
        Network::SecondManager::Instance();
        // A refused login leaves no success to wait for. So the test waits until both requests
        // have reached the server, then lets their answers arrive.
        ASSERT_TRUE(Until([&] {
            return !server->Calls("/User/myid").empty() && !server->Calls("/index/gettime").empty();
        }));
        Settle();
        // Checks the setup itself: without this, a case that failed to reach its intended state
        // could pass for the wrong reason.
        ASSERT_EQ(Network::SecondManager::Instance()->hasInited(), c.login);
        ASSERT_EQ(Network::ServeTimeUpdate::Instance()->ServerTimeValid(), c.clock);
        GameDataInfo::Instance().SetHighestScore(500);
        OpenFromMenu();
        // Eleven seconds, one more than the loading limit, so the popup must have closed by itself
        // even though no request was made.
        Frames(60 * 11);
        EXPECT_FALSE(Loading());
        EXPECT_EQ(server->Count("/Appdata/getRankList"), 0);
        EXPECT_EQ(server->Count("/Appdata/setRankList"), 0);
        // The score must not be marked as sent when nothing was sent.
        EXPECT_FALSE(GameDataInfo::Instance().TopRunHasUp());
        Back();
        // The next case is another process.
        Start();
    }
}

TEST_F(RankScreenTest, AFriendsListWithoutScoresTimesOutAtTenSeconds) {
    // Set before the login, so the simulated device already has a social account when the game
    // asks for one.
    platform::SimulatedDevice::Instance().config().social.loggedIn = true;
    LogIn();
    Network::FacebookManger::Instance()->LoginFacebook();
    ASSERT_TRUE(Until([] { return Network::SecondManager::Instance()->facebook(); }));
    Settle();
    Board(5);
    OpenFromMenu();
    // The global tab is the one that opens first. Letting it finish makes sure the popup seen
    // later belongs to the friends list.
    ASSERT_TRUE(Until([this] { return Global()->result == GlobalScrollView::kLoaded; }));
    Frames(2);
    ASSERT_TRUE(probe.Click(std::string(kScreen) + "Tabs/Friends"));
    EXPECT_TRUE(probe.IsVisible(std::string(kScreen) + "Tabs/Friends/Bg"));
    EXPECT_FALSE(probe.IsVisible(std::string(kScreen) + "Tabs/Global/Bg"));
    EXPECT_FALSE(probe.IsVisible(std::string(kScreen) + "Global"));
    ASSERT_TRUE(Until([this] { return server->Count("/Appdata/getFriendsRank") == 1; }));
    auto* friends = probe.Find(std::string(kScreen) + "Friends")->GetComponent<FriendsScrollView>();
    Frames(5);
    EXPECT_TRUE(Loading());
    // Five frames after the request the list still has no count, which -1 stands for here.
    EXPECT_EQ(friends->remainCount, -1);
    // With the five frames above this is 605 frames, a little over ten seconds after the request
    // was seen.
    Frames(60 * 10);
    EXPECT_EQ(friends->result, TopRunScrollView::kTimedOut);
    EXPECT_FALSE(Loading());
}

TEST_F(RankScreenTest, OfflineTheSubscribersNeverShowTheKeptGlobalList) {
    LogIn();
    Board(10);
    OpenFromMenu();
    ASSERT_TRUE(Until([this] { return Global()->result == GlobalScrollView::kLoaded; }));
    // Both tabs use this path. The global list was loaded and kept before the failure begins, so a
    // kept list exists that the subscribers' tab could wrongly pick up.
    server->Misbehave("/Appdata/getRankList", GameServer::Trouble::Fail);
    Frames(2);
    ASSERT_TRUE(probe.Click(std::string(kScreen) + "Tabs/Vip"));
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(Until([this] { return !Loading(); }));
    // After the success banner of the global list.
    auto* vip = probe.Find(std::string(kScreen) + "Vip")->GetComponent<VipScrollView>();
    // An error and not a loaded result: the fallback of the global list doesn't apply to this tab.
    EXPECT_EQ(vip->result, TopRunScrollView::kNetworkError);
    // Banners show one after another, so the error may have to wait for "Received!" to leave.
    EXPECT_TRUE(Until([this] { return Banner() == "Network error, please try again"; }, 600)) << Banner();
    for (const char* row : {"Vip/Table"}) {
        engine::GameObject* table = probe.Find(std::string(kScreen) + row);
        ASSERT_NE(table, nullptr);
        // Inactive cells may stay in the table. What must not be there is an active child that is
        // a row.
        for (engine::Transform* child : table->transform()->children())
            EXPECT_FALSE(child->gameObject()->activeSelf() && child->gameObject()->GetComponent<TopRunCell>())
                << "no row shows";
    }
}

TEST_F(RankScreenTest, TheLoadingPopupsTipGoesAfterItsDelayAndFourSecondsAndEscapeOrATapClosesIt) {
    const std::string tip = "UIRoot/PopupCanvas/RankLoadingPopup/Panel/Tip";
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"escape", [] { engine::Input::QueueKeyPress(engine::KeyCode::Escape); }},
        {"home", [] { engine::Input::QueueKeyPress(engine::KeyCode::Home); }},
        {"a tap on the shade",
         [this] {
             probe.TapAt({60, 60});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The popup is pushed directly, without the leaderboard, so no list result can close it in
        // place of the input under test.
        ui->PushPopup(kPopup);
        Frames(2);
        ASSERT_TRUE(Loading());
        EXPECT_TRUE(probe.Find(tip)->activeInHierarchy());
        // 390 frames and the two above come to about 6.5 seconds, when the tip must still be
        // there. Forty more make 7.2 seconds, past the end of the fade.
        Frames(60 * 7 - 30);  // the fade's 3 s delay and 4 s, less half a second
        EXPECT_TRUE(probe.Find(tip)->activeInHierarchy());
        Frames(40);
        EXPECT_FALSE(probe.Find(tip)->activeInHierarchy());
        c.close();
        // The key press or tap is only queued, so it needs frames to be handled and the popup
        // needs frames to close.
        Frames(30);
        EXPECT_FALSE(Loading());
    }
}

// A kept list is older than the week score: where the player's row goes.
TEST_F(RankScreenTest, AKeptListPlacesThePlayerByTheWeekScoreAndKeepsTheirRowLast) {
    LogIn();
    const std::string me = Network::SecondManager::Instance()->userId();
    // The list sits on a bare object with no screen around it, so only the placing of rows is
    // tested.
    engine::GameObject* go = engine::GameObject::Create("List");
    auto* list = go->AddComponent<GlobalScrollView>();
    struct Case {
        bool mineKept;
        int week;
        int at;  // -1: not shown
    };
    // The others have 1000, 600 and 80 points. So 700 goes between the first two, at index 1, and
    // 50 goes behind the last, at index 3 if the player was in the kept list.
    const Case cases[] = {
        {true, 50, 3},     // below everybody: last, not dropped
        {false, 50, -1},   // not kept and below everybody: not shown
        {false, 9999, 0},  // above everybody: first
        {true, 700, 1},
    };
    // The same list object takes each answer in turn, so a row left over from the case before
    // would be noticed.
    for (const Case& c : cases) {
        VellJson::Value data = VellJson::Value::object();
        data["1"] = {{"playerName", "A"}, {"score", 1000}};
        data["2"] = {{"playerName", "B"}, {"score", 600}};
        // The kept score of 100 is out of date on purpose. The week score has to win, or the
        // player would land at index 2 in each case that has this row.
        if (c.mineKept) data[me] = {{"playerName", "Me"}, {"score", 100}};
        data["3"] = {{"playerName", "C"}, {"score", 80}};
        Network::ServerManager::Instance().Score_Week()->SetScore(c.week);
        // Code 2 marks the answer as a kept list. That is what makes the list place the player by
        // the week score.
        list->Listener(2, data);
        int at = -1;
        for (size_t i = 0; i < list->topRunList.size(); ++i)
            if (list->topRunList[i]->userId == me) at = static_cast<int>(i);
        EXPECT_EQ(at, c.at) << c.mineKept << " " << c.week;
        // Ranks are numbered again after the player's row has moved, with no gap and no double.
        for (size_t i = 0; i < list->topRunList.size(); ++i)
            EXPECT_EQ(list->topRunList[i]->rank, static_cast<int>(i) + 1);
    }
}

}  // namespace

// A server answering more rows than a list asks for: the list keeps its own rows, best first.
TEST_F(RankScreenTest, AListKeepsNoMoreRowsThanItAsksForWhateverTheServerAnswers) {
    LogIn();
    VellJson::Value data = VellJson::Value::object();
    // 130 rows, more than a list asks for, with scores falling from 5000, so 90001 is the best.
    for (int i = 0; i < 130; ++i)
        data[std::to_string(90001 + i)] = {{"playerName", "R"}, {"score", 5000 - i}};
    engine::GameObject* go = engine::GameObject::Create("Lists");
    auto* global = go->AddComponent<GlobalScrollView>();
    auto* vip = go->AddComponent<VipScrollView>();
    struct Case {
        const char* list;
        std::function<void()> answer;
        std::function<const std::vector<std::shared_ptr<TopRun>>&()> rows;
        size_t most;
    };
    // The rows are fetched through a function because they are only there after the answer has
    // been handled.
    const Case cases[] = {
        {"global", [&] { global->Listener(1, data); }, [&]() -> const auto& {return global->topRunList;
}
, static_cast<size_t>(GlobalScrollView::kMaxRows)
}
, {"kept global", [&] { global->Listener(2, data); }, [&]() -> const auto& {return global->topRunList;
}
, static_cast<size_t>(GlobalScrollView::kMaxRows)
}
, {"subscribers", [&] { vip->Listener(1, data); }, [&]() -> const auto& {return vip->topRunList;
}
, static_cast<size_t>(VipScrollView::kMaxRows)
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    c.answer();
    const auto& rows = c.rows();
    ASSERT_EQ(rows.size(), c.most);
    EXPECT_EQ(rows.front()->userId, "90001");
    // The last rank equals the number of rows, so the cut took the lowest places.
    EXPECT_EQ(rows.back()->rank, static_cast<int>(c.most));
}
// The in-run targets are fed from the same answers and must respect the same limit.
EXPECT_LE(HighestScoreSystem::Instance()->topRunList.size(), static_cast<size_t>(GlobalScrollView::kMaxRows));
}
