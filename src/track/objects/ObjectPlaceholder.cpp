/*
 * Borrows one object from a named pool while active and returns it on deactivation; with no such
 * pool it never subscribes.
 */
#include "track/objects/ObjectPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/objects/CoinPlacer.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ObjectPlaceholder>("ObjectPlaceholder")
        .Field("poolName", &ObjectPlaceholder::poolName);
    return true;
}();

}  // namespace

void ObjectPlaceholder::Awake() {
    pool = CoinPlacer::FindPool(poolName);
    if (pool != nullptr) Subscribe();
}

void ObjectPlaceholder::OnActivate() {
    if (pool == nullptr) return;
    spawnObject = pool->Get();
    if (spawnObject == nullptr) return;
    spawnObject->transform()->SetParent(transform());
    // Takes the placeholder's position but not its rotation.
    spawnObject->transform()->SetPositionAndRotation(transform()->position(), Quaternion::identity());
    spawnObject->Activate();
}

void ObjectPlaceholder::OnDeactivate() {
    if (spawnObject == nullptr || pool == nullptr) return;
    pool->Put(spawnObject);
    // Forgetting the object makes a second deactivation harmless: it would otherwise be put back
    // twice.
    spawnObject = nullptr;
}
