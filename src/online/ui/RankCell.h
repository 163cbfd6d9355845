#pragma once

#include "engine/core/Behaviour.h"

class TopRun;

/// The base of the leaderboard's title cells.
class RankCell : public engine::Behaviour {
public:
    /// Shows an entry; the base shows nothing.
    virtual void RefreshUI(const TopRun& entry);
};
