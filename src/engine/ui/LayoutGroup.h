#pragma once

#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class RectTransform;

/// The base of the layout groups: places the active children of its object (those not ignoring
/// layout) inside its rectangle less the padding, aligned by childAlignment, and reports the sizes the
/// group needs as a layout element of its own. Any change marks the layout for rebuilding.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    /// Insets of the content.
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value);
    /// Where the children sit when they do not fill the group.
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);
    /// The children the group places (after the last layout computation).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;
    void OnDidApplyAnimationProperties() override;

protected:
    /// Marks the layout for rebuilding.
    void SetDirty();
    /// Sets the sizes computed for one axis.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    /// The minimum size computed for an axis.
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    /// The preferred size computed for an axis.
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    /// The flexible size computed for an axis.
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// The offset from the group's edge at which content of the given size starts on an axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// childAlignment as a fraction along an axis (0 left or top, 1 right or bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child on an axis `pos` from the group's left or top edge, with size `size`.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    /// Places a child on an axis, keeping its size.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    /// The group's own size on an axis.
    float GroupSize(int axis) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine::ui
