/*
 * Checks the widgets that place interface parts and the ones that answer touches. The layout tests
 * put plain rectangles on a canvas built in SetUp and compare sizes and positions with values
 * worked out from the screen size. The touch tests click or drag by object path through the UI
 * probe, and the ripple test queues raw taps on the full UI fixture. Widgets that work in their
 * frame update need a stepped frame before they are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"
#include "ui/UiFixture.h"
#include "ui/widgets/Stretch.h"
#include "ui/widgets/UICameraScreenClipping.h"
#include "ui/widgets/UICursorManager.h"
#include "ui/widgets/UIDrag.h"
#include "ui/widgets/UIRaycastFitter.h"
#include "ui/widgets/VerticleLayout.h"

namespace {

using namespace engine;
using engine::ui::RectTransform;

struct LayoutTest : testsupport::EngineTest {
    GameObject* canvas = nullptr;
    void SetUp() override {
        // The base set-up comes first, because the canvas is itself an engine object.
        EngineTest::SetUp();
        canvas = RectTransform::CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        // Lets clicks and drags find the images on the canvas.
        canvas->AddComponent<ui::GraphicRaycaster>();
    }
    // Widgets are siblings on one canvas, so one created later lies in front of those created
    // before it. The mask test relies on this order.
    GameObject* Widget(const char* name, Vector2 size, Vector2 at = Vector2::zero()) {
        GameObject* go = RectTransform::CreateObject(name, canvas->transform());
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return go;
    }
};

TEST_F(LayoutTest, StretchTakesAShareOfTheCanvasPixels) {
    struct Case {
        Stretch::Style style;
        Vector2 relative;
        Vector2 padding;
        Vector2 size;
    };
    // The canvas is 1080 x 1920. Horizontal gives 0.5 * 1080 = 540 and keeps the height of 100;
    // Vertical gives 0.25 * 1920 = 480; Both takes the padding off, 1080 - 81 and 1920 - 20;
    // BasedOnHeight uses 0.5 * 1920 = 960 for both sides.
    const Case cases[] = {
        {Stretch::Style::Horizontal, {0.5f, 1.0f}, {0.0f, 0.0f}, {540.0f, 100.0f}},
        {Stretch::Style::Vertical, {1.0f, 0.25f}, {0.0f, 0.0f}, {1080.0f, 480.0f}},
        {Stretch::Style::Both, {1.0f, 1.0f}, {81.0f, 20.0f}, {999.0f, 1900.0f}},
        {Stretch::Style::BasedOnHeight, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 960.0f}},
        {Stretch::Style::None, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        GameObject* go = Widget("Stretched", {100.0f, 100.0f});
        // Held inactive until style, share and padding are set, so the stretch is not applied with
        // default values.
        go->SetActive(false);
        Stretch* stretch = go->AddComponent<Stretch>();
        stretch->style = c.style;
        stretch->relativeSize = c.relative;
        stretch->borderPadding = c.padding;
        go->SetActive(true);
        Frames(1);
        const Rect r = go->GetComponent<RectTransform>()->rect();
        EXPECT_EQ(Vector2(r.width, r.height), c.size) << static_cast<int>(c.style);
        // After stretching, the component switches itself off, so a later change of size is not
        // picked up. Style None is left out of this check.
        if (c.style != Stretch::Style::None) EXPECT_FALSE(stretch->enabled()) << "applied once";
    }
}

TEST_F(LayoutTest, CameraClippingDividesInWholeUnits) {
    GameObject* go = GameObject::Create("UICamera");
    Camera* cam = go->AddComponent<Camera>();
    UICameraScreenClipping* clipping = go->AddComponent<UICameraScreenClipping>();
    ui::UIScreen::SetSize(1080, 2340);  // 1080 x 480 / 2340 = 221
    const Rect full = UICameraScreenClipping::ClippingRect(Rect(0.0f, 0.1f, 1.0f, 0.8f), false);
    EXPECT_FLOAT_EQ(full.width, 300.0f / 221.0f);
    // The band is centred: x is 0.5 minus half the width, here about 0.5 - 0.68 = -0.18, which
    // lies outside the screen.
    EXPECT_FLOAT_EQ(full.x, 0.5f - 150.0f / 221.0f);
    EXPECT_FLOAT_EQ(full.y, 0.1f) << "y and height stay";
    // The flag selects the narrower band, 265 in place of 300.
    EXPECT_FLOAT_EQ(UICameraScreenClipping::ClippingRect(Rect(0, 0, 1, 1), true).width, 265.0f / 221.0f);
    clipping->CalculateClipping(false);
    EXPECT_EQ(cam->rect(), Rect(0.0f, 0.0f, 1.0f, 1.0f)) << "a band wider than the screen is the screen";
    ui::UIScreen::SetSize(1536, 2048);  // wider than 9:16
    clipping->CalculateClipping(true);
    // Again centred: (1 - 0.83) / 2 = 0.085 on either side.
    EXPECT_FLOAT_EQ(cam->rect().x, 0.085f);
    EXPECT_FLOAT_EQ(cam->rect().width, 0.83f);
    ui::UIScreen::SetSize(1080, 1920);
    GameObject::Create("NoCamera")->AddComponent<UICameraScreenClipping>();
    Frames(1);
    EXPECT_TRUE(Logged("The UICameraScreenClipping script is not attached to a Camera"));
}

TEST_F(LayoutTest, TheGuideMaskPassesAClickToWhatLiesBelowIt) {
    struct Case {
        const char* name;
        bool mask;
        int clicks;
    };
    for (const Case c : {Case{"mask under the hole", true, 1}, Case{"no mask", false, 0}}) {
        // Target, mask and hole are stacked in this order, so the hole on top gets the click. It
        // reaches the button only when the image between them carries the mask's tag.
        GameObject* button = Widget("Target", {200.0f, 200.0f});
        button->AddComponent<ui::Image>();
        int clicks = 0;
        button->AddComponent<ui::Button>()->onClick.Add(&clicks, [&clicks] { ++clicks; });
        GameObject* mask = Widget("Mask", {1080.0f, 1920.0f});
        mask->AddComponent<ui::Image>();
        if (c.mask) mask->SetTag("GuildMask");
        GameObject* hole = Widget("Hole", {200.0f, 200.0f});
        hole->AddComponent<ui::Image>();
        hole->AddComponent<UIRaycastFitter>();
        testsupport::UiProbe probe;
        ASSERT_TRUE(probe.Click("Canvas/Hole"));
        EXPECT_EQ(clicks, c.clicks) << c.name;
        for (GameObject* go : {button, mask, hole})
            Object::Destroy(go);
        // Lets the destroyed widgets go before the next case creates others under the same names,
        // and while the counter captured by the button still exists.
        Frames(1);
    }
}

TEST_F(LayoutTest, AVerticalStackSkipsInactiveRectangles) {
    GameObject* go = GameObject::Create("Stack");
    VerticleLayout* stack = go->AddComponent<VerticleLayout>();
    // The first rectangle goes to 100 and every active one after it 50 lower. B is inactive and
    // takes up no place, so C lands on 50 and not on 0.
    stack->init = 100;
    stack->offset = -50;
    for (const char* name : {"A", "B", "C"})
        stack->rectTransforms.push_back(Widget(name, {10.0f, 10.0f})->GetComponent<RectTransform>());
    stack->rectTransforms[1]->gameObject()->SetActive(false);
    // The stack is laid out in the next frame, not by this call, and the mark is cleared once that
    // is done.
    stack->SetDirty(true);
    Frames(1);
    EXPECT_FALSE(stack->Dirty());
    EXPECT_EQ(stack->rectTransforms[0]->anchoredPosition(), Vector2(0.0f, 100.0f));
    EXPECT_EQ(stack->rectTransforms[2]->anchoredPosition(), Vector2(0.0f, 50.0f));
}

TEST_F(LayoutTest, SwipesOnAPanel) {
    struct Case {
        Vector2 move;
        SwipeDir dir;
    };
    // The longer axis decides, and a tie goes to the vertical one: (1, 1) is Up, while (-4, 2) is
    // Left. No movement at all gives None.
    const Case cases[] = {{{-1.0f, 1.0f}, SwipeDir::Up},   {{0.0f, -3.0f}, SwipeDir::Down},
                          {{5.0f, 1.0f}, SwipeDir::Right}, {{-4.0f, 2.0f}, SwipeDir::Left},
                          {{1.0f, 1.0f}, SwipeDir::Up},    {{0.0f, 0.0f}, SwipeDir::None}};
    for (const Case& c : cases)
        EXPECT_EQ(UIDrag::Classify(c.move), c.dir) << c.move.x << "," << c.move.y;

    GameObject* panel = Widget("Panel", {800.0f, 800.0f});
    panel->AddComponent<ui::Image>();
    UIDrag* drag = panel->AddComponent<UIDrag>();
    // A press has to travel more than this to count: the drag of 60 stays below it, the drag of
    // 300 passes it.
    drag->sensitivity = 100.0f;
    std::vector<SwipeDir> swipes;
    drag->onHandleDir = [&swipes](SwipeDir d) { swipes.push_back(d); };
    testsupport::UiProbe probe;
    probe.Drag("Canvas/Panel", Vector2(0.0f, 60.0f), 30);  // too short, however long it is held
    EXPECT_TRUE(swipes.empty());
    // The drag covers the needed distance three times over in six frames, yet may report only
    // once.
    probe.Drag("Canvas/Panel", Vector2(0.0f, -300.0f), 6);
    EXPECT_EQ(swipes, std::vector<SwipeDir>{SwipeDir::Down}) << "one swipe per press";
}

struct RippleTest : uitest::UiFixture {};

TEST_F(RippleTest, ATapInARunShowsARippleThatReturnsToItsPoolAfterHalfARealSecond) {
    UICursorManager* cursor = UICursorManager::Instance();
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->actived.size(), 0u);
    Frames(60);                // past the double-tap window of the run's first moments
    Time::SetTimeScale(0.0f);  // ripples fade on real time
    Input::QueueTap(1, Vector2(540.0f, 400.0f));
    Frames(2);
    ASSERT_EQ(cursor->actived.size(), 1u);
    // Kept to look at the ripple after it has left the active list; it returns to a pool, so the
    // object is still there with its sprite switched off.
    UICursorClick* ripple = cursor->actived[0];
    EXPECT_TRUE(ripple->sprite->enabled());
    EXPECT_NEAR(ripple->transform()->position().y, 400.0f, 1e-3f) << "at the tap";
    Frames(20, 0.02f);
    EXPECT_EQ(cursor->actived.size(), 1u) << "0.4 s in";
    // Brings the time to a little over 0.5 s, just past the life of a ripple.
    Frames(6, 0.02f);
    EXPECT_TRUE(cursor->actived.empty());
    EXPECT_FALSE(ripple->sprite->enabled());

    Time::SetTimeScale(1.0f);
    Frames(30);  // a single tap again, not a double tap
    cursor->isActive = false;
    Input::QueueTap(1, Vector2(540.0f, 400.0f));
    Frames(2);
    EXPECT_TRUE(cursor->actived.empty()) << "switched off: no ripple";
}

}  // namespace
