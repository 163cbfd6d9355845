/*
 * Lays children out in a row by forwarding the layout calls to the shared row-or-column code, with
 * axis 0 for width, axis 1 for height and a false vertical flag.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/ComponentRegistration.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .RequireTransform("RectTransform");
    return true;
}();

// Makes axis 0 run along the row and axis 1 across it.
constexpr bool kVertical = false;

}  // namespace

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, kVertical);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, kVertical);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, kVertical);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, kVertical);
}

}  // namespace engine::ui
