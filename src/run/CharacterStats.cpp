/*
 * Listens to the runner's events and adds one to the matching counters in the run statistics.
 * Start makes the connection; after that control enters only through the event handlers. Stumbles
 * go to the task manager instead, chosen by the name of the object hit.
 */
#include "run/CharacterStats.h"

#include "engine/core/GameObject.h"
#include "meta/TasksManager.h"
#include "run/GameStats.h"

void CharacterStats::Start() {
    // Taken before the subscriptions below, because the handlers use it without a null check.
    stats = &GameStats::Instance();
    character = GetComponent<Character>();
    if (character == nullptr) return;
    // The runner lives as long as this component, so the handlers stay for good.
    character->OnJump.Add(this, &CharacterStats::OnJump);
    character->OnRoll.Add(this, &CharacterStats::OnRoll);
    character->OnPassedObstacle.Add(this, &CharacterStats::OnPassedObstacle);
    character->OnJumpOverTrain.Add(this, &CharacterStats::OnJumpOverTrain);
    character->OnStumble.Add(this, &CharacterStats::OnStumble);
}

void CharacterStats::OnJump() {
    stats->SetJumps(stats->jumps() + 1);
}

void CharacterStats::OnJumpOverTrain() {
    stats->SetJumpsOverTrains(stats->jumpsOverTrains() + 1);
}

void CharacterStats::OnPassedObstacle(Character::ObstacleType type) {
    switch (type) {
        case Character::ObstacleType::JumpHighBarrier:
        case Character::ObstacleType::JumpBarrier:
            stats->SetJumpBarrier(stats->jumpBarrier() + 1);
            break;
        case Character::ObstacleType::JumpTrain:
            stats->SetJumpsOverTrains(stats->jumpsOverTrains() + 1);
            break;
        case Character::ObstacleType::RollBarrier:
            stats->SetDodgeBarrier(stats->dodgeBarrier() + 1);
            break;
        case Character::ObstacleType::None:
            break;
    }
}

// The total counts every roll, while the lane counters cover track indexes 0 to 2 only. A roll at
// index 2 raises the total and the right-track count; one at any other index raises just the
// total.
void CharacterStats::OnRoll() {
    stats->SetRolls(stats->rolls() + 1);
    switch (character->trackIndex) {
        case 0:
            stats->SetRollsLeftTrack(stats->rollsLeftTrack() + 1);
            break;
        case 1:
            stats->SetRollsCenterTrack(stats->rollsCenterTrack() + 1);
            break;
        case 2:
            stats->SetRollsRightTrack(stats->rollsRightTrack() + 1);
            break;
        default:
            break;
    }
}

// Names are compared whole and case-sensitively. A bush and a powerbox advance the same task, as
// do the three blockers; any other name returns early without task progress.
void CharacterStats::OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                               BasePlayer::StumbleVerticalHit, const std::string& colliderName) {
    TaskTarget target;
    if (colliderName == "lightSignal")
        target = TaskTarget::BumpLightSignal;
    else if (colliderName == "bush" || colliderName == "powerbox")
        target = TaskTarget::BumpBush;
    else if (colliderName == "blocker_jump" || colliderName == "blocker_roll" ||
             colliderName == "blocker_standard")
        target = TaskTarget::BumpBarrier;
    else
        return;
    TasksManager::Instance().PlayerDidThis(target, 1, -1);
}
