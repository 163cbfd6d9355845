#pragma once

#include <string>
#include <vector>

class Reward;

/// Adds rewards to their owners: coins and keys to the balances (with their analytics), head starts,
/// score boosters and chests to the stocks, marathon tokens to the marathon.
class RewardsManager {
public:
    /// The single manager, made on first use.
    static RewardsManager& Instance();

    /// Grants each reward in order.
    void GetRewards(const std::vector<Reward>& rewards, const std::string& statistics, int multiple);
    /// Grants one reward `multiple` times over; kinds whose callers pay them themselves add nothing.
    void GetReward(const Reward& reward, const std::string& statistics, int multiple);
};
