#pragma once

namespace engine::ui {

/// A component that tells layouts how big its object wants to be. Sizes below 0 mean "no opinion";
/// among an object's elements the highest priority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Computes the horizontal sizes (children are computed before their parents).
    virtual void CalculateLayoutInputHorizontal() = 0;
    /// Computes the vertical sizes (after every horizontal size has been set).
    virtual void CalculateLayoutInputVertical() = 0;
    /// The smallest width the object accepts.
    virtual float minWidth() const = 0;
    /// The width the object asks for.
    virtual float preferredWidth() const = 0;
    /// How much of the spare width the object takes, relative to its siblings.
    virtual float flexibleWidth() const = 0;
    /// The smallest height the object accepts.
    virtual float minHeight() const = 0;
    /// The height the object asks for.
    virtual float preferredHeight() const = 0;
    /// How much of the spare height the object takes.
    virtual float flexibleHeight() const = 0;
    /// The priority of these sizes against other elements on the object.
    virtual int layoutPriority() const = 0;
};

}  // namespace engine::ui
