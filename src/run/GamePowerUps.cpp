/*
 * Starts a movement power-up by putting the run into that power-up's state. Where the power-up
 * takes settings, they are written before ChangeState, so the state begins with its data in place.
 * A power-up object that is null turns the start into a no-op. The elephant is different: it is
 * added as an attachment and changes no state here.
 */
#include "character/BoundJump.h"
#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "character/Swing.h"
#include "character/TraversingCity.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "run/Game.h"

// The starts of the movement power-ups: each pickup or trigger that grants one calls in here.

using namespace engine;

void Game::StartFlypack() {
    if (flypack == nullptr) return;
    // The same flypack object is used for start after start, so both fields are written anew; a
    // headStart left true would otherwise carry over into this flight.
    flypack->headStart = false;
    flypack->powerType = PropType::flypack;
    ChangeState(flypack);
}

void Game::StartSpringJump(bool willShowPickup) {
    if (springJump == nullptr) return;
    springJump->SetWillShowPickup(willShowPickup);
    ChangeState(springJump);
}

void Game::PickupBound(float jumpHeight, float jumpDistance, float totalDistance,
                       const Vector3& startPosition) {
    // The runner may still be on its way between lanes: the arc starts where it is, not at the pad.
    const float x = character != nullptr ? character->transform()->position().x : startPosition.x;
    // Only x comes from the runner, y and z stay those of the pad: a runner at x 3 and a pad at
    // (5, 0, 40) give a start of (3, 0, 40).
    StartBoundJump(jumpHeight, jumpDistance, totalDistance, Vector3(x, startPosition.y, startPosition.z));
}

void Game::StartBoundJump(float jumpHeight, float jumpDistance, float totalDistance,
                          const Vector3& position) {
    if (boundJump == nullptr) return;
    boundJump->SetBoundJumpData(jumpHeight, jumpDistance, totalDistance, position);
    ChangeState(boundJump);
}

void Game::StartSwing(float g_SwingHeight, float g_SwingDistance, const AnimationCurve* g_curve,
                      std::shared_ptr<AnimationClip> g_SwingAni, float g_speed,
                      const AnimationCurve* g_speedcurve, Transform* sling) {
    if (swing == nullptr) return;
    // The clip is moved on because this function has no further use for it; the curves and the
    // sling go as plain pointers, without ownership.
    swing->SetSwingData(g_SwingHeight, g_SwingDistance, g_curve, std::move(g_SwingAni), g_speed, g_speedcurve,
                        sling);
    ChangeState(swing);
}

// Returns true only when the state was really changed, so a caller can tell a refused start from a
// granted one.
bool Game::StartSpeedUp() {
    Helmet* helmet = Helmet::Instance();
    // An active helmet with IsSpeedHelm set refuses the speed-up. IsActive is a static call, so
    // the instance pointer is checked on its own before it is read.
    if (Helmet::IsActive() && helmet != nullptr && helmet->IsSpeedHelm) return false;
    if (speedUp == nullptr) return false;
    ChangeState(speedUp);
    return true;
}

void Game::PickupTransition() {
    if (traversingCity != nullptr) ChangeState(traversingCity);
}

void Game::StartElephantRun() {
    if (!attachment) return;
    if (Helmet::IsActive()) attachment->PauseInFlypackMode();
    attachment->Add(attachment->Elephant());
}
