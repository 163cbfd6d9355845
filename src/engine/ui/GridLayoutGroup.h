#pragma once

#include "engine/lang/EnumTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Places the children in a grid of equal cells, filling rows (or columns) from a start corner. The
/// number of columns (or rows) follows the group's width (height) unless a constraint fixes it.
class GridLayoutGroup : public LayoutGroup {
public:
    /// The corner the first cell is in.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    /// The axis cells are filled along first.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// What fixes the grid's shape.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    /// The start corner.
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value);
    /// The axis filled first.
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value);
    /// The size of every cell.
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value);
    /// Space between cells.
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value);
    /// The constraint.
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value);
    /// The fixed number of columns or rows (at least 1).
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui

/// Names of the grid corners.
template <>
struct engine::EnumTable<engine::ui::GridLayoutGroup::Corner> {
    static constexpr std::pair<engine::ui::GridLayoutGroup::Corner, const char*> entries[] = {
        {engine::ui::GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {engine::ui::GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {engine::ui::GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {engine::ui::GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
};

/// Names of the grid axes.
template <>
struct engine::EnumTable<engine::ui::GridLayoutGroup::Axis> {
    static constexpr std::pair<engine::ui::GridLayoutGroup::Axis, const char*> entries[] = {
        {engine::ui::GridLayoutGroup::Axis::Horizontal, "Horizontal"},
        {engine::ui::GridLayoutGroup::Axis::Vertical, "Vertical"}};
};

/// Names of the grid constraints.
template <>
struct engine::EnumTable<engine::ui::GridLayoutGroup::Constraint> {
    static constexpr std::pair<engine::ui::GridLayoutGroup::Constraint, const char*> entries[] = {
        {engine::ui::GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {engine::ui::GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {engine::ui::GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
};
