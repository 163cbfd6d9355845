/*
 * Checks that a scrolling list shows many rows with a handful of reused cells. The fixture builds
 * a masked view with a scroll rect, an inactive cell template and the list itself, all on one
 * canvas. Tests fill the list's data, call RefillCells, move the scroll position and run a frame
 * so the list can catch up. Each cell carries a recorder that keeps the text it was last given and
 * appends it to a log shared through a static pointer, so tests can tell both what is in view and
 * which cells were handed new content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILoopScrollCell.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records what its cell was handed.
struct Recorder : Behaviour, ILoopScrollCell {
    // Static because the list makes its own cells from the template, and the test has no chance to
    // give each one a pointer.
    static inline std::vector<std::string>* handed = nullptr;
    std::string shows;
    void ScrollCellContent(const std::any& entry) override {
        // The pointer form of any_cast returns null for an empty value or another type instead of
        // throwing, so a row without an item becomes visible as text.
        const auto* text = std::any_cast<std::string>(&entry);
        shows = text != nullptr ? *text : "<nothing>";
        if (handed != nullptr) handed->push_back(shows);
    }
};

struct LoopScrollRectTest : testsupport::EngineTest {
    std::vector<std::string> handed;
    ScrollRect* scroll = nullptr;
    LoopScrollRect* list = nullptr;
    GameObject* cell = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The vector belongs to the fixture, so TearDown clears the pointer before the vector goes
        // away.
        Recorder::handed = &handed;
        Canvas* canvas = uitest::MakeCanvas("Canvas");
        RectTransform* view = uitest::MakeRect("View", canvas->transform(), {400, 450});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = uitest::MakeRect("Content", view, {0, 0});
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        cell = uitest::MakeRect("Cell", view, {400, 100})->gameObject();
        cell->AddComponent<Image>();
        cell->AddComponent<Recorder>();
        // The template is a child of the view, so left active it would be in the hierarchy beside
        // the cells made from it.
        cell->SetActive(false);
        list = view->gameObject()->AddComponent<LoopScrollRect>();
        list->cellTemplate = cell;
        list->cellHeight = 100;
        list->spacing = 50;  // rows 150 apart: three rows and a part in view
    }
    void TearDown() override {
        Recorder::handed = nullptr;
        EngineTest::TearDown();
    }
    void Fill(int n) {
        // Changes only the data; the tests call RefillCells afterwards to bring the cells in line.
        list->totalCount = n;
        list->objectsToFill.clear();
        for (int i = 0; i < n; ++i)
            list->objectsToFill.emplace_back("item " + std::to_string(i));
    }
    // What each cell in view shows, top first.
    std::vector<std::string> InView() const {
        std::vector<std::pair<float, std::string>> rows;
        for (const auto& ref : list->cells()) {
            GameObject* go = ref.Get();
            // Cells that are not needed are expected to be inactive, so they do not count as in
            // view.
            if (go == nullptr || !go->activeInHierarchy()) continue;
            // Rows further down have a lower y, so the negated value sorts them from top to
            // bottom.
            rows.emplace_back(-static_cast<RectTransform*>(go->transform())->anchoredPosition().y,
                              go->GetComponent<Recorder>()->shows);
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> out;
        for (auto& row : rows)
            out.push_back(row.second);
        return out;
    }
};

TEST_F(LoopScrollRectTest, AFewCellsShowManyRowsAndAScrollHandsOnlyTheCellsThatCameIntoView) {
    Fill(100);
    list->RefillCells();
    EXPECT_EQ(list->cells().size(), 4u) << "the rows a view can show, and one";
    EXPECT_EQ(InView(), (std::vector<std::string>{"item 0", "item 1", "item 2", "item 3"}));
    // Drops what the first fill handed out, so only the scroll's own work is recorded.
    handed.clear();
    // One row and a half down: the cell of row 0 moves to row 4.
    scroll->SetVerticalNormalizedPosition(1.0f - 225.0f / (100 * 150 - 50 - 450));
    // The content is 100 * 150 - 50 = 14950 high, which leaves 14500 to scroll. At 225 the view
    // covers 225 to 675: row 1 (150 to 250) is still partly in view and row 4 (600 to 700) has
    // just entered.
    Frames(1);
    EXPECT_EQ(list->FirstVisibleRow(), 1);
    EXPECT_EQ(handed, (std::vector<std::string>{"item 4"}));
    EXPECT_EQ(InView(), (std::vector<std::string>{"item 1", "item 2", "item 3", "item 4"}));
    // To the end: the last row shows, past it nothing.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(1);
    const std::vector<std::string> end = InView();
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back(), "item 99");
    EXPECT_EQ(list->cells().size(), 4u);
}

TEST_F(LoopScrollRectTest, FewerRowsThanCellsHideTheRestAndARefillStartsAtTheTop) {
    Fill(100);
    list->RefillCells();
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(1);
    Fill(2);
    // The count stays 2 while only one item is left, so row 1 has nothing to show.
    list->objectsToFill.resize(1);  // a row without an item gets an empty value
    list->RefillCells();
    EXPECT_EQ(InView(), (std::vector<std::string>{"item 0", "<nothing>"}));
    Fill(0);
    list->RefillCells();
    EXPECT_TRUE(InView().empty());
}

}  // namespace
