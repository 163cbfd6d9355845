/*
 * Keeps one user's weekly score in step between memory, the settings store and the server. Two
 * numbers carry the state: _score is the value taken as confirmed, _scoreTmp the one last sent.
 * Init loads both, UploadScore sends a new value, and a successful reply copies _scoreTmp into
 * _score through SetScore, which stores it and raises the score event. Replies hold a weak
 * pointer, so they take effect only on a Score owned by a shared_ptr.
 */
#include "online/Score.h"

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "online/RankID.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/ServerData.h"
#include "online/ServerManager.h"
#include "online/ui/HighestScoreSystem.h"

namespace Network {

namespace {

// The integer score of a reply's payload, if it is one that fits.
bool ReadScore(const VellJson::Value& payload, int& out) {
    // The range is tested on the 64-bit value before the cast, so 3000000000 is refused and `out`
    // keeps its old value.
    if (!payload.is_number_integer()) return false;
    const int64_t value = payload.get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

Score::Score(std::string userId, std::string rankKey)
    : _key(std::move(userId)),
      _rankKey(std::move(rankKey)),
      _playerPrefsKey_rankTag("Network_Score_" + _rankKey),
      _playerPrefsKey_score("Network_Score_" + _key + _rankKey) {}

void Score::StartWeek(const std::string& week) {
    // Written directly and not through SetScore, so starting a week raises no score event by
    // itself.
    _score = 0;
    PlayerPrefsDict::SetString(_playerPrefsKey_rankTag, week);
    PlayerPrefsDict::SetInt(_playerPrefsKey_score, 0);
}

void Score::Init() {
    const std::string week = ServerManager::WeekString();
    _date = week;
    if (PlayerPrefsDict::HasKey(_playerPrefsKey_rankTag)) {
        if (PlayerPrefsDict::GetString(_playerPrefsKey_rankTag) == week)
            _score = PlayerPrefsDict::GetInt(_playerPrefsKey_score);
        else
            StartWeek(week);
    } else {
        // The 0 must be in place before the request, whose reply may replace it.
        StartWeek(week);
        GetScore();
    }
    _scoreTmp = _score;
}

void Score::Changed() {
    // Stored before the event is raised, so a listener that reads the store finds the new score.
    PlayerPrefsDict::SetInt(_playerPrefsKey_score, _score);
    ServerManager::Instance().OnScoreChange();
}

void Score::SetScore(int value) {
    if (value == _score) return;
    _score = value;
    Changed();
}

void Score::Synchronise(int score) {
    if (ServerManager::IsLoggedIn()) SetScore(score);
}

void Score::GetScore() {
    if (!ServerManager::IsTimeKnown() || !ServerManager::IsLoggedIn()) return;
    _date = ServerManager::WeekString();
    std::weak_ptr<Score> self = weak_from_this();
    ScoreRankRequest::Instance().GetUserScore_Server(
        _rankKey, RankType::week, _date, [self](int code, const VellJson::Value& payload) {
            auto held = self.lock();
            int value = 0;
            if (!held || (code != 1 && code != 2) || !ReadScore(payload, value)) return;
            held->SetScore(value);
            // The server's value wins even when it is lower, and later offers are measured against
            // it.
            held->_scoreTmp = held->_score;
        });
}

void Score::UploadScore(int score) {
    if (!ServerManager::IsTimeKnown() || !ServerManager::IsLoggedIn()) return;
    const std::string week = ServerManager::WeekString();
    // Last week's numbers must go before the comparison below: with 500 left over, this week's
    // first 120 would be dropped.
    if (week != _date) {
        SetScore(0);
        _scoreTmp = 0;
        _date = week;
        // The stored week moves on with the score, or the next start would take this week's score for
        // last week's and zero it.
        PlayerPrefsDict::SetString(_playerPrefsKey_rankTag, week);
    }
    // The second test lets an unconfirmed score go out again: with _score 50 and _scoreTmp 80,
    // another 80 is sent, while with both at 80 it is dropped.
    if (_scoreTmp >= score && _score >= _scoreTmp) return;
    _scoreTmp = score;
    std::weak_ptr<Score> self = weak_from_this();
    const std::string rankKey = _rankKey;
    ScoreRankRequest::Instance().UploadScoreExpire_Server(
        _rankKey, RankType::week, week, score, [self, rankKey](int code, const VellJson::Value&) {
            auto held = self.lock();
            if (!held || code != 1) return;
            held->SetScore(held->_scoreTmp);
            if (rankKey != "allrank") return;
            if (ServerData* data = ServerManager::Instance().currentServerData; data && data->rankID_week)
                data->rankID_week->GetRankID();
            if (GameDataInfo::Instance().transcendByLeadborad())
                if (HighestScoreSystem* targets = HighestScoreSystem::Instance()) targets->Request();
        });
}

}  // namespace Network
