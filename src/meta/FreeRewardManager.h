#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "meta/FreeRewardPopupData.h"

/// The reward road: a caller hands it one to three rewards, and it opens the reward popup, whose Get
/// button grants them ("GetFreeRewardPopup").
class FreeRewardManager : public engine::Behaviour {
public:
    /// The single road; the first use makes a scene object "FreeRewardManager" kept across scene loads.
    static FreeRewardManager& Instance();

    /// Registers the first road created.
    void Awake() override;
    /// Replaces the request and, when the screen controller exists, opens "GetFreeRewardPopup".
    void SetFreeRewardType(std::vector<Reward> rewards, const std::string& statistics, bool awarded,
                           std::function<void()> getCallback);
    /// The same with one reward.
    void SetFreeRewardType(const Reward& reward, const std::string& statistics,
                           std::function<void()> getCallback, bool awarded);
    /// The same with a new reward of that kind and amount.
    void SetFreeRewardType(RewardType type, int amount, const std::string& statistics,
                           std::function<void()> getCallback, bool awarded);
    /// The last request, or null before the first.
    const FreeRewardPopupData* GetRewardPopupData() const;

private:
    std::optional<FreeRewardPopupData> _popupData;
};
