/*
 * Switches a particle object on and off in answer to events from the flypack, the character and
 * the game. Start subscribes and collects the particle systems, and the handlers then lead to
 * Activate or Deactivate. The last event wins, as no count is kept of overlapping effects.
 */
#include "character/SpeedStripes.h"

#include "character/Character.h"
#include "character/Flypack.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SpeedStripes>("SpeedStripes").Field("sprint", &SpeedStripes::sprint);
    return true;
}();

}  // namespace

// The removals run in both modes: alone they unsubscribe for OnDestroy, and before the additions
// they prevent double subscriptions. Sources that do not exist are skipped.
void SpeedStripes::Subscribe(bool on) {
    Flypack* flypack = Flypack::Instance();
    Character* character = Character::Instance();
    Game* game = Game::Instance();
    if (flypack != nullptr) {
        flypack->OnStart.Remove(this, &SpeedStripes::OnStartFlypack);
        flypack->OnStop.Remove(this, &SpeedStripes::OnStopFlypack);
        flypack->OnDeactivateTurboHeadstart.Remove(this, &SpeedStripes::OnStopTuboHeadstart);
    }
    if (character != nullptr) {
        character->OnSprintStart.Remove(this, &SpeedStripes::OnStartSprint);
        character->OnSprintEnd.Remove(this, &SpeedStripes::OnEndSprint);
    }
    if (game != nullptr) game->OnStageMenuSequence.Remove(this, &SpeedStripes::Reset);
    if (!on) return;
    if (flypack != nullptr) {
        flypack->OnStart.Add(this, &SpeedStripes::OnStartFlypack);
        flypack->OnStop.Add(this, &SpeedStripes::OnStopFlypack);
        flypack->OnDeactivateTurboHeadstart.Add(this, &SpeedStripes::OnStopTuboHeadstart);
    }
    if (character != nullptr) {
        character->OnSprintStart.Add(this, &SpeedStripes::OnStartSprint);
        character->OnSprintEnd.Add(this, &SpeedStripes::OnEndSprint);
    }
    if (game != nullptr) game->OnStageMenuSequence.Add(this, &SpeedStripes::Reset);
}

void SpeedStripes::Start() {
    Subscribe(true);
    if (sprint != nullptr) {
        // Collected once, so particle systems added under sprint later are not played or stopped.
        _particles = sprint->GetComponentsInChildren<ParticleSystem>(true);
        sprint->SetActive(false);
    }
}

void SpeedStripes::OnDestroy() {
    Subscribe(false);
}

void SpeedStripes::Activate() {
    if (sprint == nullptr) return;
    // The object is activated before Play, because particle systems on an inactive object would
    // not run.
    sprint->SetActive(true);
    for (ParticleSystem* p : _particles)
        if (p != nullptr) p->Play();
}

void SpeedStripes::Deactivate() {
    // Stopped while the object is still active, then hidden. Calling this when already off is
    // harmless.
    for (ParticleSystem* p : _particles)
        if (p != nullptr) p->Stop();
    if (sprint != nullptr) sprint->SetActive(false);
}

// A flight that is not a headstart also switches off stripes left on by a sprint.
void SpeedStripes::OnStartFlypack(bool isHeadstart) {
    if (isHeadstart)
        Activate();
    else
        Deactivate();
}

void SpeedStripes::OnStopFlypack() {
    Deactivate();
}

void SpeedStripes::OnStopTuboHeadstart() {
    Deactivate();
}

void SpeedStripes::OnStartSprint() {
    Activate();
}

void SpeedStripes::OnEndSprint() {
    Deactivate();
}

void SpeedStripes::Reset() {
    Deactivate();
}
