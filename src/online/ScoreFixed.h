#pragma once

#include <memory>
#include <string>

namespace Network {

/// One user's score on a fixed-length all-time board: the weekly score's pending rule without its
/// week reset. Nothing in the game makes one.
class ScoreFixed : public std::enable_shared_from_this<ScoreFixed> {
public:
    ScoreFixed(std::string userId, std::string rankKey);

    int _score = 0;
    int _scoreTmp = 0;
    std::string _key;
    std::string _rankKey;
    /// The settings-store key of the score.
    std::string _playerPrefsKey_score;

    /// Takes the stored score and asks the server.
    void Init();
    int score() const { return _score; }
    /// Sets a differing score (stored, and the score event raised).
    void SetScore(int value);
    /// Asks the server (with a known server time and a login).
    void GetScore();
    /// Offers a score (with a known server time and a login).
    void UploadScore(int score);
};

}  // namespace Network
