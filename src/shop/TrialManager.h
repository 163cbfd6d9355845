#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "shop/TrialInfo.h"

/// The calendar of character and helmet trial offers and the offer standing now. So far it holds the
/// offers; the calendar rules and the trial runs come with the trial screens.
class TrialManager : public engine::Behaviour {
public:
    /// The number of trial slots.
    static constexpr int NUMBER_OF_TRIALS = 3;

    /// The offers of the calendar; the first three are used.
    std::vector<TrialInfo> infos;
    /// The offer standing now, or none.
    std::optional<TrialInfo> currentTrialInfo;
    /// A trial run has just ended.
    bool preUseTryRole = false;
    /// No offer is left.
    bool nothingElse = false;

    /// The manager in the loaded scenes, or null when there is none.
    static TrialManager* Instance();
    /// Registers the first manager created.
    void Awake() override;
    /// An offer stands and no trial run has just ended.
    bool CheckOnMainScreen() const { return currentTrialInfo.has_value() && !preUseTryRole; }
};
