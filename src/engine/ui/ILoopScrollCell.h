#pragma once

#include <any>

namespace engine::ui {

/// A component of a recycling list's cell that shows the item the list hands it.
class ILoopScrollCell {
public:
    virtual ~ILoopScrollCell() = default;
    /// Shows `entry` (an empty value: the cell has nothing to show).
    virtual void ScrollCellContent(const std::any& entry) = 0;
};

}  // namespace engine::ui
