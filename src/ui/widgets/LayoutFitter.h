#pragma once

#include "engine/ui/LayoutGroup.h"

/// Measures its children as a vertical stack and sizes itself to the stack's preferred size, without
/// moving the children.
class LayoutFitter : public engine::ui::LayoutGroup {
public:
    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void CalcAlongAxis(int axis);
};
