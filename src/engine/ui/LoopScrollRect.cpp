/*
 * Shows a long list through a small pool of cells that are reused as the content scrolls.
 * RefillCells sizes the content for all rows and jumps to one of them, and LateUpdate calls Layout
 * when the content has moved. Layout creates cells as needed, gives each a row, positions it and
 * hands it the row's entry. cells_ and rows_ run in parallel: rows_[i] is the row cell i shows, or
 * -1 for none.
 */
#include "engine/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/ILoopScrollCell.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<LoopScrollRect>("LoopScrollRect")
        .RequireTransform("RectTransform")
        .Field("cellTemplate", &LoopScrollRect::cellTemplate)
        .Field("cellHeight", &LoopScrollRect::cellHeight)
        .Field("spacing", &LoopScrollRect::spacing);
    return true;
}();

const std::any kNothing;

// Each receiver on the cell gets the entry, including disabled ones; only components about to be
// destroyed are left out.
void Hand(GameObject* cell, const std::any& entry) {
    for (const auto& c : cell->components()) {
        if (c->IsDestroyPending()) continue;
        if (auto* receiver = dynamic_cast<ILoopScrollCell*>(c.get())) receiver->ScrollCellContent(entry);
    }
}

}  // namespace

// Copies the settings but not the cells, so the two lists never share pooled objects.
LoopScrollRect::LoopScrollRect(const LoopScrollRect& other)
    : UIBehaviour(other),
      cellTemplate(other.cellTemplate),
      cellHeight(other.cellHeight),
      spacing(other.spacing) {}

ScrollRect* LoopScrollRect::Scroll() const {
    return gameObject()->GetComponent<ScrollRect>();
}

void LoopScrollRect::LateUpdate() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    // An exact comparison is enough, as laidAt_ is a stored copy of the same value. Only movement
    // is noticed here; a changed count or entry needs RefillCells or RefreshCells.
    if (content == nullptr || content->anchoredPosition().y == laidAt_) return;
    Layout(false);
}

int LoopScrollRect::FirstVisibleRow() const {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr || Stride() <= 0.0f) return 0;
    // With a stride of 50 and the content moved up by 120, the first row is floor(2.4) = 2. The
    // clamp handles content pulled beyond either end and gives 0 for an empty list.
    const int row = static_cast<int>(std::floor(content->anchoredPosition().y / Stride()));
    return std::clamp(row, 0, std::max(0, totalCount - 1));
}

void LoopScrollRect::RefillCells(int offset) {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    scroll->StopMovement();
    // The content hangs from the top of the view and is as tall as all rows together.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    const int count = std::max(0, totalCount);
    // The last row has no gap after it: 10 rows with a stride of 50 and a spacing of 10 need 490.
    // For no rows the result would be negative, so it is held at 0.
    content->SetSizeDelta({content->sizeDelta().x, std::max(0.0f, count * Stride() - spacing)});
    const int first = std::clamp(offset, 0, std::max(0, count - 1));
    content->SetAnchoredPosition({content->anchoredPosition().x, first * Stride()});
    Layout(true);
}

// Hands out the entries again at the current scroll position; unlike RefillCells it does not
// resize the content.
void LoopScrollRect::RefreshCells() {
    Layout(true);
}

void LoopScrollRect::Layout(bool refill) {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr || cellTemplate == nullptr || Stride() <= 0.0f) return;
    const float viewHeight = scroll->viewRect()->rect().height;
    // The extra cell covers rows cut off at both edges. A view of 220 with a stride of 50 gives 5
    // + 1 = 6, and at a scroll of 40 it does touch rows 0 to 5.
    const size_t needed =
        totalCount > 0 ? static_cast<size_t>(std::ceil(std::max(viewHeight, 0.0f) / Stride())) + 1 : 0;
    // Made once, when the view first needs them; a cell destroyed meanwhile is made again.
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i]) continue;
        cells_[i] = Instantiate(cellTemplate, content->transform());
        // No real row equals -1, so the new cell is sure to be positioned and filled below.
        rows_[i] = -1;
    }
    while (cells_.size() < needed) {
        cells_.emplace_back(Instantiate(cellTemplate, content->transform()));
        rows_.push_back(-1);
    }
    // Recorded before any cell receives its entry, so if a receiver moves the content, the next
    // LateUpdate sees the difference.
    laidAt_ = content->anchoredPosition().y;
    const int first = FirstVisibleRow();
    const int pool = static_cast<int>(cells_.size());
    for (int k = 0; k < pool; ++k) {
        GameObject* cell = cells_[static_cast<size_t>(k)].Get();
        // Row r always goes to cell r % pool, so a scroll moves only the cells that leave the view.
        int row = first + ((k - first % pool) + pool) % pool;
        if (row >= totalCount || static_cast<size_t>(k) >= needed) row = -1;
        int& shown = rows_[static_cast<size_t>(k)];
        if (row < 0) {
            if (cell->activeSelf()) cell->SetActive(false);
            // Forgets the row, so the cell is filled afresh when it is next shown.
            shown = -1;
            continue;
        }
        if (!cell->activeSelf()) cell->SetActive(true);
        // A cell that keeps its row is left alone while scrolling; a refill goes on, since the
        // entry behind the row may have changed.
        if (row == shown && !refill) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(cell->transform())) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetSizeDelta({0.0f, cellHeight});
            rect->SetAnchoredPosition({0.0f, -row * Stride()});
        }
        shown = row;
        const size_t at = static_cast<size_t>(row);
        // A row beyond the end of objectsToFill still gets a cell, which receives an empty value
        // in place of an entry.
        Hand(cell, at < objectsToFill.size() ? objectsToFill[at] : kNothing);
    }
}

}  // namespace engine::ui
