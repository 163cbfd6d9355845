#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace Network {

class PlayerName;
class FacebookID;
class CountryCode;
class Subscription;
class Score;
class RankID;
class PictureUrl;
class Medals;

/// One logged-in user's synchronised values, made one a frame when the user first logs in and kept
/// for the rest of the process.
class ServerData {
public:
    explicit ServerData(std::string userId);
    ~ServerData();
    ServerData(const ServerData&) = delete;
    ServerData& operator=(const ServerData&) = delete;

    std::string userId;
    std::shared_ptr<PlayerName> playerName;
    /// Facebook logins only.
    std::shared_ptr<FacebookID> facebookID;
    std::shared_ptr<CountryCode> countryCode;
    std::shared_ptr<Subscription> subscription;
    std::shared_ptr<Score> score_week;
    std::shared_ptr<RankID> rankID_week;
    std::shared_ptr<PictureUrl> pictureUrl;
    std::shared_ptr<Medals> medals;

    /// Makes a guest's values, one a frame.
    engine::Routine RequestGuest();
    /// Makes a Facebook player's values, one a frame, from the account's own record.
    engine::Routine RequestFacebook();

    /// Fills the medals record from the values and uploads it (once the record exists).
    void UpdateMedals();
    /// Uploads a new name.
    void UploadPlayerName(const std::string& name);
    /// Offers a run's score to the weekly score.
    void UploadScore(int score);
    /// Uploads the subscription text.
    void UploadSubscription(const std::string& value);
    /// Take values a leaderboard showed.
    void SynchronisePlayerName(const std::string& name);
    void SynchroniseCountryCode(const std::string& code);
    void SynchronisePictrueUrl(const std::string& url);
    void SynchroniseScore(int score);
    void SynchroniseRankID(int rank);
    /// Run the values' no-data rules.
    void UploadPlayerNameWhenOutofExpire();
    void UploadCountryCodeWhenOutofExpire();
    void UploadPictrueUrlWhenOutofExpire();
};

}  // namespace Network
