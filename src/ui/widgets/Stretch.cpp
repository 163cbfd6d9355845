#include "ui/widgets/Stretch.h"

#include "engine/anim/Animation.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

using namespace engine;
using engine::ui::RectTransform;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<Stretch>("Stretch")
        .RequireTransform("RectTransform")
        .Field("canvas", &Stretch::canvas)
        .Field("style", &Stretch::style)
        .Field("runOnlyOnce", &Stretch::runOnlyOnce)
        .Field("relativeSize", &Stretch::relativeSize)
        .Field("borderPadding", &Stretch::borderPadding);
    return true;
}();

// The pixels a canvas covers: the screen for a screen-space canvas, its own rectangle in the world.
Rect PixelRect(const ui::Canvas* canvas) {
    const ui::Canvas* root = canvas->rootCanvas();
    if (root->renderMode() != ui::RenderMode::WorldSpace)
        return Rect(0.0f, 0.0f, static_cast<float>(ui::UIScreen::width()),
                    static_cast<float>(ui::UIScreen::height()));
    const RectTransform* rt = root->rectTransform();
    return rt != nullptr ? rt->rect() : Rect();
}
}  // namespace

void Stretch::Awake() {
    mAnim = GetComponent<Animation>();
}

void Stretch::Start() {
    if (canvas == nullptr) canvas = GetComponentInParent<ui::Canvas>();
    mStarted = true;
    Update();
}

void Stretch::Update() {
    if (!mStarted) return;
    if (mAnim != nullptr && mAnim->isPlaying()) return;
    if (style == Style::None || canvas == nullptr) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    mRect = PixelRect(canvas);
    const float w = mRect.width;
    const float h = mRect.height;
    float width = w;
    float height = h;
    switch (style) {
        case Style::Vertical:
            height = h * relativeSize.y;
            break;
        case Style::BasedOnHeight:
            width = h * relativeSize.x;
            height = h * relativeSize.y;
            break;
        case Style::Horizontal:
            width = w * relativeSize.x;
            break;
        case Style::Both:
            width = w * relativeSize.x;
            height = h * relativeSize.y;
            break;
        case Style::None:
            break;
    }
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, Mathf::Round(width - borderPadding.x));
    if (style != Style::Horizontal)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, Mathf::Round(height - borderPadding.y));
    if (runOnlyOnce && Application::isPlaying()) SetEnabled(false);
}
