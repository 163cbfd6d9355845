#pragma once

#include "engine/core/Routine.h"
#include "engine/lang/DateTime.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Image;
}

/// The title screen "CoverUI" before the main menu. While it shows it resets the day's counters on a
/// new day, checks for a returning player and a clock set back, moves old profiles on and offers a
/// compensation for repaired room data; a tap then leads to the story or the main menu.
class CoverUI : public UIBaseScreen {
public:
    /// A tap may lead on.
    bool canChange = false;
    /// The start checks are done.
    bool hasShowed = false;
    /// The last show began a new day.
    static inline bool newDay = false;
    /// The background; a tap on it leads on.
    engine::ui::Image* background = nullptr;

    void Init() override;
    void SetMainCamera() override;
    void Show() override;
    /// Leads on once the screen is ready: the story for a new player, else the main menu.
    void OnClick();
    /// Sends the analytics event of the day's free-coin claims and clears their count.
    void SendUMEventMessage();
    /// Offers the return reward when three days or more lie between the last play and `now`'s date.
    void CheckReturnTime(engine::DateTime now);
    /// The return check with the server's present time.
    void HandleServerTime();

private:
    engine::Routine StartChecks();
    // The last play date as it stood before this show's new-day reset moved it to today.
    engine::DateTime lastPlayDateBeforeShow_;
};
