#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ui;
using uitest::MakeRect;

namespace {

// A child's rectangle in its parent's space: (xMin, yMin, width, height).
Rect InParent(RectTransform* rt) {
    const Rect r = rt->rect();
    const Vector3 p = rt->localPosition();
    return Rect(p.x + r.x, p.y + r.y, r.width, r.height);
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

LayoutElement* Element(RectTransform* rt, float preferredW, float preferredH, float flexibleW = -1,
                       float flexibleH = -1) {
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(preferredW);
    e->SetPreferredHeight(preferredH);
    e->SetFlexibleWidth(flexibleW);
    e->SetFlexibleHeight(flexibleH);
    return e;
}

struct LayoutTest : testsupport::EngineTest {};

// A 300 x 500 column with padding, spacing, two fixed rows and one flexible row.
TEST_F(LayoutTest, VerticalGroupSizesChildrenByPreferredAndFlexibleSizes) {
    RectTransform* group = MakeRect("Column", nullptr, {300, 500});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 20, 20});
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", group, {1, 1});
    RectTransform* b = MakeRect("B", group, {1, 1});
    RectTransform* c = MakeRect("C", group, {1, 1});
    Element(a, 50, 100);
    Element(b, 80, 50);
    Element(c, -1, 40, -1, 1);
    ExpectRect(InParent(a), -140, 130, 280, 100);
    ExpectRect(InParent(b), -140, 75, 280, 50);
    ExpectRect(InParent(c), -140, -230, 280, 300);  // 40 plus all 260 spare
    EXPECT_FLOAT_EQ(v->preferredHeight(), 20 + 100 + 5 + 50 + 5 + 40 + 20);
    EXPECT_FLOAT_EQ(v->preferredWidth(), 80 + 20);
    EXPECT_FLOAT_EQ(v->flexibleHeight(), 1);

    // Less room than the preferred sizes: every child shrinks by the same share towards its minimum.
    group->SetSizeDelta({300, 155});
    EXPECT_NEAR(InParent(a).height, 100 * (155 - 50.0f) / 190, 1e-3f);

    // A deactivated child leaves the column, and the others close up.
    group->SetSizeDelta({300, 500});
    b->gameObject()->SetActive(false);
    ExpectRect(InParent(c), -140, -230, 280, 355);
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
    RectTransform* group = MakeRect("Row", nullptr, {400, 100});
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetSpacing(10);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = MakeRect("A", group, {50, 40});
    RectTransform* b = MakeRect("B", group, {70, 20});
    // 130 of content centred in 400: starts at -65.
    ExpectRect(InParent(a), -65, -20, 50, 40);
    ExpectRect(InParent(b), -5, -10, 70, 20);

    h->SetChildAlignment(TextAnchor::LowerRight);
    ExpectRect(InParent(b), 130, -50, 70, 20);
    h->SetPadding({0, 15, 0, 5});
    ExpectRect(InParent(b), 115, -45, 70, 20);
}

TEST_F(LayoutTest, GridPlacesEqualCellsFromItsStartCorner) {
    RectTransform* group = MakeRect("Grid", nullptr, {300, 300});
    auto* g = group->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 10});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell" + std::to_string(i), group, {1, 1}));
    ExpectRect(InParent(cells[0]), -150, 100, 100, 50);
    ExpectRect(InParent(cells[1]), -40, 100, 100, 50);
    ExpectRect(InParent(cells[2]), -150, 40, 100, 50);
    ExpectRect(InParent(cells[4]), -150, -20, 100, 50);
    EXPECT_FLOAT_EQ(g->preferredHeight(), 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(g->preferredWidth(), 210);

    g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    ExpectRect(InParent(cells[0]), -40, -20, 100, 50);  // third row from the top
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    g->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    // Two 100-wide cells (and their spacing) fit in 300, so the grid stays two columns.
    ExpectRect(InParent(cells[2]), -150, 40, 100, 50);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsGroupAndText) {
    RectTransform* list = MakeRect("List", nullptr, {200, 10});
    list->SetPivot({0.5f, 1});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* row = MakeRect("Row", list, {1, 1});
    Element(row, -1, 30);
    RectTransform* label = MakeRect("Label", list, {1, 1});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");  // 390 wide: two lines at 200
    EXPECT_FLOAT_EQ(list->rect().height, 30 + 40);
    EXPECT_FLOAT_EQ(label->rect().width, 200);

    text->SetText("short");
    EXPECT_FLOAT_EQ(list->rect().height, 30 + 20);
    row->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(list->rect().height, 20);
    // The fitter keeps the top edge where it was: the pivot is at the top.
    EXPECT_FLOAT_EQ(list->rect().yMax(), 0);
}

// Layout work happens when something changed and is read, never as a per-frame cost.
TEST_F(LayoutTest, LayoutIsRebuiltOnlyWhenMarkedAndBeforeItIsRead) {
    RectTransform* group = MakeRect("Column", nullptr, {100, 100});
    group->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* a = MakeRect("A", group, {1, 1});
    LayoutElement* e = Element(a, -1, 10);
    Frames(2);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);
    Frames(3);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);

    e->SetMinHeight(60);
    e->SetMinHeight(70);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    EXPECT_FLOAT_EQ(a->rect().height, 100);  // reading applies it (forced to expand: 100)
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);

    // Children added, moved or removed mark the group too.
    RectTransform* b = MakeRect("B", group, {1, 1});
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    Frames(1);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);
    // A keeps its minimum 70, the 30 spare is shared: A 85 on top, B 15 below.
    EXPECT_FLOAT_EQ(InParent(b).y, -50);
    b->SetAsFirstSibling();
    EXPECT_FLOAT_EQ(InParent(b).y, 35);
    Object::Destroy(b->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(a->rect().height, 100);
}

}  // namespace
