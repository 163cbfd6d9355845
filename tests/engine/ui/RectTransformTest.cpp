/*
 * Checks how anchors, pivot, size and anchored position combine into a rectangle, and how that
 * holds up when parents resize, objects are copied or reparented, and the screen changes. Most
 * tests set values on one side of the relation and read the other, using unrotated parents so that
 * results can be worked out by adding. A rectangle is expressed relative to its own pivot, while
 * the local position places that pivot in the parent's space. The last test covers the root
 * canvas, whose size and scale follow from the screen size and the scaler's settings.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIScreen.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ui;
using uitest::MakeRect;

namespace {

// Counts the size notifications of the object it sits on, so a test can check how often they
// arrive and not just that they do.
class SizeWatcher : public UIBehaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct RectTransformTest : testsupport::EngineTest {};

// A 400 x 200 parent centred at the origin; each case places one child in it.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndTheLocalPosition) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Relative to the child's own pivot, so its x and y depend only on size and pivot: 100
        // wide with pivot 0.5 starts at -50.
        Rect rect;
        Vector2 localPosition;
    };
    // For the margins case, the anchors span the whole 400 x 200 parent and sizeDelta is added:
    // 400 - 20 = 380 by 200 - 10 = 190. For the top left corner, the anchor lies at (-200, 100),
    // and the offset (5, -5) puts the pivot at (-195, 95). In the last case the anchors span x 0
    // to 200, and a pivot of 1 picks the right end, 200.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {-190, -95, 380, 190},
         {0, 0}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {50, 50}, {5, -5}, {0, -50, 50, 50}, {-195, 95}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {-200, 0, 400, 30}, {0, -100}},
        {"right half, pivot right",
         {0.5f, 0},
         {1, 1},
         {1, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -100, 200, 200},
         {200, 0}},
    };
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(c.what, parent, {0, 0});
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        EXPECT_EQ(Vector2(rt->localPosition().x, rt->localPosition().y), c.localPosition);
    }
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentAndHearOfIt) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* child = MakeRect("Child", parent, {0, 0});
    uitest::Stretch(child);
    // Offsets are measured from the parent's lower left and upper right corners: the width is 400
    // - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // Added after the offsets are set, so those changes are not in the count.
    auto* watcher = child->gameObject()->AddComponent<SizeWatcher>();
    RectTransform* fixed = MakeRect("Fixed", parent, {50, 50});
    fixed->SetAnchorMin({1, 1});
    fixed->SetAnchorMax({1, 1});
    ExpectRect(child->rect(), -180, -70, 360, 140);
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));

    // The margins stay and the size follows: 600 - 40 = 560 and 400 - 60 = 340. One change of the
    // parent must reach the child as one notification.
    parent->SetSizeDelta({600, 400});
    ExpectRect(child->rect(), -280, -170, 560, 340);
    EXPECT_EQ(watcher->changes, 1);
    // The corner-anchored child keeps its size and moves with the corner.
    ExpectRect(fixed->rect(), -25, -25, 50, 50);
    EXPECT_EQ(fixed->localPosition(), Vector3(300, 200, 0));

    // Asks for a final width rather than a difference. The anchors still span the 600 wide parent,
    // so the size delta has to make up -500; the anchors themselves stay as they were.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
    EXPECT_EQ(child->anchorMin(), Vector2(0, 0));

    parent->transform()->SetLocalPosition({1000, 500, 0});
    // The corners start at the lower left, and index 2 is the one diagonally opposite.
    const auto corners = child->GetWorldCorners();
    const Vector3 lowerLeft = corners[0];
    const Vector3 upperRight = corners[2];
    // Nothing is scaled or rotated, so the world size equals the local one: the new width of 100
    // and the height of 340 from before. The check below subtracts half of each because the pivot
    // is central.
    EXPECT_EQ(upperRight - lowerLeft, Vector3(100, 340, 0));
    EXPECT_EQ(Vector2(lowerLeft.x, lowerLeft.y),
              Vector2(1000 + child->localPosition().x - 50, 500 + child->localPosition().y - 170));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndCopiesKeepAnchoredValues) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* child = MakeRect("Child", parent, {40, 40});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    // The anchor is the parent's lower left corner, (-200, -100), so a local position of (-150,
    // -50) lies 50 from it on both axes. The z value passes through unchanged.
    child->SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(child->anchoredPosition3D(), Vector3(50, 50, 3));
    child->SetPosition({10, 10, 0});
    // The parent sits at the world origin, so world (10, 10) is also the local position: 10 + 200
    // = 210 and 10 + 100 = 110.
    EXPECT_EQ(child->anchoredPosition(), Vector2(210, 110));

    RectTransform* stretched = MakeRect("Stretched", child, {0, 0});
    uitest::Stretch(stretched);
    RectTransform* big = MakeRect("Big", nullptr, {1000, 800});
    // The copy goes under a parent of another size, which tells anchored values apart from local
    // ones: the former are kept, and the latter is worked out again from the new corner at (-500,
    // -400).
    auto* copy = static_cast<RectTransform*>(Object::Instantiate(child->gameObject(), big)->transform());
    EXPECT_EQ(copy->anchoredPosition(), Vector2(210, 110));
    EXPECT_EQ(copy->sizeDelta(), Vector2(40, 40));
    EXPECT_EQ(copy->localPosition(), Vector3(-500 + 210, -400 + 110, 0));
    auto* copyStretched = dynamic_cast<RectTransform*>(copy->GetChild(0));
    ASSERT_NE(copyStretched, nullptr);
    // The nested child is copied too and stretches over its copied parent, 40 x 40.
    ExpectRect(copyStretched->rect(), -20, -20, 40, 40);

    // Keeping the world pose while moving under another parent changes the anchored position.
    child->SetParent(big, true);
    EXPECT_EQ(child->position(), Vector3(10, 10, 0));
    // The opposite of the copy: the world position is held, so the anchored one is measured again
    // from the bigger parent's corner, 10 + 500 and 10 + 400.
    EXPECT_EQ(child->anchoredPosition(), Vector2(510, 410));
}

TEST_F(RectTransformTest, AUiComponentTurnsAPlainTransformIntoARectangleKeepingTheTree) {
    GameObject* parent = uitest::MakeRect("Parent", nullptr, {200, 200})->gameObject();
    GameObject* go = GameObject::Create("Plain", parent->transform());
    go->transform()->SetLocalPosition({5, 6, 7});
    GameObject* kid = GameObject::Create("Kid", go->transform());
    go->AddComponent<Image>();
    // A C++ object cannot change its type, so the component brings in a new transform object. Ask
    // for the transform again after adding one; a pointer taken earlier does not refer to the
    // rectangle.
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->parent(), parent->transform());
    // The links must hold in both directions: the child is found under the new transform and names
    // it as its parent, and the grandparent finds it by name.
    EXPECT_EQ(rt->GetChild(0), kid->transform());
    EXPECT_EQ(kid->transform()->parent(), rt);
    EXPECT_EQ(rt->localPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(parent->transform()->Find("Plain"), rt);
}

TEST_F(RectTransformTest, RootCanvasFillsTheScreenAtTheScalersFactor) {
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    RectTransform* rt = canvas->rectTransform();
    ExpectRect(rt->rect(), -540, -960, 1080, 1920);
    // The canvas's centre sits at half the screen size, which puts the lower left corner of the
    // screen at the world origin.
    EXPECT_EQ(rt->position(), Vector3(540, 960, 0));

    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    // Both axes agree here: 1080 / 720 and 1920 / 1280 are 1.5. The canvas then measures 1080 /
    // 1.5 = 720 by 1280 in its own units and is scaled up to cover the screen.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    ExpectRect(rt->rect(), -360, -640, 720, 1280);
    EXPECT_EQ(rt->localScale(), Vector3(1.5f, 1.5f, 1.5f));

    struct Case {
        int w, h;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    // The ratios to 720 x 1280 decide each case. The second has 1.5 and 2, and a match of 1 takes
    // the height's 2. The others at 1440 x 1280 have 2 and 1: a match of 0.5 gives the geometric
    // mean, the square root of 2, and not 1.5, while Expand takes the smaller ratio and Shrink the
    // larger.
    const Case cases[] = {
        {1440, 2560, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {1080, 2560, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2.0f},
        {1440, 1280, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.4142135f},
        {1440, 1280, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
        {1440, 1280, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        UIScreen::SetSize(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        // Whatever the factor, the canvas must still cover the screen exactly, so its width
        // shrinks as the scale grows: 1440 / 2 = 720 in the first case.
        EXPECT_NEAR(rt->rect().width * canvas->scaleFactor(), static_cast<float>(c.w), 1e-2f);
        EXPECT_EQ(rt->position(), Vector3(c.w * 0.5f, c.h * 0.5f, 0));
    }
}

}  // namespace
