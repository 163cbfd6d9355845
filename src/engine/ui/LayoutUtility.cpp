/*
 * Chooses one layout size for a rectangle from the layout elements on its object.
 * GetLayoutProperty does the choosing, and the other methods pass it a getter for the wanted axis,
 * with 0 as the default. Axis 0 means width, and other values are treated as height. Nothing is
 * cached, so results reflect what the elements report at the time of the call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // A null rectangle gives 0, whatever defaultValue is.
    if (rect == nullptr) return 0.0f;
    float value = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& c : rect->gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (element == nullptr || c->IsDestroyPending()) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b != nullptr && !b->isActiveAndEnabled())
            continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float v = property(*element);
        // Has to come before bestPriority is raised, or an element without an opinion would hide
        // those below it. With 120 at priority 0 and -1 at priority 1 the result is 120; with 80
        // at priority 1 it is 80, although that is smaller.
        if (v < 0.0f) continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

// Minimum and preferred size are resolved separately and may come from different components, so a
// minimum of 100 with a preferred size of 60 gives 100.
float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    if (axis == 0) {
        return std::max(GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f),
                        GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
    }
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine::ui
