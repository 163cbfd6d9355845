#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"
#include "ui/framework/UIBasicButton.h"

/// The play button of the menus: starts an endless run, opens the race search, or starts the next
/// endless run from the game-over screen. Its start operations are also called directly by popups and
/// screens.
class StartGameButton : public UIBasicButton {
public:
    /// What a press does.
    enum class GameMessage {
        _notSet = 0,
        StartNewRun_Endless = 1,
        StartNewRun_Race = 2,
        RestartFromPause = 3,
        StartNewRunFromGameOver_Endless = 4,
    };

    /// What a press of this button does.
    GameMessage messageType = GameMessage::_notSet;

    /// Starts what `messageType` says; `_notSet` and `RestartFromPause` do nothing.
    void Send() override;

    /// Starts an endless run (or shows the game-over screen where no run controller exists).
    static void StartGame_Endless();
    /// Opens the race's opponent search, or the no-network popup.
    static void StartGame_Race();
    /// Starts the next endless run from the game-over screen.
    static void StartGameFromGameOver_Endless();
};

/// Names of the button messages.
template <>
struct engine::EnumTable<StartGameButton::GameMessage> {
    static constexpr std::pair<StartGameButton::GameMessage, const char*> entries[] = {
        {StartGameButton::GameMessage::_notSet, "_notSet"},
        {StartGameButton::GameMessage::StartNewRun_Endless, "StartNewRun_Endless"},
        {StartGameButton::GameMessage::StartNewRun_Race, "StartNewRun_Race"},
        {StartGameButton::GameMessage::RestartFromPause, "RestartFromPause"},
        {StartGameButton::GameMessage::StartNewRunFromGameOver_Endless, "StartNewRunFromGameOver_Endless"}};
};
