#pragma once

#include <string>

#include "character/BasePlayer.h"
#include "character/Character.h"
#include "engine/core/Behaviour.h"

class GameStats;

/// Turns the runner's movement events into run statistics and bump task progress.
class CharacterStats : public engine::Behaviour {
public:
    /// The runner on the same object.
    Character* character = nullptr;
    /// The run statistics.
    GameStats* stats = nullptr;

    /// Takes the statistics and the runner and subscribes to its events.
    void Start() override;

    void OnJump();
    void OnRoll();
    void OnPassedObstacle(Character::ObstacleType type);
    void OnJumpOverTrain();
    void OnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit horizontalHit,
                   BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);
};
