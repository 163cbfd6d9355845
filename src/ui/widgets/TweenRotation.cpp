#include "ui/widgets/TweenRotation.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenRotation>("TweenRotation")
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp);
    return true;
}();
}  // namespace

Quaternion TweenRotation::value() const {
    return transform()->localRotation();
}

void TweenRotation::SetValue(const Quaternion& q) {
    transform()->SetLocalRotation(q);
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
    if (quaternionLerp) {
        SetValue(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
        return;
    }
    const float f = Mathf::Clamp01(factor);
    SetValue(Quaternion::Euler(from + (to - from) * f));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, const Quaternion& rot) {
    TweenRotation* comp = UITweener::Begin<TweenRotation>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value().eulerAngles();
    comp->to = rot.eulerAngles();
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
