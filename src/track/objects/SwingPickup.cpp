/*
 * Registers the swing rope with the pickup loader and turns its collection into a swing.
 * Activation resets the rope and hands over to the base class. A later NotifyPickup passes the
 * tuning values, curves, clip and rope to Game, then makes the pickup inert through its collider
 * and canPickup.
 */
#include "track/objects/SwingPickup.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetCodecs.h"
#include "engine/scene/FieldCodec.h"
#include "run/Game.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<SwingPickup>("SwingPickup")
        .Field("SwingHeight", &SwingPickup::SwingHeight)
        .Field("SwingDistance", &SwingPickup::SwingDistance)
        .Custom("curve",
                [](SwingPickup& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    // One scene value fills slot 0; the other two array slots keep their defaults.
                    return engine::FieldCodec<engine::AnimationCurve>::Read(v, p.curve[0], ctx);
                })
        .Custom("SwingAni",
                [](SwingPickup& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return engine::FieldCodec<std::shared_ptr<engine::AnimationClip>>::Read(v, p.SwingAni[0],
                                                                                            ctx);
                })
        .Field("Speed", &SwingPickup::Speed)
        .Field("speedcurve", &SwingPickup::speedcurve)
        .Field("sling", &SwingPickup::sling);
    return true;
}();

}  // namespace

void SwingPickup::OnActivate() {
    // Clears any rotation left on the rope by earlier use before the base class brings the pickup
    // alive.
    if (sling != nullptr) sling->SetLocalRotation(engine::Quaternion::identity());
    IPickup::OnActivate();
}

void SwingPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    Game* game = Game::Instance();
    // Returning before canPickup is cleared leaves the rope collectable after this contact.
    if (game != nullptr && game->IsInFlypackMode()) return;
    // StartSwing gets pointers to this pickup's own curves, not copies. Without a curve key, a
    // clip or a Game there is no swing, yet the pickup is still used up below.
    if (curve[0].length() > 0 && SwingAni[0] != nullptr && game != nullptr)
        game->StartSwing(SwingHeight, SwingDistance, &curve[0], SwingAni[0], Speed, &speedcurve, sling);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    if (pickupCollider != nullptr) pickupCollider->SetEnabled(false);
    canPickup = false;
}
