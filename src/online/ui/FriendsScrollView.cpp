/*
 * Fetches the friends' week scores and then their records, two requests in a chain, and lays the
 * rows out as cells. Show sends the first request, Listener turns its answer into ranked rows and
 * sends the second, and InfoListener fills in names and picture URLs and starts the downloads
 * still needed. Rows and records are shared with ServerManager, so a change made here is seen by
 * other holders too. The callbacks hold a Ref and do nothing once it yields no view.
 */
#include "online/ui/FriendsScrollView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/FacebookManger.h"
#include "online/KeyJsonValueRequest.h"
#include "online/PlatFormType.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunCell.h"
#include "online/ui/TopRunInfo.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<FriendsScrollView>("FriendsScrollView")
        .Field("rankcellPrefab", &FriendsScrollView::rankcellPrefab)
        .Field("table", &FriendsScrollView::table)
        .Field("separator", &FriendsScrollView::separator);
    return true;
}();

}  // namespace

void FriendsScrollView::Show() {
    if (isShow) return;
    // Set before the login check, so a call without a Facebook login also counts as shown: later
    // calls return at once until isShow is cleared.
    isShow = true;
    if (!Network::SecondManager::Instance()->facebook()) return;
    if (Fresh()) {
        FillTable();
        return;
    }
    // The fetch state begins before the ids are looked at, so a player without friends' ids goes
    // through the wait with no request sent.
    BeginFetch();
    const std::optional<std::string> ids = Network::FacebookManger::Instance()->FriendsIds();
    if (!ids || ids->empty()) return;
    engine::Ref<FriendsScrollView> self(this);
    Network::ScoreRankRequest::Instance().RequestFriendRankList_Server(
        "allrank", Network::RankType::week, Network::ServeTimeUpdate::Instance()->Date(),
        Network::PlatFormType::facebook, *ids, Network::RankOrder::Desc,
        [self](int code, const VellJson::Value& data) {
            if (FriendsScrollView* list = self.Get()) list->Listener(code, data);
        });
}

void FriendsScrollView::Listener(int code, const VellJson::Value& data) {
    // No friend with a score ({} or only false) is no error: the wait runs out.
    const bool none = (code == 1 || code == 2) && data.is_object() && data.empty();
    if (!none && Failed(code, data)) return;
    Network::ServerManager& server = Network::ServerManager::Instance();
    topRunList.clear();
    std::string users;
    int rank = 0;
    // Ranks follow the order in which the answer is iterated, with no sorting here, and skipped
    // friends leave no gap: a 900, b false, c 700 gives a rank 1, c rank 2 and users "a,c".
    for (const auto& [userId, value] : data.items()) {
        int score = 0;
        // false: the server has no score for that friend.
        if (value.is_boolean() || userId.empty()) continue;
        if (!ReadScore(value, score)) continue;
        std::shared_ptr<TopRun> entry = server.GetFriendTopRun(userId);
        if (!entry) {
            entry = std::make_shared<TopRun>(userId);
            server.AddFriendTopRun(entry);
        }
        entry->highestScore = score;
        entry->rank = ++rank;
        topRunList.push_back(entry);
        if (!users.empty()) users += ",";
        users += userId;
    }
    if (users.empty()) return;
    // Set before the request goes out, so that InfoListener finds a 1 to take away however early
    // its answer comes.
    remainCount = 1;
    engine::Ref<FriendsScrollView> self(this);
    Network::KeyJsonValueRequest::Instance().GetAllJsonData(users, "AURun",
                                                            [self](int c, const VellJson::Value& d) {
                                                                if (FriendsScrollView* list = self.Get())
                                                                    list->InfoListener(c, d);
                                                            });
}

void FriendsScrollView::InfoListener(int code, const VellJson::Value& data) {
    if ((code != 1 && code != 2) || !data.is_object()) {
        result = kDataError;
        return;
    }
    Network::ServerManager& server = Network::ServerManager::Instance();
    Network::FacebookManger* facebook = Network::FacebookManger::Instance();
    std::vector<std::string> missing;
    for (const auto& [userId, record] : data.items()) {
        if (!record.is_object()) continue;
        auto id = record.find("facebookID");
        if (id == record.end() || !id->is_string()) continue;
        std::shared_ptr<TopRunInfo> info = server.GetTopRunInfo(userId);
        if (auto name = facebook->GetNameAccrodingID(id->get<std::string>())) info->facebookName = *name;
        if (auto url = facebook->GetPictureAccrodingID(id->get<std::string>())) info->pictureUrl = *url;
        if (!info->pictureUrl.empty() && !ImageManager::Instance().ContainsKey(info->pictureUrl))
            missing.push_back(info->pictureUrl);
    }
    // The count below does not wait for the pictures: RefreshPictures redraws the heads as they
    // arrive.
    if (!missing.empty()) StartRoutine(DownloadPictures(std::move(missing)));
    --remainCount;
}

// Takes the URLs by value because the coroutine outlives its caller; a reference would dangle
// after the first suspension. Pictures load one after another, and a failed one leaves its cells
// as they were.
engine::Routine FriendsScrollView::DownloadPictures(std::vector<std::string> urls) {
    for (const std::string& url : urls) {
        // Asked again because the picture may have arrived since the list was made, as when two
        // friends share a URL.
        if (ImageManager::Instance().ContainsKey(url)) continue;
        engine::Ref<FriendsScrollView> self(this);
        auto loader = std::make_shared<ImageDownloader>(
            url,
            [self](bool success, ImageDownloader* done) {
                if (FriendsScrollView* list = self.Get(); list != nullptr && success)
                    list->RefreshPictures(done->url());
            },
            kPictureTimeout);
        co_await loader->Download();
    }
}

void FriendsScrollView::RefreshPictures(const std::string& url) {
    for (TopRunCell* cell : _cacheCells)
        if (cell != nullptr && cell->topRunInfo && cell->topRunInfo->pictureUrl == url) cell->RefreshHead();
}

void FriendsScrollView::FillTable() {
    LayCells(rankcellPrefab, table, separator, _cacheCells);
}
