/*
 * Updates the rank before raising the event, so listeners read the new value.
 */
#include "online/RankIDFixed.h"

#include "online/ServerManager.h"

namespace Network {

void RankIDFixed::SetRankID(int rank) {
    if (rank == _rankId) return;
    _rankId = rank;
    ServerManager::Instance().OnRankIDChange();
}

}  // namespace Network
