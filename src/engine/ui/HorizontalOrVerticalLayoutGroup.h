#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Places the children in a row or a column with spacing. Along the row each child gets its minimum
/// size, more up to its preferred size as space allows, and the space left over shared by flexible
/// sizes; across the row each child fills the group (up to its preferred size unless flexible).
/// Children whose size the group does not control keep their size and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Space between neighbouring children.
    float spacing() const { return spacing_; }
    void SetSpacing(float value);
    /// Whether children's widths count as flexible (at least 1), sharing spare width.
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value);
    /// Whether children's heights count as flexible.
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value);
    /// Whether the group sets its children's widths.
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value);
    /// Whether the group sets its children's heights.
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value);

protected:
    /// Computes the group's sizes on an axis from its children's.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Sizes and places the children on an axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
};

}  // namespace engine::ui
