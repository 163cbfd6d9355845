#pragma once

#include <functional>

namespace engine::ui {

class RectTransform;
class ILayoutElement;

/// Reads the layout sizes of a rectangle from its layout elements: among the active elements that
/// have an opinion (a size of 0 or more), the highest priority wins, and within one priority the
/// largest value.
class LayoutUtility {
public:
    /// The minimum size along axis 0 (width) or 1 (height).
    static float GetMinSize(RectTransform* rect, int axis);
    /// The preferred size along an axis (never below the minimum).
    static float GetPreferredSize(RectTransform* rect, int axis);
    /// The flexible size along an axis.
    static float GetFlexibleSize(RectTransform* rect, int axis);
    /// The minimum width.
    static float GetMinWidth(RectTransform* rect) { return GetMinSize(rect, 0); }
    /// The preferred width.
    static float GetPreferredWidth(RectTransform* rect) { return GetPreferredSize(rect, 0); }
    /// The flexible width.
    static float GetFlexibleWidth(RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    /// The minimum height.
    static float GetMinHeight(RectTransform* rect) { return GetMinSize(rect, 1); }
    /// The preferred height.
    static float GetPreferredHeight(RectTransform* rect) { return GetPreferredSize(rect, 1); }
    /// The flexible height.
    static float GetFlexibleHeight(RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    /// One size read through `property` from the winning element, or `defaultValue`.
    static float GetLayoutProperty(RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

}  // namespace engine::ui
