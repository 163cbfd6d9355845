/*
 * Builds the week's global list from a server answer or, when the wait runs out, from the kept
 * copy, and hands the rows to a recycling scroll list. Both sources end in Listener, which
 * rebuilds the rows and the ids of HighestScoreSystem together; code 2 then also sends the rows
 * through MergeMine. The TopRun entries are shared with ServerManager and updated in place. Rows
 * are expected highest score first, since positions become ranks and MergeMine searches on that
 * order.
 */
#include "online/ui/GlobalScrollView.h"

#include <algorithm>
#include <any>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LoopScrollRect.h"
#include "online/Cache.h"
#include "online/CountryCode.h"
#include "online/PlayerName.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/Score.h"
#include "online/ScoreRankRequest.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<GlobalScrollView>("GlobalScrollView")
        .Field("loopScrollRect", &GlobalScrollView::loopScrollRect);
    return true;
}();

}  // namespace

void GlobalScrollView::Show() {
    if (isShow) return;
    isShow = true;
    // Routines still running from an earlier showing end here, even when the rows are fresh and no
    // new fetch follows.
    StopAllRoutines();
    if (Fresh()) return;
    BeginFetch();
    engine::Ref<GlobalScrollView> self(this);
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        "allrank", Network::RankType::week, Network::ServeTimeUpdate::Instance()->Date(), kMaxRows,
        Network::RankOrder::Desc, [self](int code, const VellJson::Value& data) {
            if (GlobalScrollView* list = self.Get()) list->Listener(code, data);
        });
}

void GlobalScrollView::OnWaitOver() {
    // Winding the clock back up makes the wait run out again, which repeats the read for as long
    // as no answer ends the fetch.
    time = kWaitSeconds;
    engine::Ref<GlobalScrollView> self(this);
    Network::Cache::Instance()->ReadAllRank(
        Network::ServeTimeUpdate::Instance()->Date(), [self](const std::string& text) {
            GlobalScrollView* list = self.Get();
            if (list == nullptr) return;
            const VellJson::Value json = VellJson::Deserialize(text);
            // Text that yields no object, lacks "status" or "data", or has a status that is zero
            // or no integer is dropped without touching the rows; the next wait tries again.
            if (!json.is_object()) return;
            auto status = json.find("status");
            auto data = json.find("data");
            if (status == json.end() || data == json.end()) return;
            if (!status->is_number_integer() || status->get<int64_t>() == 0) return;
            list->Listener(2, *data);
        });
}

void GlobalScrollView::Listener(int code, const VellJson::Value& data) {
    if (Failed(code, data)) return;
    Network::ServerManager& server = Network::ServerManager::Instance();
    HighestScoreSystem* targets = HighestScoreSystem::Instance();
    // Cleared after the Failed check, so a refused answer leaves the former rows and targets in
    // place.
    topRunList.clear();
    targets->Clear();
    std::vector<std::shared_ptr<TopRun>> read;
    int position = 0;
    for (const auto& [userId, record] : data.items()) {
        int score = 0;
        if (userId.empty() || !record.is_object() ||
            !ReadScore(record.value("score", VellJson::Value()), score)) {
            engine::Debug::LogWarning("a global list entry without a whole 32-bit score is skipped");
            continue;
        }
        // The list asks for its top rows only; the rest of a longer answer is neither shown nor a target.
        if (position == kMaxRows) {
            engine::Debug::LogWarning("the global list answered more than " + std::to_string(kMaxRows) +
                                      " rows: the rest is not shown");
            break;
        }
        std::shared_ptr<TopRun> entry = server.GetGlobalTopRun(userId);
        if (!entry) {
            entry = std::make_shared<TopRun>(userId);
            server.AddGlobalTopRun(entry);
        }
        ReadInfo(record, *server.GetTopRunInfo(userId));
        // Code 2 skips this step, because MergeMine then writes the player's row from local
        // values.
        if (code == 1) MendOwnRecord(userId, record);  // the server's copy, not the kept one
        entry->highestScore = score;
        entry->rank = ++position;
        targets->Add(userId);
        read.push_back(std::move(entry));
    }
    // The rows are in place before MergeMine, which rearranges topRunList itself. It does not
    // touch the targets, so these keep the ids and order of the answer.
    topRunList = std::move(read);
    if (code == 2) MergeMine();
    remainCount = 0;
}

// A kept list is older than the player's own week score: the player's row goes where that score
// places it.
void GlobalScrollView::MergeMine() {
    Network::ServerManager& server = Network::ServerManager::Instance();
    const std::string& me = Network::SecondManager::Instance()->userId();
    const Network::Score* week = server.Score_Week();
    bool mineWasKept = false;
    std::vector<std::shared_ptr<TopRun>> others;
    others.reserve(topRunList.size() + 1);
    // The player's old row is taken out first, so that the insertion below cannot list the player
    // twice. Without a week score it is not put back.
    for (std::shared_ptr<TopRun>& entry : topRunList) {
        if (!me.empty() && entry->userId == me) {
            mineWasKept = true;
            continue;
        }
        others.push_back(std::move(entry));
    }
    topRunList = std::move(others);
    if (week != nullptr && !me.empty()) {
        const int s = week->score();
        // The comparison is strict, so the player goes behind equal scores. With rows 900, 700,
        // 500 and a week score of 700, the first lower row is 500, p is 2 and the rank is 3.
        auto below = std::find_if(topRunList.begin(), topRunList.end(),
                                  [s](const std::shared_ptr<TopRun>& e) { return e->highestScore < s; });
        // Kept before with nobody below: the row stays, last.
        if (below != topRunList.end() || mineWasKept) {
            const int p = static_cast<int>(below - topRunList.begin());
            std::shared_ptr<TopRun> mine = server.GetGlobalTopRun(me);
            if (!mine) {
                mine = std::make_shared<TopRun>(me);
                server.AddGlobalTopRun(mine);
                mine->rank = p + 1;
                server.SynchroniseRankID(p + 1);
            }
            mine->highestScore = s;
            topRunList.insert(topRunList.begin() + p, mine);
            std::shared_ptr<TopRunInfo> info = server.GetTopRunInfo(me);
            Network::PlayerName* name = server.PlayerName();
            info->playerName = name != nullptr ? name->Value() : std::string(Network::PlayerName::kDefault);
            if (Network::CountryCode* country = server.CountryCode()) info->countryCode = country->Value();
            info->isVip = GameDataInfo::Instance().hasSubscribed() ? "yes" : "no";
        }
    }
    // A full list of 100 rows plus an inserted one makes 101, and the last is cut. That is not the
    // player's row: a player who was not in the kept list is inserted above at least one lower
    // row.
    if (topRunList.size() > static_cast<size_t>(kMaxRows)) topRunList.resize(kMaxRows);
    // The insertion shifted the rows below it, so ranks are counted afresh from 1; this also
    // replaces the rank an existing entry of the player still had.
    for (size_t i = 0; i < topRunList.size(); ++i)
        topRunList[i]->rank = static_cast<int>(i) + 1;
}

void GlobalScrollView::FillTable() {
    if (topRunList.empty() || loopScrollRect == nullptr) return;
    const int n = std::min(static_cast<int>(topRunList.size()), kMaxRows);
    // Count and rows are both replaced before RefillCells, so that it does not draw from a mix of
    // old and new.
    loopScrollRect->totalCount = n;
    loopScrollRect->objectsToFill.clear();
    for (int i = 0; i < n; ++i)
        loopScrollRect->objectsToFill.emplace_back(topRunList[static_cast<size_t>(i)]);
    loopScrollRect->RefillCells();
}
