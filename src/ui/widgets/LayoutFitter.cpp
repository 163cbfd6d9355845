/*
 * Totals the children's minimum, preferred and flexible sizes for each axis, passes them to the
 * layout base class and then sets its own rectangle to the preferred size. Heights are summed,
 * while for the width the largest child counts. The setters read the calculated results, so an
 * axis has to be calculated before it is set.
 */
#include "ui/widgets/LayoutFitter.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace engine::ui;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<LayoutFitter>("LayoutFitter")
        .RequireTransform("RectTransform")
        .Field("m_Spacing", &LayoutFitter::m_Spacing)
        .Field("m_ChildForceExpandWidth", &LayoutFitter::m_ChildForceExpandWidth)
        .Field("m_ChildForceExpandHeight", &LayoutFitter::m_ChildForceExpandHeight);
    return true;
}();
}  // namespace

void LayoutFitter::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void LayoutFitter::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void LayoutFitter::CalcAlongAxis(int axis) {
    const RectOffset& pad = padding();
    const float combinedPadding =
        axis == 0 ? static_cast<float>(pad.left + pad.right) : static_cast<float>(pad.top + pad.bottom);
    const bool along = axis == 1;  // a vertical stack runs along the height
    const bool expand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    const std::vector<RectTransform*>& children = rectChildren();
    for (RectTransform* child : children) {
        const float min = LayoutUtility::GetMinSize(child, axis);
        const float preferred = LayoutUtility::GetPreferredSize(child, axis);
        float flexible = LayoutUtility::GetFlexibleSize(child, axis);
        // Forced expansion raises small weights to 1 and leaves larger ones as they are.
        if (expand) flexible = std::max(flexible, 1.0f);
        if (along) {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        } else {
            // The padding is added before comparing because the total already contains it: widths
            // 80 and 120 with padding 20 give 140.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
    }
    // Each child added one spacing, one more than there are gaps. Heights 30 and 50 with spacing
    // 10 and padding 10 sum to 110, corrected to 100. Without children there is nothing to take
    // off.
    if (along && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // Children may report a preferred size below their minimum; the minimum wins.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void LayoutFitter::SetLayoutHorizontal() {
    if (RectTransform* rt = rectTransform())
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
}

void LayoutFitter::SetLayoutVertical() {
    if (RectTransform* rt = rectTransform())
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}
