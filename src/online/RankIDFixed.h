#pragma once

namespace Network {

/// A rank that is not stored; it raises the rank event of ServerManager on a change. Nothing in the
/// game makes one.
class RankIDFixed {
public:
    /// The rank, -1 while unknown.
    int _rankId = -1;

    int rankID() const { return _rankId; }
    /// Sets a differing rank and raises the rank event.
    void SetRankID(int rank);
};

}  // namespace Network
