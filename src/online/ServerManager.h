#pragma once

#include <map>
#include <memory>
#include <string>

class TopRun;
class TopRunInfo;

namespace Network {

class Score;
class StringKeyValue;

/// The player values kept on the game server for the logged-in user, and what the leaderboards
/// learnt of other users. So far what the game-over screen asks of it: while nobody is logged in the
/// user's values are absent and nothing is uploaded; login and the values' requests come with
/// SecondManager.
class ServerManager {
public:
    /// The single manager, made on first use.
    static ServerManager& Instance();

    /// The current user's name, picture address and weekly score; null without a current user.
    StringKeyValue* PlayerName() const { return nullptr; }
    StringKeyValue* PictureUrl() const { return nullptr; }
    Score* Score_Week() const { return nullptr; }
    /// Offers a run's score to the current weekly score (nothing without a current user).
    void UploadScore(int score);
    /// Rebuilds and uploads the current user's medals (nothing before the medals record exists).
    void UpdateMedals();
    /// What is known of a user, made and kept on first use; an empty id gets a fresh unkept record.
    TopRunInfo& GetTopRunInfo(const std::string& userId);
    TopRunInfo& GetTopRunInfo(const TopRun& topRun);
    /// The global leaderboard's entry of a user, or null.
    std::shared_ptr<TopRun> GetGlobalTopRun(const std::string& userId) const;
    /// Keeps a global entry unless its user is there already.
    void AddGlobalTopRun(const std::shared_ptr<TopRun>& topRun);

private:
    std::map<std::string, std::unique_ptr<TopRunInfo>> allTopRunDatas;
    std::map<std::string, std::shared_ptr<TopRun>> globalDatas;
    std::unique_ptr<TopRunInfo> unkept_;
};

}  // namespace Network
