// The game servers' replies, read as the online layer reads them: a loopback server answers every
// request with the input's bytes (after the first, which picks the exchange), over HTTP, and the game
// sends and reads each exchange as it does when it plays. A global list read fresh and the same list
// read back from the rank cache must give the same rows; no list keeps a row whose score is no 32-bit
// integer, and none shows more rows than it holds.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "online/Cache.h"
#include "online/FacebookManger.h"
#include "online/NetworkConnect.h"
#include "online/PlatFormType.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerData.h"
#include "online/ServerManager.h"
#include "online/ui/FriendsScrollView.h"
#include "online/ui/GlobalScrollView.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/VipScrollView.h"
#include "sdk/PromotionGameInfoManager.h"
#include "sdk/VellSdk.h"
#include "shop/CollectUpgradeManager.h"
#include "support/FuzzSupport.h"

namespace {

/// Wednesday 2026-03-11 12:00:00 UTC, the moment the loopback game server's clock shows in the tests.
constexpr int64_t kWednesday = 1773230400;
constexpr const char* kUser = "70001";

/// One HTTP server on 127.0.0.1 for the whole run, answering every path with the current reply. Its
/// connections are kept alive, so that millions of exchanges do not use up the loopback ports.
class ReplyServer {
public:
    ReplyServer() {
        server_.set_keep_alive_max_count(1 << 30);
        // Headers and body go out in two writes: without this the second waits for a delayed ACK.
        server_.set_tcp_nodelay(true);
        auto answer = [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) fuzzsupport::Require(false, "the loopback server listens");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
};

ReplyServer& Server() {
    // Never destroyed: its thread would have to be joined after libFuzzer's exit.
    static ReplyServer& server = *new ReplyServer();
    return server;
}

/// A process of the game on a fresh engine, its servers at the loopback address, the clocks at the
/// same moment (the data folder is kept: the rank cache lives there).
void Start() {
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    engine::Clock::SetFixedUtc(engine::DateTime::FromUnixSeconds(kWednesday));
    VellSdk::Instance().Init();
    Network::NetworkConnect::UseServer(Server().Url());
}

/// A guest login and the server clock, as start-up brings them before the lists are asked.
void LoggedIn() {
    Network::SecondManager* login = Network::SecondManager::Instance();
    login->_guestLoginIn.userId = kUser;
    login->_guestLoginIn.hasInited = true;
    Network::ServeTimeUpdate::Instance()->_serverTime = kWednesday;
}

/// Runs frames until no request has been in flight for a few frames (chained requests start a frame
/// or more after the one before them ends).
void Settle() {
    int quiet = 0;
    for (int frame = 0; frame < 600 && quiet < 8; ++frame) {
        engine::Engine::Tick(1.0f / 60.0f);
        if (engine::WebRequest::InFlightCount() == 0) {
            ++quiet;
        } else {
            quiet = 0;
            engine::WebRequest::WaitForActivity(20);
        }
    }
}

template <class T>
T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

/// The rows of a list as (user id, score, rank).
using Rows = std::vector<std::tuple<std::string, int32_t, int32_t>>;

Rows RowsOf(const std::vector<std::shared_ptr<TopRun>>& list) {
    Rows rows;
    for (const std::shared_ptr<TopRun>& entry : list) {
        fuzzsupport::Require(entry != nullptr, "a list holds no empty row");
        rows.emplace_back(entry->userId, entry->highestScore, entry->rank);
    }
    return rows;
}

Rows TargetRows() {
    Rows rows;
    const HighestScoreSystem* targets = HighestScoreSystem::Instance();
    for (const std::string& id : targets->topRunList) {
        std::shared_ptr<TopRun> entry = Network::ServerManager::Instance().GetGlobalTopRun(id);
        fuzzsupport::Require(entry != nullptr, "every in-run target is a known global entry");
        rows.emplace_back(id, entry->highestScore, entry->rank);
    }
    return rows;
}

// The login.
void Login() {
    Network::SecondManager* login = Network::SecondManager::Instance();
    login->RequestGuestUserID();
    Settle();
    fuzzsupport::Require(!login->hasInited() || !login->userId().empty(), "a login has a user id");
}

// The server clock.
void ServerTime() {
    Network::ServeTimeUpdate* clock = Network::ServeTimeUpdate::Instance();
    Settle();
    if (clock->ServerTimeValid()) {
        fuzzsupport::Require(!clock->Date().empty(), "a known server time has a week");
        (void)clock->RankWeekString();
    }
}

// The player's records after login: name, country (and the geolocation service when the server has
// none), subscription, week score, rank, picture, the in-run targets and the medals record.
void Records() {
    LoggedIn();
    GameDataInfo::Instance().SetTranscendByLeadborad(true);
    Network::ServerManager::Instance().RequestUserInformation(Network::PlatFormType::guest, kUser);
    Settle();
    Network::ServerManager& server = Network::ServerManager::Instance();
    if (Network::ServerData* data = server.currentServerData) {
        // What arrived is shown and sent on as the game does after a run.
        server.UpdateMedals();
        server.UploadScore(1234);
        Settle();
    }
    TargetRows();
}

// The week's global list as the leaderboard and the in-run targets read it; the list it keeps reads
// back the same from the rank cache when the server fails.
void GlobalList(const std::string& reply) {
    LoggedIn();
    HighestScoreSystem::Instance()->Request();
    Settle();
    const Rows fresh = TargetRows();
    GlobalScrollView* list = Make<GlobalScrollView>("GlobalScrollView");
    list->Show();
    Settle();
    fuzzsupport::Require(list->topRunList.size() <= static_cast<size_t>(GlobalScrollView::kMaxRows),
                         "the global list holds at most its rows");
    RowsOf(list->topRunList);
    const bool kept = engine::FileSystem::Exists(Network::Cache::GetPersistentPath(Network::Cache::allrank));
    // A list the server answered is kept: a later failure reads it back from the cache.
    Start();
    Server().Answer(500, "server error");
    LoggedIn();
    HighestScoreSystem::Instance()->Request();
    Settle();
    const Rows cached = TargetRows();
    Server().Answer(200, reply);
    fuzzsupport::Require(kept ? cached == fresh : cached.empty(), "a kept global list reads back the same");
}

// Cells for a list to lay out: an inactive template and a table.
template <class List>
void GiveCells(List* list) {
    list->rankcellPrefab = engine::GameObject::Create("RankCell");
    list->rankcellPrefab->SetActive(false);
    list->table = engine::GameObject::Create("Table")->transform();
}

// The subscribers' list, laid out in cells.
void VipList() {
    LoggedIn();
    VipScrollView* list = Make<VipScrollView>("VipScrollView");
    GiveCells(list);
    list->Show();
    Settle();
    for (int frame = 0; frame < 3; ++frame)
        engine::Engine::Tick(1.0f / 60.0f);
    fuzzsupport::Require(list->topRunList.size() <= static_cast<size_t>(VipScrollView::kMaxRows),
                         "the subscribers' list holds at most its rows");
    RowsOf(list->topRunList);
}

// The friends' list, then their records.
void FriendsList() {
    Network::SecondManager* login = Network::SecondManager::Instance();
    login->platType = Network::PlatFormType::facebook;
    login->_facebookLoginIn.userId = kUser;
    login->_facebookLoginIn.hasInited = true;
    Network::ServeTimeUpdate::Instance()->_serverTime = kWednesday;
    Network::FacebookManger* facebook = Network::FacebookManger::Instance();
    facebook->me = Network::FaceBookPerson{"100", "Me", ""};
    facebook->friendsList = {{"101", "Ann", ""}, {"102", "Bo", ""}};
    FriendsScrollView* list = Make<FriendsScrollView>("FriendsScrollView");
    GiveCells(list);
    list->Show();
    Settle();
    for (int frame = 0; frame < 3; ++frame)
        engine::Engine::Tick(1.0f / 60.0f);
    RowsOf(list->topRunList);
}

// The campaign and the promoted apps.
void Campaign() {
    CollectUpgradeManager::Instance().RequestCampaignInfo();
    PromotionGameInfoManager::Instance().RequestPromotionGameInfo();
    Settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    fuzzsupport::ClearFolder();
    if (size == 0) return 0;
    const uint8_t pick = data[0];
    const std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);
    Server().Answer(200, reply);
    Start();
    switch (pick % 7) {
        case 0:
            Login();
            break;
        case 1:
            ServerTime();
            break;
        case 2:
            Records();
            break;
        case 3:
            GlobalList(reply);
            break;
        case 4:
            VipList();
            break;
        case 5:
            FriendsList();
            break;
        default:
            Campaign();
            break;
    }
    engine::Engine::Reset();
    return 0;
}
