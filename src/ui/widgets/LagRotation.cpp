/*
 * Holds a world rotation and turns it each frame towards the parent's rotation combined with the
 * local one recorded in Start; without a parent nothing is written.
 */
#include "ui/widgets/LagRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/RealTime.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<LagRotation>("LagRotation")
        .Field("speed", &LagRotation::speed)
        .Field("ignoreTimeScale", &LagRotation::ignoreTimeScale);
    return true;
}();
}  // namespace

void LagRotation::Start() {
    mTrans = transform();
    mRelative = mTrans->localRotation();
    mAbsolute = mTrans->rotation();
}

void LagRotation::Update() {
    Interpolate(ignoreTimeScale ? RealTime::deltaTime() : Time::deltaTime());
}

void LagRotation::Interpolate(float delta) {
    if (mTrans == nullptr) return;
    const Transform* parent = mTrans->parent();
    if (parent == nullptr) return;
    // Starts from the stored mAbsolute and not from the transform's present rotation, which the
    // parent's turn has already carried along.
    mAbsolute = Quaternion::Slerp(mAbsolute, parent->rotation() * mRelative, Mathf::Clamp01(speed * delta));
    mTrans->SetRotation(mAbsolute);
}
