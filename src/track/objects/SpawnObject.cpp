/*
 * Forwards the pool's per-frame call and look-change notice to the subscribers of this object's
 * two events.
 */
#include "track/objects/SpawnObject.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<SpawnObject>("SpawnObject");
    return true;
}();

}  // namespace

void SpawnObject::OnUpdate() {
    onUpdate.Invoke();
}

void SpawnObject::OnSpawnedObjectChange(bool active) {
    onSpawnedObjectChange.Invoke(active);
}
