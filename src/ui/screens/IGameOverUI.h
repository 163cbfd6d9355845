#pragma once

class GameOverScreen;

/// The exchangeable offers part of the game-over screen: its buttons and panels.
class IGameOverUI {
public:
    virtual ~IGameOverUI() = default;
    /// Connects the part to its screen.
    virtual void Init(GameOverScreen* screen) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The count-up has finished: offer the run's coins (and, after them, a trial or the lottery).
    virtual void RefreshUI(bool showTryRole, int coins) = 0;
    /// The trial video has finished.
    virtual void AfterTryCharacter() = 0;
    /// The double-coins video has finished; `coins` is the run's coins with the helmet factor.
    virtual void AfterDoubleCoins(int coins) = 0;
    /// Whether the count-up itself plays the footer animation.
    virtual bool FootAutoShow() = 0;
};
