#include "ui/widgets/TweenHeight.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenHeight>("TweenHeight")
        .Field("from", &TweenHeight::from)
        .Field("to", &TweenHeight::to);
    return true;
}();
}  // namespace

ui::Graphic* TweenHeight::Target() {
    if (!mCached) {
        mCached = true;
        mGraphic = GetComponent<ui::Graphic>();
    }
    return mGraphic;
}

float TweenHeight::value() {
    return ImageEx::GetHeight(Target());
}

void TweenHeight::SetValue(float v) {
    ImageEx::SetHeight(Target(), v);
}

void TweenHeight::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(Mathf::Round(from * (1.0f - factor) + to * factor));
}

TweenHeight* TweenHeight::Begin(ui::Graphic* graphic, float duration, int height) {
    if (graphic == nullptr) return nullptr;
    TweenHeight* comp = UITweener::Begin<TweenHeight>(graphic->gameObject(), duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = static_cast<float>(height);
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
