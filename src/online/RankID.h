#pragma once

#include <memory>
#include <string>

namespace Network {

/// One user's rank on one leaderboard this week (-1 while unknown); asked again at every start.
class RankID : public std::enable_shared_from_this<RankID> {
public:
    RankID(std::string userId, std::string rankKey);
    RankID(const RankID&) = delete;
    RankID& operator=(const RankID&) = delete;

    /// The rank, -1 while unknown.
    int _rankId = -1;
    /// The user id.
    std::string _key;
    /// The leaderboard tag.
    std::string _rankKey;
    /// The week string of the last request.
    std::string _date;
    /// The settings-store key of the rank.
    std::string _playerPrefsKey_rankID;

    /// Asks the server.
    void Init() { GetRankID(); }
    /// The rank.
    int rankID() const { return _rankId; }
    /// Sets a differing rank (stored, and the rank event raised).
    void SetRankID(int rank);
    /// Asks the server for the week's rank (with a known server time and a login).
    void GetRankID();
    /// Takes a differing rank a leaderboard showed, while logged in.
    void Synchronise(int rank);
};

}  // namespace Network
