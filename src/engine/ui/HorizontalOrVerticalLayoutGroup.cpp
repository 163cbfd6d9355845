/*
 * Measures and places children in a line, with one routine for each job serving both rows and
 * columns. The measuring step gathers the children's minimum, preferred and flexible sizes into
 * group totals; the placing step reads those totals back along the line and shares out the group's
 * actual size. Measuring an axis therefore has to come before placing on it. Both steps get child
 * sizes from the same helper, so they agree on what a child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .RequireTransform("RectTransform")
        .Property("spacing", &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
    return true;
}();

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    childForceExpandWidth_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    childForceExpandHeight_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    childControlWidth_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    childControlHeight_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group does not size reports its current size as both minimum and preferred, so a
    // tight group does not shrink its slot.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: the slot grows while the child keeps its size, and
    // alignment then places it inside the slot.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // Across the row the largest child counts; along it the children add up.
    const bool across = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Every child added a gap, so one is taken back: minimums 50 and 80 with spacing 10 and
    // padding 20 give 20 + 60 + 90 - 10 = 160.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Children may prefer less than their minimum; raising the total keeps the range used for
    // interpolation from turning negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GroupSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const bool across = isVertical != (axis == 1);
    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : rectChildren()) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A child that is not flexible stops at its preferred size, while a flexible one can
            // fill the inner space: with size 100, padding 20, minimum 30 and preferred 50, they
            // get 50 and 80.
            const float required = std::clamp(inner, min, flexible > 0.0f ? size : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The slot can be larger than the child: with alignment 0.5, a child of 60 in a
                // slot of 100 moves in by 20.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With spare room and nothing flexible to take it, the children keep their preferred sizes
        // and are shifted as one block by the alignment.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // Spare room is split per unit of flexible size: 50 left over and a flexible total of
            // 2 add 25 for each unit.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Between the minimum and the preferred total, every child gets the same share of its span.
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero, so the share stays 0. With totals 160 and 250, a group of
    // 205 gives 0.5, and a child ranging from 50 to 100 gets 75.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : rectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so the next child starts after any
        // room an uncontrolled child leaves unused.
        pos += childSize + spacing_;
    }
}

}  // namespace engine::ui
