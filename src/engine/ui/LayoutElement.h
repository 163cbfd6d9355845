#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

/// Gives its object's layout sizes by hand (priority 1, above the sizes graphics and groups report),
/// or takes the object out of its parent's layout. A size below 0 gives no opinion.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other);

    /// Whether the parent's layout leaves the object alone.
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnDidApplyAnimationProperties() override;

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine::ui
