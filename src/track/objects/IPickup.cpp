#include "track/objects/IPickup.h"

#include "character/Glow.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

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
    OnDeactivate();
}

void IPickup::NotifyThiefPickup(PickupParticles* pickupParticles) { IPickup::NotifyPickup(pickupParticles); }

void IPickup::SetVisible(bool visible) {
    if (meshRenderer != nullptr) meshRenderer->SetActive(visible);
    if (glow != nullptr) glow->SetVisible(visible);
}
