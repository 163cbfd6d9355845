#pragma once

#include <memory>

#include "ui/framework/UIBaseScreen.h"

class CelebrationReward;
class NewHighScoreHandler;

/// The new-best popup "HighScorePopup" that follows a run with a new best score. So far it takes the
/// pending new-best celebration (so it shows once per new best) and sets up its panel; the stage with
/// the runner and the tap hint come with the celebrations.
class HighscorePopup : public UIBaseScreen {
public:
    /// The panel of the passed leaderboard entry.
    NewHighScoreHandler* highScoreHandler = nullptr;
    /// The celebration on show.
    std::shared_ptr<CelebrationReward> _currentReward;
    bool celebrationHasStarted = false;

    void Show() override;
    void Hide() override;
    /// Takes the pending new-best celebration; without one the popup closes.
    void SetupCelebrationScreen();
};
