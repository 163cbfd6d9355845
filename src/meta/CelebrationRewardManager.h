#pragma once

#include <memory>

class CelebrationReward;

/// The queue rules of the unlock celebrations, kept in the profile's pending list. So far it queues;
/// the payout and the celebration popup come with the celebration screens.
class CelebrationRewardManager {
public:
    /// The new best score of the last run, shown by the new-best popup; null when there is none.
    static inline std::shared_ptr<CelebrationReward> highestScoreReward;
    /// Whether the celebration popup may show several queued celebrations in a row.
    static inline bool canShowMultipleQueuedCelebrations = false;

    /// Queues a celebration; a reward without an origin or a type is refused with a warning. The profile
    /// is saved afterwards when it changed.
    static void AddRewardToUnlock(const std::shared_ptr<CelebrationReward>& reward, bool shouldSaveToDisk);
    /// The queueing step: gives the reward a fresh identity unless it is already pending under its own,
    /// then hands it to the profile's pending list.
    static void AddToUnlock(const std::shared_ptr<CelebrationReward>& reward, bool shouldSaveToDisk);
};
