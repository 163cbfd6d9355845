#pragma once

#include "character/CharacterState.h"

class Character;
class CharacterCamera;
class Game;
class GameStats;

/// The state of a crashed runner in the endless game: the runner drops, the save-me offer is queued
/// while the run may still buy a revive, and then the game-over screen opens or a revive hands back
/// to running.
class Die : public CharacterState {
public:
    GameStats* stats = nullptr;
    Game* game = nullptr;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    /// Seconds the death view waits for a tap before it ends by itself.
    float waitTimeBeforeScreen = 3.0f;
    /// The player declined the revive.
    bool skipRevive = false;
    /// The save-me offer was queued in this death (kept by the state's routine).
    bool isShowHelpMe = false;

    /// The death state in the loaded scenes, or null.
    static Die* Instance();
    void Awake() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    bool PauseActiveModifiers() const override { return true; }
    /// A revive bought on the save-me offer.
    void Revive();
    /// Set when the player declines or a purchase fails.
    void SetSkipRevive(bool value) { skipRevive = value; }
    /// The hand-off to the game-over screen, then the top menu.
    engine::Routine DelayGameOverScreen();

private:
    void Follow(float dt);
    void TakeReferences();
};
