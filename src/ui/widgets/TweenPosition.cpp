#include "ui/widgets/TweenPosition.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenPosition>("TweenPosition")
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to);
    return true;
}();
}  // namespace

Vector3 TweenPosition::value() const {
    if (const auto* rt = dynamic_cast<const ui::RectTransform*>(transform())) return rt->anchoredPosition3D();
    return transform()->localPosition();
}

void TweenPosition::SetValue(const Vector3& v) {
    if (auto* rt = dynamic_cast<ui::RectTransform*>(transform())) {
        rt->SetAnchoredPosition3D(v);
    } else {
        transform()->SetLocalPosition(v);
    }
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, const Vector3& pos) {
    TweenPosition* comp = UITweener::Begin<TweenPosition>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = pos;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
