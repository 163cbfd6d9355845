#pragma once

#include "engine/math/Vector3.h"
#include "track/objects/IPickup.h"

class Character;
class PickupRotate;
class GameStats;

/// A pooled coin. Its value is 1, doubled by double coins, doubled again for a subscriber, and
/// multiplied by the worn helmet's coin addition; collecting it feeds the run's coin counters.
class Coin : public IPickup {
public:
    /// The double-coins look; may be absent.
    engine::GameObject* doubleRender = nullptr;
    Character* character = nullptr;
    GameStats* gameStats = nullptr;
    engine::Vector3 initialGlowPosition;
    engine::Vector3 initialPivotPosition;
    /// The model the coin magnet pulls; its first child unless set.
    engine::Transform* pivot = nullptr;
    /// The spinner; the object's own unless set.
    PickupRotate* rotate = nullptr;

    /// Follows its pooled object instead of the base set-up.
    void Awake() override;
    void OnDestroy() override;
    /// Base activation, the magnet's pull undone, and the look of the profile's double coins.
    void OnActivate() override;
    /// Hidden, not collectable, plain look.
    void OnDeactivate() override;
    /// Counts the coin once per activation.
    void NotifyPickup(PickupParticles* pickupParticles) override;
    /// The pooled kind switched look; only a collectable coin follows it.
    void onSpawnedObjectChange(bool active);
    /// The pool's per-frame call: spins until the runner is 50 units past.
    void onUpdate();
    engine::Transform* PivotTransform() const { return pivot; }
    PickupRotate* Rotate() const { return rotate; }
    /// The coin's value now.
    static int Value();

private:
    void SetDoubleLook(bool doubled);
    engine::Ref<engine::Component> spawnObject;
};
