#pragma once

#include <memory>

#include "character/BasePlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "run/SingleRaceHandleData.h"

class RacePlayerRunning;

/// A ghost racer: a second runner that replays one recording beside the player. It has no input of its
/// own; each fixed step it applies every recorded input whose time has passed on the race clock, and it
/// steps its own running state once a frame. It never stops at an obstacle and never meets the player.
class RacePlayer : public BasePlayer {
public:
    /// The recording being replayed.
    std::shared_ptr<SingleRaceHandleData> data;
    /// The next node to apply.
    int nextId = 0;
    /// The race time of the current fixed step, in seconds.
    float duration = 0.0f;
    /// The running state's routine, stepped once a frame.
    engine::Routine running;
    /// The replay's speed and sprint events (the ghost's renderer listens).
    engine::Event<> OnRaceSpeedStart;
    engine::Event<> OnRaceSpeedEnd;
    engine::Event<> OnRaceSpritStart;
    engine::Event<> OnRaceSpritEnd;
    /// The ghost's running state.
    RacePlayerRunning* playerRunning = nullptr;

    /// The physics layer of the ghosts: it meets neither the player nor another ghost.
    static constexpr const char* kLayerName = "Racer";

    RacePlayer() = default;
    /// A copy (of a template) replays the same recording from its start, without a routine yet.
    RacePlayer(const RacePlayer& other);

    /// The base binding, the replay from its first node and the running routine.
    void Initialize() override;
    /// Ghosts stand on the track and climb over obstacles; every other trigger is ignored.
    void OnCharacterColliderEnter(engine::Collider* collider) override;
    /// The base restart (with the speed's intro); the ghost then moves.
    void Restart() override;
    /// The base halo, then the speed's halo.
    void HandleOnHalo(engine::Transform* collider) override;

    /// Applies one recorded input.
    void HandleCtroller(SingleRaceHandleData::Type type);

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }

    /// The speed and one step of the running routine.
    void Update() override;
    /// The recorded inputs whose time passed.
    void FixedUpdate() override;

private:
    bool isActive_ = false;
};
