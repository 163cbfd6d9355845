/*
 * Turns a target from the clock and the z noted at activation. Awake subscribes to the visible
 * objects below it and leaves updates off; activation or a visibility event turns them on.
 */
#include "track/objects/PickupRotate.h"

#include "character/VisibleObject.h"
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
    for (VisibleObject* watched : gameObject()->GetComponentsInChildren<VisibleObject>(true)) {
        watched->OnVisibleChange.Remove(this, &PickupRotate::DelegateComponentOne);
        watched->OnVisibleChange.Add(this, &PickupRotate::DelegateComponentOne);
        this->watched.push_back(watched);
    }
    SetEnabled(false);
}

void PickupRotate::OnDestroy() {
    // Goes through the list saved by Awake and skips objects that no longer exist.
    for (const engine::Ref<VisibleObject>& w : watched)
        if (VisibleObject* v = w.Get()) v->OnVisibleChange.Remove(this, &PickupRotate::DelegateComponentOne);
    BaseO::OnDestroy();
}

void PickupRotate::OnActivate() {
    // Read once, so the object must be in place before activation; later movement doesn't change
    // its phase.
    z = transform()->position().z;
    SetEnabled(true);
}

void PickupRotate::DelegateComponentOne(bool visible) {
    SetEnabled(visible);
}

void PickupRotate::PhasedRotate() {
    if (target == nullptr) return;
    // The angle is computed afresh, so frames missed while disabled cause no drift. At the
    // defaults, pickups 100 units apart in z differ by 90 degrees.
    target->SetLocalRotation(Quaternion::AngleAxis(Time::time() * speed + z * rotatePhase, Vector3::up()));
}
