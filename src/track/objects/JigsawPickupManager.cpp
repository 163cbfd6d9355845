/*
 * Draws one random jigsaw block and shares it among the registered pickups. A run start sets the
 * helmet and makes the first draw, and each collected pickup asks for another through
 * UpdateJigsaw. The manager listens to the game start event only while enabled, and is found
 * through one shared reference.
 */
#include "track/objects/JigsawPickupManager.h"

#include <algorithm>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "shop/Helmets.h"
#include "track/objects/JigsawPickup.h"

using namespace engine;

namespace {

Ref<JigsawPickupManager> registeredManager;

const bool registered = [] {
    ComponentRegistry::Register<JigsawPickupManager>("JigsawPickupManager");
    return true;
}();

}  // namespace

JigsawPickupManager* JigsawPickupManager::Instance() {
    // The search runs only while no manager is held, so this also works before the manager's
    // Awake.
    if (!registeredManager) registeredManager = Object::FindObjectOfType<JigsawPickupManager>(true);
    return registeredManager.Get();
}

void JigsawPickupManager::Awake() {
    if (!registeredManager) registeredManager = this;
}

void JigsawPickupManager::OnEnable() {
    // Removing before adding keeps one subscription, so a run start draws one block.
    Game::OnGameStarted.Remove(this, &JigsawPickupManager::OnGameStarted);
    Game::OnGameStarted.Add(this, &JigsawPickupManager::OnGameStarted);
}

void JigsawPickupManager::OnDisable() {
    Game::OnGameStarted.Remove(this, &JigsawPickupManager::OnGameStarted);
}

void JigsawPickupManager::OnDestroy() {
    Game::OnGameStarted.Remove(this, &JigsawPickupManager::OnGameStarted);
    // Only the manager held here clears the reference; destroying another leaves it alone.
    if (registeredManager.Get() == this) registeredManager = nullptr;
}

void JigsawPickupManager::AddJigsawPickup(JigsawPickup* pickup) {
    if (pickup == nullptr) return;
    for (const Ref<JigsawPickup>& held : jigsawPickups)
        if (held.Get() == pickup) return;
    jigsawPickups.emplace_back(pickup);
}

void JigsawPickupManager::UpdateJigsaw() {
    blockId = GameDataInfo::Instance().GetRandomJigsawBlock();
    // The pickups are held by reference and may be gone by now, so each is checked before it gets
    // the ids.
    for (const Ref<JigsawPickup>& held : jigsawPickups)
        if (JigsawPickup* pickup = held.Get()) pickup->UpdateModel(blockId, helmetId);
}

void JigsawPickupManager::OnGameStarted() {
    // Pickups register at their first activation, in the middle of a run: room for every one the
    // loaded track holds.
    jigsawPickups.reserve(engine::Object::FindObjectsOfType<JigsawPickup>(true).size());
    const Helmets::HelmType unlocking = GameDataInfo::Instance().HelmetUnlockingType();
    // With no helmet being unlocked, the ids stay as they were and no block is drawn.
    if (unlocking == Helmets::HelmType::notset) return;
    // The helmet id must be set before the draw, because UpdateJigsaw hands out both ids together.
    helmetId = Helmets::IndexInOrder(unlocking);
    UpdateJigsaw();
}
