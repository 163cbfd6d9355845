#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"

class TopRun;
class TopRunInfo;

namespace Network {

enum class PlatFormType;
class ServerData;
class PlayerName;
class CountryCode;
class PictureUrl;
class Score;
class RankID;

/// The rest of the game's entry to the player values kept in step with the ranking server (name,
/// country, subscription, picture, this week's score and rank, the medals record), with their change
/// events, and the shared leaderboard entries the screens fill. Nothing goes out before login and a
/// known server time.
class ServerManager {
public:
    /// One ServerData per user who logged in during this process.
    std::map<std::string, std::unique_ptr<ServerData>> serverDatas;
    /// The current user's, null before the first login.
    ServerData* currentServerData = nullptr;
    /// What is known of leaderboard users, by user id.
    std::map<std::string, std::shared_ptr<TopRunInfo>> allTopRunDatas;
    /// The entries of the three leaderboards, by user id.
    std::map<std::string, std::shared_ptr<TopRun>> globalDatas;
    std::map<std::string, std::shared_ptr<TopRun>> friendDatas;
    std::map<std::string, std::shared_ptr<TopRun>> vipDatas;
    /// The change events.
    engine::Event<> onPlayerNameChange;
    engine::Event<> onScoreChange;
    engine::Event<> onRankIDChange;
    engine::Event<> onCountryCodeChange;
    engine::Event<> onPictureURLChange;

    ServerManager();
    ~ServerManager();
    ServerManager(const ServerManager&) = delete;
    ServerManager& operator=(const ServerManager&) = delete;

    /// The single instance, made on first use.
    static ServerManager& Instance();

    /// Whether the login has a user id.
    static bool IsLoggedIn();
    /// Whether the server time is known.
    static bool IsTimeKnown();
    /// The login's user id ("" before login).
    static std::string CurrentUserId();
    /// The current week string ("" while the server time is unknown).
    static std::string WeekString();

    /// Makes the user current, creating their values one a frame the first time; waits for the
    /// server clock when it is not known yet.
    void RequestUserInformation(PlatFormType platForm, const std::string& userId);

    /// The current user's values (null without a current user or before each is made).
    class PlayerName* PlayerName() const;
    class CountryCode* CountryCode() const;
    class PictureUrl* PictureUrl() const;
    class Score* Score_Week() const;
    class RankID* RankID_Week() const;

    /// Whether the player may rename themselves (a guest with a login; Facebook players may not).
    bool CanUploadPlayerName() const;
    void UploadPlayerName(const std::string& name);
    void UploadScore(int score);
    void UploadSubscription(const std::string& value);
    void SynchronisePlayerName(const std::string& name);
    void SynchroniseCountryCode(const std::string& code);
    void SynchronisePictrueUrl(const std::string& url);
    void SynchroniseScore(int score);
    void SynchroniseRankID(int rank);
    void UploadPlayerNameWhenOutofExpire();
    void UploadCountryCodeWhenOutofExpire();
    void UploadPictrueUrlWhenOutofExpire();
    /// Rebuilds and uploads the current user's medals record.
    void UpdateMedals();

    /// Adds a listener of a change under `owner` (first removing what `owner` had added).
    void RegisterOnPlayerNameChange(const void* owner, std::function<void()> callback);
    void UnregisterOnPlayerNameChange(const void* owner);
    void RegisterOnScoreChange(const void* owner, std::function<void()> callback);
    void UnregisterOnScoreChange(const void* owner);
    void RegisterOnRankIDChange(const void* owner, std::function<void()> callback);
    void UnregisterOnRankIDChange(const void* owner);
    void RegisterOnCountryCodeChange(const void* owner, std::function<void()> callback);
    void UnregisterOnCountryCodeChange(const void* owner);
    void RegisterOnPictrueUrlChange(const void* owner, std::function<void()> callback);
    void UnregisterOnPictrueUrlChange(const void* owner);
    /// Raise the events.
    void OnPlayerNameChange() { onPlayerNameChange.Invoke(); }
    void OnScoreChange() { onScoreChange.Invoke(); }
    void OnRankIDChange() { onRankIDChange.Invoke(); }
    void OnCountryCodeChange() { onCountryCodeChange.Invoke(); }
    void OnPictureURLChange() { onPictureURLChange.Invoke(); }

    /// What is known of a user, made and kept on first use (an empty id gets a fresh, unkept record).
    std::shared_ptr<TopRunInfo> GetTopRunInfo(const std::string& userId);
    std::shared_ptr<TopRunInfo> GetTopRunInfo(const TopRun& topRun);
    /// A leaderboard's entry of a user, or null; an add keeps the first entry of a user.
    std::shared_ptr<TopRun> GetGlobalTopRun(const std::string& userId) const;
    void AddGlobalTopRun(std::shared_ptr<TopRun> topRun);
    std::shared_ptr<TopRun> GetFriendTopRun(const std::string& userId) const;
    void AddFriendTopRun(std::shared_ptr<TopRun> topRun);
    std::shared_ptr<TopRun> GetVipTopRun(const std::string& userId) const;
    void AddVipTopRun(std::shared_ptr<TopRun> topRun);
};

}  // namespace Network
