#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/Reward.h"

/// One request to the reward popup.
class FreeRewardPopupData {
public:
    /// The rewards to show (and, unless `awarded`, to grant).
    std::vector<Reward> rewards;
    /// The caller has already paid the rewards; the popup only shows them.
    bool awarded = false;
    /// The source name used in the analytics event names.
    std::string statistics;
    /// Run when the player takes the rewards; may be empty.
    std::function<void()> getCallback;
};
