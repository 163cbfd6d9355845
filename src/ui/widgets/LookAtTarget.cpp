/*
 * Turns the object a share of the way towards its target each frame, using the transform that
 * Start stores.
 */
#include "ui/widgets/LookAtTarget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<LookAtTarget>("LookAtTarget")
        .Field("target", &LookAtTarget::target)
        .Field("speed", &LookAtTarget::speed);
    return true;
}();
}  // namespace

void LookAtTarget::Start() {
    mTrans = transform();
}

void LookAtTarget::LateUpdate() {
    if (target == nullptr || mTrans == nullptr) return;
    const Vector3 dir = target->position() - mTrans->position();
    // At almost no distance there is no meaningful direction, so the rotation stays.
    if (dir.magnitude() <= 0.001f) return;
    const Quaternion look = Quaternion::LookRotation(dir);
    // Speed 5 and a 0.02 s frame close a tenth of the angle.
    mTrans->SetRotation(
        Quaternion::Slerp(mTrans->rotation(), look, Mathf::Clamp01(speed * Time::deltaTime())));
}
