#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class ScrollRect;

/// A vertical list of many rows drawn with a few cells: beside the object's ScrollRect it keeps only
/// as many copies of `cellTemplate` as the viewport can show, places them at the rows in view and
/// hands each cell that comes to a new row that row's item (ILoopScrollCell on the cell's
/// components). Cells are made when the view first needs them; scrolling reuses them. It follows the
/// content's position after the scroll view's own step (add it after the ScrollRect).
class LoopScrollRect : public UIBehaviour {
public:
    LoopScrollRect() = default;
    LoopScrollRect(const LoopScrollRect& other);

    /// The row template (kept inactive; copies go under the scroll view's content).
    GameObject* cellTemplate = nullptr;
    /// A row's height.
    float cellHeight = 100.0f;
    /// The gap between rows.
    float spacing = 0.0f;
    /// The number of rows.
    int totalCount = 0;
    /// The rows' items (a row past the end gets an empty value).
    std::vector<std::any> objectsToFill;

    /// Lays the rows out again with the view at row `offset` and hands every cell in view its item.
    void RefillCells(int offset = 0);
    /// Hands every cell in view its item again, keeping the view where it is.
    void RefreshCells();
    /// The first row in view.
    int FirstVisibleRow() const;
    /// The cells made so far (inactive ones included; a destroyed one reads null).
    const std::vector<Ref<GameObject>>& cells() const { return cells_; }

    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    float Stride() const { return cellHeight + spacing; }
    void Layout(bool refill);

    std::vector<Ref<GameObject>> cells_;
    /// The row each cell shows (-1: none).
    std::vector<int> rows_;
    /// The content's position at the last layout.
    float laidAt_ = 0.0f;
};

}  // namespace engine::ui
