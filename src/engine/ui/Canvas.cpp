/*
 * Keeps the list of enabled canvases and sizes root screen-space canvases to the screen. Enabling,
 * a parent change, a screen change and a new render mode or scale all lead to FitToScreen, which
 * does nothing for nested or world-space canvases. The tree queries walk up the transform parents
 * and skip disabled canvases, so which canvas is the root, and whose sorting order counts, can
 * change when a canvas above is enabled or disabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

std::vector<Canvas*>& Active() {
    static std::vector<Canvas*> list;
    return list;
}

const bool registered = [] {
    ComponentRegistry::Register<Canvas>("Canvas")
        .RequireTransform("RectTransform")
        .Property("renderMode", &Canvas::SetRenderMode)
        .Property("sortingOrder", &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::SetOverrideSorting)
        .Property("scaleFactor", &Canvas::SetScaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("worldCamera", &Canvas::worldCamera);
    return true;
}();

}  // namespace

void Canvas::SetRenderMode(RenderMode value) {
    if (value == renderMode_) return;
    renderMode_ = value;
    if (isActiveAndEnabled()) FitToScreen();
}

void Canvas::SetScaleFactor(float value) {
    if (!(value > 0.0f)) value = 1.0f;  // also catches NaN
    if (value == scaleFactor_) return;
    scaleFactor_ = value;
    if (isActiveAndEnabled()) FitToScreen();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return p == nullptr || FindCanvas(p->gameObject()) == nullptr;
}

// Climbs to the very top, overwriting root at each enabled canvas, so the last one found is the
// highest; FindCanvas stops at the nearest instead.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* p = transform()->parent(); p != nullptr; p = p->parent()) {
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
    }
    return root;
}

// The recursion ends at the first canvas that overrides sorting or has no enabled canvas above it.
// Under a root of order 5, a nested canvas of order 2 gives 5, or 2 once it overrides.
int Canvas::drawSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Transform* p = transform()->parent();
    Canvas* parentCanvas = p != nullptr ? FindCanvas(p->gameObject()) : nullptr;
    return parentCanvas != nullptr ? parentCanvas->drawSortingOrder() : sortingOrder_;
}

Canvas* Canvas::FindCanvas(const GameObject* go) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Active();
}

void Canvas::ForceUpdateCanvases() {
    LayoutRebuilder::Flush();
}

void Canvas::OnEnable() {
    auto& list = Active();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    UISystem::Ensure();
    // Removing first keeps a single subscription if OnEnable runs twice without OnDisable between.
    UIScreen::changed().Remove(this, &Canvas::OnScreenChanged);
    UIScreen::changed().Add(this, &Canvas::OnScreenChanged);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Active(), this);
    UIScreen::changed().Remove(this, &Canvas::OnScreenChanged);
}

void Canvas::OnTransformParentChanged() {
    FitToScreen();
}

void Canvas::OnScreenChanged() {
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float w = static_cast<float>(UIScreen::width());
    const float h = static_cast<float>(UIScreen::height());
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // At 1920 x 1080 and scale 2 the rectangle is 960 x 540 units; the local scale of 2 brings it
    // back to 1920 x 1080 pixels, centred at (960, 540).
    rt->SetSizeDelta(Vector2(w / scaleFactor_, h / scaleFactor_));
    rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    rt->SetRotation(Quaternion::identity());
    // World space of a screen-space canvas is screen pixels, origin at the lower left.
    rt->SetPosition(Vector3(w * 0.5f, h * 0.5f, 0.0f));
}

}  // namespace engine::ui
