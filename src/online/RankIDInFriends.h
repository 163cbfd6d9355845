#pragma once

#include <functional>

namespace Network {

/// A rank among the friends that calls its own callback on a change. Nothing in the game makes one.
class RankIDInFriends {
public:
    /// The rank, -1 while unknown.
    int _rankId = -1;
    /// Called after a change.
    std::function<void()> onValueChange;

    int rankID() const { return _rankId; }
    /// Sets a differing rank and calls onValueChange.
    void SetRankID(int rank) {
        if (rank == _rankId) return;
        _rankId = rank;
        if (onValueChange) onValueChange();
    }
};

}  // namespace Network
