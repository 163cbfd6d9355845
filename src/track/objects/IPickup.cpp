/*
 * Gives pickups their shared life cycle: activation makes them visible and collectable, and
 * collection switches the collider off and deactivates them. Derived kinds do their own work first
 * and then call the base NotifyPickup.
 */
#include "track/objects/IPickup.h"

#include "character/Character.h"
#include "character/Glow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "track/objects/PickupRotate.h"

void IPickup::OnActivate() {
    if (pickupCollider != nullptr) pickupCollider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

void IPickup::OnDeactivate() {
    SetVisible(false);
    canPickup = false;
}

void IPickup::NotifyPickup(PickupParticles* pickupParticles) {
    (void)pickupParticles;
    if (pickupCollider != nullptr) pickupCollider->SetEnabled(false);
    // This call is virtual, so a derived kind's own OnDeactivate runs here.
    OnDeactivate();
}

void IPickup::NotifyThiefPickup(PickupParticles* pickupParticles) {
    // The qualified call skips any derived NotifyPickup, and with it the counters and rewards
    // added there.
    IPickup::NotifyPickup(pickupParticles);
}

void IPickup::SetVisible(bool visible) {
    if (meshRenderer != nullptr) meshRenderer->SetActive(visible);
    if (glow != nullptr) glow->SetVisible(visible);
}

void IPickup::SpinWhileNear(PickupRotate* rotate) {
    if (rotate == nullptr || !rotate->enabled()) return;
    const Character* runner = Character::Instance();
    const float runnerZ = runner != nullptr ? runner->transform()->position().z : 0.0f;
    // With the pickup at z 100 it spins while the runner is short of z 150; from 150 on the
    // spinner is disabled and the check above returns early.
    if (runnerZ < rotate->Z() + 50.0f) {
        rotate->PhasedRotate();
    } else {
        rotate->SetEnabled(false);
    }
}
