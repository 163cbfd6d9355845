#include "ui/widgets/TweenColor.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenColor>("TweenColor")
        .Field("from", &TweenColor::from)
        .Field("to", &TweenColor::to);
    return true;
}();
}  // namespace

ui::Graphic* TweenColor::Target() {
    if (!mCached) {
        mCached = true;
        mGraphic = GetComponent<ui::Graphic>();
    }
    return mGraphic;
}

Color TweenColor::value() {
    ui::Graphic* g = Target();
    return g != nullptr ? g->color() : Color::white();
}

void TweenColor::SetValue(const Color& c) {
    if (ui::Graphic* g = Target()) g->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool /*isFinished*/) {
    const float f = Mathf::Clamp01(factor);
    SetValue(Color(from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                   from.a + (to.a - from.a) * f));
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, const Color& color) {
    TweenColor* comp = UITweener::Begin<TweenColor>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = color;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
