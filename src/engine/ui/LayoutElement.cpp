/*
 * Stores layout sizes set by hand and marks the surrounding layout for rebuilding when something
 * that affects them changes. Each setter stores its value first and then calls SetDirty, which
 * hands the object's rectangle to LayoutRebuilder; nothing is measured here. A later rebuild or
 * size query reads the stored values as they are, including negative ones, which LayoutUtility
 * passes over.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Runs during static initialization. Binding the setters rather than the fields means a property
// applied by name goes through SetDirty as well.
const bool registered = [] {
    ComponentRegistry::Register<LayoutElement>("LayoutElement")
        .RequireTransform("RectTransform")
        .Property("ignoreLayout", &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::SetLayoutPriority);
    return true;
}();

}  // namespace

LayoutElement::LayoutElement(const LayoutElement& other)
    : UIBehaviour(other),
      ILayoutElement(other),
      ILayoutIgnorer(other),
      ignoreLayout_(other.ignoreLayout_),
      minWidth_(other.minWidth_),
      minHeight_(other.minHeight_),
      preferredWidth_(other.preferredWidth_),
      preferredHeight_(other.preferredHeight_),
      flexibleWidth_(other.flexibleWidth_),
      flexibleHeight_(other.flexibleHeight_),
      layoutPriority_(other.layoutPriority_) {}

// Does nothing while inactive: the new value is already stored, and OnEnable marks the layout when
// the component comes back.
void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
    minWidth_ = value;
    SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
    minHeight_ = value;
    SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
    preferredWidth_ = value;
    SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
    preferredHeight_ = value;
    SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
    flexibleWidth_ = value;
    SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
    flexibleHeight_ = value;
    SetDirty();
}
void LayoutElement::SetLayoutPriority(int value) {
    layoutPriority_ = value;
    SetDirty();
}

void LayoutElement::OnEnable() {
    SetDirty();
}

// Marks directly, because SetDirty returns early when IsActive is false and the parent group would
// then keep the places it worked out from these sizes. The cast gives null for a transform of
// another type, and nothing is marked.
void LayoutElement::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// The mark climbs from the parent the object has now, so it reaches the layout the object has
// joined.
void LayoutElement::OnTransformParentChanged() {
    SetDirty();
}

void LayoutElement::OnDidApplyAnimationProperties() {
    SetDirty();
}

}  // namespace engine::ui
