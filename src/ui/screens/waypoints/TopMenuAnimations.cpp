/*
 * Passes menu commands on to a set of walkers: starting, stopping and loop breaking reach
 * managers, player and enemy, while Continue reaches managers alone. One instance is cached in a
 * file-level reference, filled by Awake or by a call to Instance, and cleared in OnDestroy. Empty
 * walker slots are skipped.
 */
#include "ui/screens/waypoints/TopMenuAnimations.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

engine::Ref<TopMenuAnimations> registered;

const bool registeredFields = [] {
    engine::ComponentRegistry::Register<TopMenuAnimations>("TopMenuAnimations")
        .Field("managers", &TopMenuAnimations::managers)
        .Field("player", &TopMenuAnimations::player)
        .Field("enemy", &TopMenuAnimations::enemy);
    return true;
}();

}  // namespace

TopMenuAnimations* TopMenuAnimations::Instance() {
    // The search runs only while nothing is cached, so a search that finds nothing is repeated at
    // the next call.
    if (!registered) registered = engine::Object::FindObjectOfType<TopMenuAnimations>(true);
    return registered.Get();
}

void TopMenuAnimations::Awake() {
    if (!registered) registered = this;
}

void TopMenuAnimations::OnDestroy() {
    // Only the cached instance clears the slot, so destroying a duplicate leaves the first one
    // reachable.
    if (registered.Get() == this) registered = nullptr;
}

template <class F>
void TopMenuAnimations::EachWalker(F&& f) {
    // The order is managers, player, enemy; a walker listed in managers and also set as player is
    // visited twice.
    for (PointsManager* m : managers)
        if (m != nullptr) f(*m);
    if (player != nullptr) f(*player);
    if (enemy != nullptr) f(*enemy);
}

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    SetEnabled(true);
    EachWalker([](PointsManager& m) { m.Play(); });
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
    SetEnabled(false);
    // A path that has ended already has told its listeners; it is not ended twice.
    EachWalker([](PointsManager& m) {
        if (m.currentPoint != nullptr) m.OnStop();
    });
}

void TopMenuAnimations::OnNewGameStart(bool isInEndlessGame) {
    const int group = isInEndlessGame ? -1 : -2;
    EachWalker([group](PointsManager& m) { m.BreakLoop(group); });
}

void TopMenuAnimations::Continue() {
    for (PointsManager* m : managers)
        if (m != nullptr) m->SetWait(false);
}

void TopMenuAnimations::AddPlayerOnStopEvent(const void* key, std::function<void()> action) {
    if (player == nullptr) return;
    // Removing first makes a second call with the same key replace the action. Without a player
    // the action is dropped, not kept for later.
    player->onStop.Remove(key);
    player->onStop.Add(key, std::move(action));
}

void TopMenuAnimations::RemovePlayerOnStopEvent(const void* key) {
    if (player != nullptr) player->onStop.Remove(key);
}

void TopMenuAnimations::AddEnemyOnStopEvent(const void* key, std::function<void()> action) {
    if (enemy == nullptr) return;
    enemy->onStop.Remove(key);
    enemy->onStop.Add(key, std::move(action));
}

void TopMenuAnimations::RemoveEnemyOnStopEvent(const void* key) {
    if (enemy != nullptr) enemy->onStop.Remove(key);
}
