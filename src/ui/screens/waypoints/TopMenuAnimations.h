#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

class PointsManager;

/// The figures behind the main menu: it starts their walkers in the top menu, breaks their idle loops
/// into a run-off path when a run starts, and ends their paths when the run takes over.
class TopMenuAnimations : public engine::Behaviour {
public:
    /// The walkers of the other figures.
    std::vector<PointsManager*> managers;
    /// The runner's walker; its path's end ends the endless intro.
    PointsManager* player = nullptr;
    /// An optional chaser walker.
    PointsManager* enemy = nullptr;

    /// The menu's figures in the loaded scenes, or null.
    static TopMenuAnimations* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Enables itself and starts every walker from its first node.
    void StartPlayIdleRummagesAnimation();
    /// Disables itself and ends every walker's path that still runs.
    void StopPlayIdleRummagesAnimation();
    /// Breaks every walker into group -1 for an endless run, -2 for a race.
    void OnNewGameStart(bool isInEndlessGame);
    /// Releases every walker of `managers` parked by a Wait node.
    void Continue();
    /// Subscribe to or unsubscribe from the end of the runner's or the chaser's path (one callback per key).
    void AddPlayerOnStopEvent(const void* key, std::function<void()> action);
    void RemovePlayerOnStopEvent(const void* key);
    void AddEnemyOnStopEvent(const void* key, std::function<void()> action);
    void RemoveEnemyOnStopEvent(const void* key);

private:
    template <class F>
    void EachWalker(F&& f);
};
