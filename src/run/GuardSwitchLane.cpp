/*
 * Each update moves this object to the x and y of the transform in `character` and keeps its own
 * z; with no character set, it stays where it is.
 */
#include "run/GuardSwitchLane.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<GuardSwitchLane>("GuardSwitchLane")
        .Field("guardXSmoothTime", &GuardSwitchLane::guardXSmoothTime)
        .Field("character", &GuardSwitchLane::character);
    return true;
}();

}  // namespace

void GuardSwitchLane::Update() {
    if (character == nullptr) return;
    const Vector3 followed = character->position();
    transform()->SetPosition(Vector3(followed.x, followed.y, transform()->position().z));
}
