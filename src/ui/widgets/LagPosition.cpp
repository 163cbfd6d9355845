/*
 * Keeps a world position of its own and moves it each frame towards the spot that the parent's
 * position and rotation give for the recorded local offset. An OnEnable before Start does nothing;
 * later ones record position and offset afresh.
 */
#include "ui/widgets/LagPosition.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/RealTime.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<LagPosition>("LagPosition")
        .Field("speed", &LagPosition::speed)
        .Field("ignoreTimeScale", &LagPosition::ignoreTimeScale);
    return true;
}();
}  // namespace

void LagPosition::ResetPosition() {
    mTrans = transform();
    mAbsolute = mTrans->position();
    mRelative = mTrans->localPosition();
}

void LagPosition::Start() {
    ResetPosition();
    mStarted = true;
}

void LagPosition::OnEnable() {
    if (mStarted) ResetPosition();
}

void LagPosition::Update() {
    Interpolate(ignoreTimeScale ? RealTime::deltaTime() : Time::deltaTime());
}

void LagPosition::Interpolate(float delta) {
    if (mTrans == nullptr) return;
    const Transform* parent = mTrans->parent();
    if (parent == nullptr) return;
    // The parent's scale has no part in the goal.
    const Vector3 goal = parent->position() + parent->rotation() * mRelative;
    // Speed 10 and a 0.02 s frame close 0.2 of the gap; the clamp keeps long frames, or the 1000
    // from OnRepositionEnd, from overshooting.
    mAbsolute.x = Mathf::Lerp(mAbsolute.x, goal.x, Mathf::Clamp01(speed.x * delta));
    mAbsolute.y = Mathf::Lerp(mAbsolute.y, goal.y, Mathf::Clamp01(speed.y * delta));
    mAbsolute.z = Mathf::Lerp(mAbsolute.z, goal.z, Mathf::Clamp01(speed.z * delta));
    mTrans->SetPosition(mAbsolute);
}
