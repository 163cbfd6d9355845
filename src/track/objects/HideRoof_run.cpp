/*
 * Registers a roof while it is active and shows or hides it through its track piece. Activation
 * adds it to HideRoofManager, which can then toggle it with the others; deactivation and
 * destruction remove it, since the register holds raw pointers.
 */
#include "track/objects/HideRoof_run.h"

#include "character/Character.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/HideRoofManager.h"

using namespace engine;

namespace {

// Roofs on this layer are never moved.
constexpr int kFixedLayer = 16;

const bool registration = [] {
    ComponentRegistry::Register<HideRoof_run>("HideRoof_run").Field("trackPiece", &HideRoof_run::trackPiece);
    return true;
}();

}  // namespace

void HideRoof_run::OnActivate() {
    HideRoofManager::Instance().AddRoof(this);
    Game* game = Game::Instance();
    if (game == nullptr) return;
    const Character* runner = Character::Instance();
    const bool below = runner != nullptr && runner->transform()->position().y < transform()->position().y;
    const bool jumping = game->IsInSpringJumpMode() || game->IsInBoundJumpMode();
    // Flight hides the roof in any case. Otherwise a runner at y 0 under a roof at y 30 hides it,
    // unless a spring or bounce jump is on; with no runner, below is false and the roof stays.
    if (game->IsInFlypackMode() || (!jumping && below)) ToggleRoofVisibility(false);
}

void HideRoof_run::OnDeactivate() {
    HideRoofManager::Instance().RemoveRoof(this);
}

void HideRoof_run::OnDestroy() {
    HideRoofManager::Instance().RemoveRoof(this);
    BaseO::OnDestroy();
}

void HideRoof_run::ToggleRoofVisibility(bool active) {
    if (trackPiece == nullptr || gameObject()->layer() == kFixedLayer) return;
    if (active)
        trackPiece->ActivateObstacle(transform());
    else
        trackPiece->DeactivateObstacle(transform());
}
