/*
 * Keeps an all-time score with the same confirmed and last-sent pair as Score, but without a week
 * check: the stored value is loaded whatever its age, and the server's value replaces it when a
 * usable reply arrives.
 */
#include "online/ScoreFixed.h"

#include <cstdint>

#include "core/store/PlayerPrefsDict.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/ServerManager.h"

namespace Network {

// The store key has the same form as Score's, so one user id and tag used in both classes would
// share a single stored entry.
ScoreFixed::ScoreFixed(std::string userId, std::string rankKey)
    : _key(std::move(userId)),
      _rankKey(std::move(rankKey)),
      _playerPrefsKey_score("Network_Score_" + _key + _rankKey) {}

void ScoreFixed::Init() {
    _score = PlayerPrefsDict::GetInt(_playerPrefsKey_score);
    // Set before the request, so an upload made before the reply is measured against the stored
    // score.
    _scoreTmp = _score;
    GetScore();
}

void ScoreFixed::SetScore(int value) {
    if (value == _score) return;
    _score = value;
    PlayerPrefsDict::SetInt(_playerPrefsKey_score, _score);
    ServerManager::Instance().OnScoreChange();
}

void ScoreFixed::GetScore() {
    if (!ServerManager::IsTimeKnown() || !ServerManager::IsLoggedIn()) return;
    std::weak_ptr<ScoreFixed> self = weak_from_this();
    ScoreRankRequest::Instance().GetUserScore_Server(
        _rankKey, RankType::allrak, ServerManager::WeekString(),
        [self](int code, const VellJson::Value& payload) {
            auto held = self.lock();
            if (!held || (code != 1 && code != 2) || !payload.is_number_integer()) return;
            const int64_t value = payload.get<int64_t>();
            if (value < INT32_MIN || value > INT32_MAX) return;
            held->SetScore(static_cast<int>(value));
            held->_scoreTmp = held->_score;
        });
}

void ScoreFixed::UploadScore(int score) {
    if (!ServerManager::IsTimeKnown() || !ServerManager::IsLoggedIn()) return;
    // With _score 10 and _scoreTmp 30 another 30 is sent, because the first was not confirmed;
    // with both at 30 it is dropped.
    if (_scoreTmp >= score && _score >= _scoreTmp) return;
    _scoreTmp = score;
    std::weak_ptr<ScoreFixed> self = weak_from_this();
    ScoreRankRequest::Instance().UploadScoreFixedLength_Server(
        _rankKey, RankType::allrak, ServerManager::WeekString(), score,
        [self](int code, const VellJson::Value&) {
            if (auto held = self.lock(); held && code == 1) held->SetScore(held->_scoreTmp);
        });
}

}  // namespace Network
