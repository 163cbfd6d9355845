/*
 * Copies the master's world x and z late in each frame, then sets the height in the parent's
 * space.
 */
#include "character/PointConstraint.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<PointConstraint>("PointConstraint").Field("master", &PointConstraint::master);
    return true;
}();

}  // namespace

void PointConstraint::Awake() {
    transformCached = transform();
}

void PointConstraint::LateUpdate() {
    if (master == nullptr || transformCached == nullptr) return;
    const Vector3 m = master->position();
    transformCached->SetPosition(Vector3(m.x, 0.0f, m.z));
    const Vector3 local = transformCached->localPosition();
    // Needs the world move first: local x and z are read back from it, and only the local height
    // is replaced.
    transformCached->SetLocalPosition(Vector3(local.x, -0.5f, local.z));
}
