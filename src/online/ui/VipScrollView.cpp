/*
 * Requests the week's "viprank" rows and turns the answer into ranked entries. Show lays out a
 * list that is still fresh or starts a fetch, whose reply reaches Listener. Listener rebuilds
 * topRunList and sets remainCount to 0, and the inherited Update then calls FillTable. User
 * details are written into the info objects that ServerManager hands out, which the cells ask it
 * for when they are shown.
 */
#include "online/ui/VipScrollView.h"

#include <memory>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunCell.h"
#include "online/ui/TopRunInfo.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<VipScrollView>("VipScrollView")
        .Field("rankcellPrefab", &VipScrollView::rankcellPrefab)
        .Field("table", &VipScrollView::table)
        .Field("separator", &VipScrollView::separator);
    return true;
}();

}  // namespace

void VipScrollView::Awake() {
    _cacheCells.reserve(kMaxRows);
}

void VipScrollView::Show() {
    // A repeated call while the list is on show starts no second fetch; Hide has to clear the flag
    // first.
    if (isShow) return;
    isShow = true;
    // Hidden until LayCells knows whether there are more than three entries.
    if (separator != nullptr) separator->SetActive(false);
    if (Fresh()) {
        FillTable();
        return;
    }
    BeginFetch();
    // The reply can come after this object is gone, so the callback holds a Ref and does nothing
    // when Get() gives null.
    engine::Ref<VipScrollView> self(this);
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        "viprank", Network::RankType::week, Network::ServeTimeUpdate::Instance()->Date(), kMaxRows,
        Network::RankOrder::Desc, [self](int code, const VellJson::Value& data) {
            if (VipScrollView* list = self.Get()) list->Listener(code, data);
        });
}

void VipScrollView::Listener(int code, const VellJson::Value& data) {
    if (Failed(code, data)) return;
    Network::ServerManager& server = Network::ServerManager::Instance();
    const std::string& me = Network::SecondManager::Instance()->userId();
    topRunList.clear();
    // Places follow the order in which items() walks the answer, with no sorting here. A skipped
    // record uses up no place: valid, invalid, valid gives 1 and 2.
    int rank = 0;
    for (const auto& [userId, record] : data.items()) {
        int score = 0;
        if (userId.empty() || !record.is_object() ||
            !ReadScore(record.value("score", VellJson::Value()), score))
            continue;
        // The list asks for its rows only; a longer answer would lay a cell for every row.
        if (rank == kMaxRows) {
            engine::Debug::LogWarning("the subscribers' list answered more than " + std::to_string(kMaxRows) +
                                      " rows: the rest is not shown");
            break;
        }
        // A known user's entry is updated in place, so whoever else holds it sees the new score
        // and place.
        std::shared_ptr<TopRun> entry = server.GetVipTopRun(userId);
        if (!entry) {
            entry = std::make_shared<TopRun>(userId);
            server.AddVipTopRun(entry);
        }
        entry->highestScore = score;
        entry->rank = ++rank;
        std::shared_ptr<TopRunInfo> info = server.GetTopRunInfo(userId);
        ReadInfo(record, *info);
        if (code == 1) MendOwnRecord(userId, record);
        // This has to follow ReadInfo, so that the profile's own subscription state replaces what
        // the server sent for the player's row.
        if (!me.empty() && userId == me)
            info->isVip = GameDataInfo::Instance().hasSubscribed() ? "yes" : "no";
        topRunList.push_back(entry);
    }
    // No follow-up replies are awaited; the next Update finishes the fetch, even when every record
    // was skipped.
    remainCount = 0;
}

void VipScrollView::FillTable() {
    LayCells(rankcellPrefab, table, separator, _cacheCells);
}
