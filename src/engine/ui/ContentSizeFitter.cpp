/*
 * Turns the fit modes into sizes during a layout pass and asks for a new pass when something
 * changes. Setters, enabling and outside size changes go through SetDirty, which marks the
 * rectangle with LayoutRebuilder. The layout pass then calls back through SetLayoutHorizontal and
 * SetLayoutVertical, and both end in Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
        .RequireTransform("RectTransform")
        .Property("horizontalFit", &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::SetVerticalFit);
    return true;
}();

}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    verticalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis is left untouched, so its size stays whatever the anchors or other
    // code gave it.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    // Marks directly instead of through SetDirty, whose IsActive test could drop the request while
    // the component is going away.
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    // Fit itself changes the dimensions during a pass, and without this test each pass would
    // request another.
    if (!LayoutRebuilder::IsRebuilding()) SetDirty();
}

}  // namespace engine::ui
