/*
 * Lays children out as equal cells, first reporting how much room the grid wants and then sizing
 * and placing the cells. The input calls turn child count, constraint, padding and spacing into a
 * width and a height; both layout calls share one routine. The width has to be settled before the
 * vertical calls, since without a constraint the column count is read from the group's current
 * width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Runs during static initialization. It binds setters rather than fields, so a value written
// through a property also marks the layout dirty.
const bool registered = [] {
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .RequireTransform("RectTransform")
        .Property("startCorner", &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::SetConstraintCount);
    return true;
}();

// Rounds up so that a partly filled line counts: 7 children in lines of 3 give (7 + 2) / 3 = 3,
// while 6 give 2.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells of `cell` with `space` between fit in `length`; at least 1, and a non-positive step
// fits as many as there are children.
int CellsThatFit(float length, float padding, float cell, float space, int children) {
    const float step = cell + space;
    if (step <= 0.0f) return std::max(1, children);
    // A line has one gap fewer than cells, so one spacing is added before dividing: length 340,
    // padding 20, cell 100 and space 10 give 330 / 110 = 3. The 0.001 keeps such an exact fit from
    // rounding down to 2.
    const float fit = std::floor((length - padding + space + 0.001f) / step);
    // The cap comes before the cast because converting a float beyond int range is undefined. The
    // lower limit of 1 covers a group narrower than one cell.
    return std::max(1,
                    static_cast<int>(std::min(fit, static_cast<float>(std::numeric_limits<int>::max() / 2))));
}

}  // namespace

void GridLayoutGroup::SetStartCorner(Corner value) {
    startCorner_ = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value) {
    startAxis_ = value;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(const Vector2& value) {
    cellSize_ = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value) {
    spacing_ = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    constraint_ = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // At least 1, because the count becomes a divisor when children are split into lines.
    constraintCount_ = std::max(1, value);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // Aims for a roughly square grid: 7 children prefer ceil(2.65) = 3 columns, while the
        // minimum stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const int columns = CellsThatFit(GroupSize(0), static_cast<float>(padding().horizontal()),
                                         cellSize_.x, spacing_.x, n);
        minRows = CeilDiv(n, columns);
    }
    const float space = static_cast<float>(padding().vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& kids = rectChildren();
    const int n = static_cast<int>(kids.size());
    // The horizontal pass only sizes the cells; the vertical pass places them.
    if (axis == 0) {
        for (RectTransform* child : kids) {
            // Both anchors share one point, so the size delta is the cell's full size instead of
            // an addition to the parent's.
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below use n as an upper bound, which must not be less than their lower bound of
    // 1.
    if (n == 0) return;
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (n > columns) rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (n > rows) columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(GroupSize(0), static_cast<float>(padding().horizontal()), cellSize_.x,
                               spacing_.x, n);
        rows =
            CellsThatFit(GroupSize(1), static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y, n);
    }
    // Relies on the numeric values of Corner: the remainder picks right, the quotient picks lower,
    // so LowerRight = 3 gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perLine = 0, actualColumns = 0, actualRows = 0;
    if (startAxis_ == Axis::Horizontal) {
        perLine = columns;
        // Counts the columns in use, so that a short grid is aligned by what it fills: 2 children
        // with 3 columns take up 2.
        actualColumns = std::clamp(columns, 1, n);
        actualRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        actualRows = std::clamp(rows, 1, n);
        actualColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vector2 required(
        static_cast<float>(actualColumns) * cellSize_.x + static_cast<float>(actualColumns - 1) * spacing_.x,
        static_cast<float>(actualRows) * cellSize_.y + static_cast<float>(actualRows - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // With 3 cells per line, child 5 lands at column 2, row 1 when filling horizontally and at
        // column 1, row 2 when filling vertically.
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine::ui
