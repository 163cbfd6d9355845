#pragma once

#include <memory>
#include <string>

#include "sdk/VellJson.h"

namespace Network {

/// One user's best score of the current week on one leaderboard. A run's score is sent only when it
/// beats what is confirmed or pending; a new week starts again from 0, here and in the settings store.
class Score : public std::enable_shared_from_this<Score> {
public:
    /// The user id and the leaderboard tag ("allrank" in the game).
    Score(std::string userId, std::string rankKey);
    Score(const Score&) = delete;
    Score& operator=(const Score&) = delete;

    /// The confirmed score.
    int _score = 0;
    /// The highest value sent or confirmed.
    int _scoreTmp = 0;
    /// The user id.
    std::string _key;
    /// The leaderboard tag.
    std::string _rankKey;
    /// The week string the score belongs to.
    std::string _date;
    /// The week of the stored score (shared by the device's users).
    std::string _playerPrefsKey_rankTag;
    /// The stored score.
    std::string _playerPrefsKey_score;

    /// Takes the stored score of this week, or starts the week from 0 and asks the server.
    void Init();
    /// The confirmed score.
    int score() const { return _score; }
    /// Sets a differing score (stored, and the score event raised).
    void SetScore(int value);
    /// Asks the server for the week's score (with a known server time and a login).
    void GetScore();
    /// Offers a run's score (with a known server time and a login).
    void UploadScore(int score);
    /// Takes a differing score a leaderboard showed, while logged in.
    void Synchronise(int score);

private:
    void Changed();
    void StartWeek(const std::string& week);
};

}  // namespace Network
