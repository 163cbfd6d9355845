/*
 * Tints a sprite every frame by blending along a list of colours, driven by the slider on the same
 * object or, without one, by the sprite's own fill amount.
 */
#include "ui/widgets/UISliderColors.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UISliderColors>("UISliderColors")
        .Field("sprite", &UISliderColors::sprite)
        .Field("colors", &UISliderColors::colors);
    return true;
}();
}  // namespace

void UISliderColors::Start() {
    mBar = GetComponent<ui::Slider>();
    Update();
}

void UISliderColors::Update() {
    if (sprite == nullptr || colors.empty()) return;
    const float v = mBar != nullptr ? mBar->value() : sprite->fillAmount();
    // Three colours and v = 0.75 give x = 1.5: i = 1, halfway between the second and third colour.
    // v = 1 reaches the last colour, which has no right neighbour to blend with.
    const float x = v * static_cast<float>(colors.size() - 1);
    const int i = static_cast<int>(std::floor(x));
    Color c = colors[0];
    if (i >= static_cast<int>(colors.size()) - 1) {
        c = colors.back();
    } else if (i >= 0) {
        const Color& a = colors[static_cast<size_t>(i)];
        const Color& b = colors[static_cast<size_t>(i) + 1];
        const float t = Mathf::Clamp01(x - static_cast<float>(i));
        c = Color(Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), 1.0f);
    }
    // The sprite's own alpha is kept, so a fade applied elsewhere is not undone here.
    c.a = sprite->color().a;
    if (sprite->color() != c) sprite->SetColor(c);
}
