#include "ui/widgets/TweenScale.h"

#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenScale>("TweenScale")
        .Field("from", &TweenScale::from)
        .Field("to", &TweenScale::to);
    return true;
}();
}  // namespace

Vector3 TweenScale::value() const {
    return transform()->localScale();
}

void TweenScale::SetValue(const Vector3& v) {
    transform()->SetLocalScale(v);
}

void TweenScale::SetStartToCurrentValue(float rate) {
    from = value();
    to = Vector3::one() * rate;
}

void TweenScale::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, const Vector3& scale) {
    TweenScale* comp = UITweener::Begin<TweenScale>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = scale;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
