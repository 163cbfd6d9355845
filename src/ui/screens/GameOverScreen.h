#pragma once

#include "ui/framework/UIBaseScreen.h"

/// The endless game-over screen "EndlessGameoverUI". So far it carries the two steps of the popup chain
/// that the screen controller drives; the count-up, offers and submission come with the screen itself.
class GameOverScreen : public UIBaseScreen {
public:
    /// Whether the step before the chest and popups has run since the screen was last shown.
    bool preparedBeforeChest = false;
    /// Whether the step after the last chained popup has run since the screen was last shown.
    bool finishedAfterChest = false;

    /// Prepares the screen before the new-best and jigsaw popups show.
    virtual void SetupBeforeChest();
    /// Finishes the screen after the last chained popup.
    virtual void SetupAfterChest();
    void Show() override;
};
