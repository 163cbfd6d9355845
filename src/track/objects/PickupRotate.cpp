#include "track/objects/PickupRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<PickupRotate>("PickupRotate")
        .Field("target", &PickupRotate::target)
        .Field("speed", &PickupRotate::speed)
        .Field("rotatePhase", &PickupRotate::rotatePhase);
    return true;
}();

}  // namespace

void PickupRotate::Awake() {
    BaseO::Awake();
    // The visibility watchers of the runner's renderers come with the runner; until then the
    // per-frame step follows the activation only.
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
    z = transform()->position().z;
    SetEnabled(true);
}

void PickupRotate::DelegateComponentOne(bool visible) {
    SetEnabled(visible);
}

void PickupRotate::PhasedRotate() {
    if (target == nullptr) return;
    target->SetLocalRotation(Quaternion::AngleAxis(Time::time() * speed + z * rotatePhase, Vector3::up()));
}
