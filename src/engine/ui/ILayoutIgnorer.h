#pragma once

namespace engine::ui {

/// A component that can take its object out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    /// Whether the parent's layout leaves the object alone.
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
