/*
 * Adapts the shared row-or-column layout code to a column: each override passes the axis, 0 for
 * horizontal and 1 for vertical, together with a fixed vertical flag.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/ComponentRegistration.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup").RequireTransform("RectTransform");
    return true;
}();

constexpr bool kVertical = true;

}  // namespace

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step runs before the axis 0 calculation; the vertical pass has no such call.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, kVertical);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, kVertical);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, kVertical);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, kVertical);
}

}  // namespace engine::ui
