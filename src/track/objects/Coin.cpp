/*
 * A coin listens both to the activation events of its track object and to the update and look
 * events of its pooled object. Activation restores its model position and picks the plain or
 * double look; collection adds its current value to the run's total and raises the counters that
 * fit the runner's state. The canPickup flag guards both collection and look changes.
 */
#include "track/objects/Coin.h"

#include "character/BoundJump.h"
#include "character/Character.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Glow.h"
#include "character/Helmet.h"
#include "character/SpringJump.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "run/GameStats.h"
#include "shop/Helmets.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"
#include "track/objects/PickupRotate.h"
#include "track/objects/SpawnObject.h"

using namespace engine;

namespace {

const bool registered = [] {
    RegisterPickup<Coin>("Coin").Field("doubleRender", &Coin::doubleRender).Field("pivot", &Coin::pivot);
    return true;
}();

// A missing instance counts as not active, here and in the two helpers below, so callers need no
// null checks.
bool BoundJumpActive() {
    const BoundJump* jump = BoundJump::Instance();
    return jump != nullptr && jump->isActive;
}

bool FlypackActive() {
    const Flypack* f = Flypack::Instance();
    return f != nullptr && f->isActive;
}

bool SpringJumpActive() {
    const SpringJump* s = SpringJump::Instance();
    return s != nullptr && s->isActive;
}

}  // namespace

void Coin::Awake() {
    character = Character::Instance();
    gameStats = &GameStats::Instance();
    if (pivot == nullptr && transform()->childCount() > 0) pivot = transform()->GetChild(0);
    // The resting positions are recorded once here, because OnActivate needs them to undo any
    // later displacement.
    if (pivot != nullptr) initialPivotPosition = pivot->localPosition();
    Subscribe();
    if (auto* pooled = GetComponent<SpawnObject>()) {
        // Removing before adding keeps each handler subscribed once even if Awake runs again on
        // the same object.
        pooled->onUpdate.Remove(this, &Coin::onUpdate);
        pooled->onSpawnedObjectChange.Remove(this, &Coin::onSpawnedObjectChange);
        pooled->onUpdate.Add(this, &Coin::onUpdate);
        pooled->onSpawnedObjectChange.Add(this, &Coin::onSpawnedObjectChange);
        spawnObject = pooled;
    }
    if (glow != nullptr) initialGlowPosition = glow->transform()->localPosition();
    if (rotate == nullptr) rotate = GetComponent<PickupRotate>();
}

void Coin::onUpdate() {
    SpinWhileNear(rotate);
}

void Coin::OnDestroy() {
    // The reference holds a plain component, hence the cast; a coin without a pooled object yields
    // null and has nothing to unsubscribe.
    if (auto* pooled = dynamic_cast<SpawnObject*>(spawnObject.Get())) {
        pooled->onUpdate.Remove(this, &Coin::onUpdate);
        pooled->onSpawnedObjectChange.Remove(this, &Coin::onSpawnedObjectChange);
    }
    IPickup::OnDestroy();
}

void Coin::SetDoubleLook(bool doubled) {
    // Exactly one look is requested at a time, each skipped when its object is absent.
    if (meshRenderer != nullptr) meshRenderer->SetActive(!doubled);
    if (doubleRender != nullptr) doubleRender->SetActive(doubled);
}

void Coin::OnActivate() {
    IPickup::OnActivate();
    if (pivot != nullptr) pivot->SetLocalPosition(initialPivotPosition);
    if (glow != nullptr) glow->transform()->SetLocalPosition(initialGlowPosition);
    SetDoubleLook(GameDataInfo::Instance().DoubleCoins());
}

void Coin::OnDeactivate() {
    // The base version is not called; hiding the coin and blocking collection are done directly
    // here.
    SetVisible(false);
    canPickup = false;
    if (doubleRender != nullptr) doubleRender->SetActive(false);
}

void Coin::onSpawnedObjectChange(bool active) {
    // Without this check, a look change could switch on the model of a coin that is already
    // hidden.
    if (canPickup) SetDoubleLook(active);
}

int Coin::Value() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    // Factors multiply: double coins, a subscription and a helmet addition of 100 give 2 * 2 *
    // (100 / 100 + 1) = 8.
    int v = profile.DoubleCoins() ? 2 : 1;
    if (profile.hasSubscribed()) v *= 2;
    const Helmet* helmet = Helmet::Instance();
    // A paused helmet adds nothing, and neither does one missing from the helmet table.
    if (Helmet::IsActive() && helmet != nullptr && !helmet->isPause()) {
        if (const Helmets::Helm* helm = Helmets::Find(helmet->GetCurrentEquippedHelmet()))
            v *= helm->additionForCoin / 100 + 1;
    }
    return v;
}

void Coin::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    GameStats& stats = gameStats != nullptr ? *gameStats : GameStats::Instance();
    // The total grows by the coin's value, while the counters below grow by one per coin, whatever
    // it is worth.
    stats.SetCoins(stats.coins() + Value());
    Character* runner = character != nullptr ? character : Character::Instance();
    if (runner != nullptr && runner->IsAboveGround()) stats.SetCoinsInAir(stats.coinsInAir() + 1);
    const bool flying = FlypackActive();
    const bool springing = SpringJumpActive();
    if (flying) stats.SetCoinsWithFlypack(stats.coinsWithFlypack() + 1);
    if (springing) stats.SetCoinsWithSpringJump(stats.coinsWithSpringJump() + 1);
    // Only coins taken without any of these power-ups count here, and only while notCoinForHelmet
    // is off.
    if (!stats.notCoinForHelmet && !flying && !springing && !BoundJumpActive() && !Helmet::IsActive() &&
        !Elephant::IsActive())
        stats.SetCoinsForHelm(stats.coinsForHelm() + 1);  // the plain setter fires no change event
    // A missing runner becomes -1 and falls to the default, so no lane is credited.
    switch (runner != nullptr ? runner->trackIndex : -1) {
        case 0:
            stats.SetCoinsCollectedOnLeftTrack(stats.coinsCollectedOnLeftTrack() + 1);
            break;
        case 1:
            stats.SetCoinsCollectedOnCenterTrack(stats.coinsCollectedOnCenterTrack() + 1);
            break;
        case 2:
            stats.SetCoinsCollectedOnRightTrack(stats.coinsCollectedOnRightTrack() + 1);
            break;
        default:
            break;
    }
    // The effect receives this coin and runs before the base handling.
    if (pickupParticles != nullptr) pickupParticles->PickedupCoin(this);
    IPickup::NotifyPickup(pickupParticles);
}
