#include "ui/widgets/TweenAlpha.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha")
        .Field("from", &TweenAlpha::from)
        .Field("to", &TweenAlpha::to);
    return true;
}();
}  // namespace

void TweenAlpha::Cache() {
    if (mCached) return;
    mCached = true;
    mGroup = GetComponent<ui::CanvasGroup>();
    if (mGroup == nullptr) mGraphic = GetComponent<ui::Graphic>();
}

float TweenAlpha::value() {
    Cache();
    if (mGroup != nullptr) return mGroup->alpha();
    if (mGraphic != nullptr) return mGraphic->color().a;
    return 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    Cache();
    if (mGroup != nullptr) {
        mGroup->SetAlpha(alpha);
    } else if (mGraphic != nullptr) {
        Color c = mGraphic->color();
        c.a = alpha;
        mGraphic->SetColor(c);
    }
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from + (to - from) * Mathf::Clamp01(factor));
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    TweenAlpha* comp = UITweener::Begin<TweenAlpha>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = alpha;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
