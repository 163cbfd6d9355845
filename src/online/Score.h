#pragma once

namespace Network {

/// The weekly best score of the current user on one leaderboard.
class Score {
public:
    /// The confirmed score.
    int score() const { return _score; }

private:
    int _score = 0;
};

}  // namespace Network
