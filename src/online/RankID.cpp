/*
 * Asks for a user's weekly rank and feeds the reply through SetRankID, which ignores an equal rank
 * and otherwise stores it before raising the event.
 */
#include "online/RankID.h"

#include "core/store/PlayerPrefsDict.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/ServerManager.h"

namespace Network {

RankID::RankID(std::string userId, std::string rankKey)
    : _key(std::move(userId)),
      _rankKey(std::move(rankKey)),
      _playerPrefsKey_rankID("Network_RankID_" + _key + _rankKey) {}

void RankID::SetRankID(int rank) {
    if (rank == _rankId) return;
    _rankId = rank;
    PlayerPrefsDict::SetInt(_playerPrefsKey_rankID, _rankId);
    ServerManager::Instance().OnRankIDChange();
}

void RankID::Synchronise(int rank) {
    if (ServerManager::IsLoggedIn()) SetRankID(rank);
}

void RankID::GetRankID() {
    if (!ServerManager::IsTimeKnown() || !ServerManager::IsLoggedIn()) return;
    _date = ServerManager::WeekString();
    // The reply may outlive this object, so the callback holds it weakly. The object must be owned
    // by a shared_ptr, or the lock fails and the reply is dropped.
    std::weak_ptr<RankID> self = weak_from_this();
    ScoreRankRequest::Instance().GetUserRankIdx_Server(
        _rankKey, RankType::week, _date, [self](int code, const VellJson::Value& payload) {
            auto held = self.lock();
            // A rank that is not an integer is not a rank.
            if (!held || (code != 1 && code != 2) || !payload.is_number_integer()) return;
            const int64_t rank = payload.get<int64_t>();
            // Checked in 64 bits before narrowing: 3000000000 is ignored instead of becoming some
            // other int.
            if (rank >= INT32_MIN && rank <= INT32_MAX) held->SetRankID(static_cast<int>(rank));
        });
}

}  // namespace Network
