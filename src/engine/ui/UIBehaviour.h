#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

class RectTransform;

/// The base of the UI components: the object's rectangle and the notices the UI sends to the
/// components of an object when its rectangle, parent, children or canvas groups change.
class UIBehaviour : public Behaviour {
public:
    /// The object's rectangle (a plain transform is swapped for one on first use).
    RectTransform* rectTransform() const;
    /// Whether the component is enabled on an object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

    /// The object's rectangle changed size or place within its parent.
    virtual void OnRectTransformDimensionsChange() {}
    /// The object was moved under another parent.
    virtual void OnTransformParentChanged() {}
    /// A child was added, removed, moved, activated or deactivated.
    virtual void OnTransformChildrenChanged() {}
    /// A canvas group on this object or above it changed.
    virtual void OnCanvasGroupChanged() {}
    /// An animation changed values of this component.
    virtual void OnDidApplyAnimationProperties() {}
};

}  // namespace engine::ui
