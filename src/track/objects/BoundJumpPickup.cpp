/*
 * A bounce pad hands its jump measurements and a start point to the game when it is collected. Its
 * idle animation and particles run between activation and deactivation.
 */
#include "track/objects/BoundJumpPickup.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "run/Game.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<BoundJumpPickup>("BoundJumpPickup")
        .Field("jumpHeight", &BoundJumpPickup::jumpHeight)
        .Field("jumpDistance", &BoundJumpPickup::jumpDistance)
        .Field("anim", &BoundJumpPickup::anim)
        .Field("particle", &BoundJumpPickup::particle)
        .Field("totalDistance", &BoundJumpPickup::totalDistance)
        .Field("offset", &BoundJumpPickup::offset);
    return true;
}();

}  // namespace

void BoundJumpPickup::Awake() {
    IPickup::Awake();
    // This runs the override below, so the animation and particles are stopped as well as the base
    // state.
    OnDeactivate();
}

void BoundJumpPickup::OnActivate() {
    IPickup::OnActivate();
    if (anim != nullptr) {
        // The animation is enabled before it plays, and OnDeactivate undoes this in reverse order.
        anim->SetEnabled(true);
        anim->Play();
    }
    if (particle != nullptr) particle->Play();
}

void BoundJumpPickup::OnDeactivate() {
    IPickup::OnDeactivate();
    if (anim != nullptr) {
        anim->Stop();
        anim->SetEnabled(false);
    }
    if (particle != nullptr) particle->Stop();
}

void BoundJumpPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    Game* game = Game::Instance();
    // Leaving here skips the base call too, so a pad touched in flight is not handled as
    // collected.
    if (game == nullptr || game->IsInFlypackMode()) return;
    // With the default offset, a pad at height 0 starts the arc at height 10.
    game->PickupBound(jumpHeight, jumpDistance, totalDistance, transform()->position() + offset);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
