#include "character/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Rotator>("Rotator");
    return true;
}();

}  // namespace

void Rotator::Update() {
    // Per frame, not per second: the effect was tuned that way.
    transform()->Rotate(Vector3(0.5f, 0.0f, 0.0f));
}
