#include "ui/widgets/TweenWidth.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenWidth>("TweenWidth")
        .Field("from", &TweenWidth::from)
        .Field("to", &TweenWidth::to);
    return true;
}();
}  // namespace

ui::Graphic* TweenWidth::Target() {
    if (!mCached) {
        mCached = true;
        mGraphic = GetComponent<ui::Graphic>();
    }
    return mGraphic;
}

float TweenWidth::value() {
    return ImageEx::GetWidth(Target());
}

void TweenWidth::SetValue(float v) {
    ImageEx::SetWidth(Target(), v);
}

void TweenWidth::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(Mathf::Round(from * (1.0f - factor) + to * factor));
}

TweenWidth* TweenWidth::Begin(ui::Graphic* graphic, float duration, int width) {
    if (graphic == nullptr) return nullptr;
    TweenWidth* comp = UITweener::Begin<TweenWidth>(graphic->gameObject(), duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = static_cast<float>(width);
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
