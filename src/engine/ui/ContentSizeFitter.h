#pragma once

#include "engine/lang/EnumTable.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

/// Sizes its own rectangle to the minimum or preferred size its layout elements report (a text's
/// preferred size, a layout group's total), keeping the anchors.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    /// What an axis is sized to.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    /// The horizontal fit.
    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value);
    /// The vertical fit.
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void SetDirty();
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::ui

/// Names of the fit modes.
template <>
struct engine::EnumTable<engine::ui::ContentSizeFitter::FitMode> {
    static constexpr std::pair<engine::ui::ContentSizeFitter::FitMode, const char*> entries[] = {
        {engine::ui::ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {engine::ui::ContentSizeFitter::FitMode::MinSize, "MinSize"},
        {engine::ui::ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};
