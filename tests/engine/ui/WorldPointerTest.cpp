/*
 * Checks which object receives a tap when colliders, world-space canvases and screen-space UI
 * compete for the same screen point. The fixture places a main camera with a physics raycaster at
 * the origin, and its helpers set up tappable boxes and a signboard in front of it. Tests project
 * world points to the screen through that camera, hand them to the probe, and read the outcome
 * from recorded event names, click counters or a slider's value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"

using namespace engine;
using namespace engine::ui;
using uitest::MakeRect;

namespace {

// A scene object that takes taps, as the thief and room furniture do.
class TapTarget : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Kept in order of arrival, so a comparison checks both which events came and that the press
    // preceded the click.
    std::vector<std::string> events;
    Vector3 lastPoint;
    void OnPointerDown(PointerEventData& e) override {
        events.push_back("down");
        lastPoint = e.pointerPressRaycast.worldPosition;
    }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};

struct WorldPointerTest : testsupport::EngineTest {
    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    testsupport::UiProbe* probe = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Created after the base SetUp and deleted before the base TearDown. A plain member would
        // be built before the first and outlive the second.
        probe = new testsupport::UiProbe();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();  // at the origin, looking along +z
        raycaster = eye->AddComponent<PhysicsRaycaster>();
    }
    void TearDown() override {
        delete probe;
        EngineTest::TearDown();
    }
    // A tappable box of `size` at `position`; the collider sits on a child, the handler on the object.
    TapTarget* Box(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        GameObject* body = GameObject::Create("body", go->transform());
        // The layer goes on the child because that is where the collider sits; the parent with the
        // handler keeps its own.
        body->SetLayer(layer);
        body->AddComponent<BoxCollider>()->SetSize(size);
        return go->AddComponent<TapTarget>();
    }
    // Drops the depth, so all points along one line of sight give the same result: (0, 0, 10) and
    // (0, 0, 20) both land on the screen centre.
    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // A world-space canvas of 4 x 3 units at `z`, with a 2 x 1 button in its middle.
    Button* RoomSign(float z, int* clicks) {
        GameObject* go = RectTransform::CreateObject("Sign");
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        canvas->worldCamera = camera;
        go->AddComponent<GraphicRaycaster>();
        auto* rt = static_cast<RectTransform*>(go->transform());
        // The scale of 0.01 turns these 400 x 300 canvas units into 4 x 3 world units, and the
        // button's 200 x 100 into 2 x 1.
        rt->SetSizeDelta({400, 300});
        rt->SetPosition(Vector3(0, 0, z));
        rt->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        RectTransform* b = MakeRect("Buy", rt, {200, 100});
        b->gameObject()->AddComponent<Image>();
        auto* button = b->gameObject()->AddComponent<Button>();
        // The caller's counter is held by pointer, so it must live for as long as the button can
        // be clicked.
        button->onClick.Add(this, [clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(WorldPointerTest, ATapReachesTheNearestColliderAndItsHandlerAbove) {
    TapTarget* thief = Box("thief", {0, 0, 20}, {2, 2, 2});
    TapTarget* wall = Box("wall", {0, 0, 40}, {30, 30, 1});
    probe->TapAt(ScreenOf({0, 0, 20}));
    EXPECT_EQ(thief->events, (std::vector<std::string>{"down", "click"}));
    EXPECT_TRUE(wall->events.empty()) << "the nearer collider takes the tap";
    // The box is 2 deep and centred at z 20, so its near face is at 20 - 1 = 19.
    EXPECT_NEAR(thief->lastPoint.z, 19.0f, 1e-3f) << "where the ray met the box";

    // On its way to x 5 at z 40 the ray passes z 20 at x 2.5, well outside the thief's half width
    // of 1.
    probe->TapAt(ScreenOf({5, 0, 40}));  // beside the thief: only the wall is there
    EXPECT_EQ(wall->events, (std::vector<std::string>{"down", "click"}));
    EXPECT_EQ(thief->events.size(), 2u);

    // The wall reaches only 15 above its centre, so a ray aimed at y 30 misses it too.
    probe->TapAt(ScreenOf({0, 30, 40}));  // above everything
    EXPECT_EQ(wall->events.size(), 2u);
    EXPECT_EQ(thief->events.size(), 2u);
}

TEST_F(WorldPointerTest, LayersTheCameraOrTheRaycasterLeaveOutAreTappedThrough) {
    TapTarget* thief = Box("thief", {0, 0, 20}, {2, 2, 2}, 8);
    TapTarget* wall = Box("wall", {0, 0, 40}, {30, 30, 1});
    struct Case {
        const char* name;
        int cullingMask;
        int eventMask;
        bool thiefHit;
    };
    // A mask of -1 has every layer bit set, and ~(1 << 8) clears only bit 8. Either mask alone is
    // enough to hide the thief, while the wall on layer 0 stays in both.
    const Case cases[] = {
        {"both take layer 8", -1, -1, true},
        {"the raycaster leaves it out", -1, ~(1 << 8), false},
        {"the camera does not see it", ~(1 << 8), -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The targets are shared by all cases, so events left from the previous one would spoil
        // the emptiness checks.
        thief->events.clear();
        wall->events.clear();
        camera->SetCullingMask(c.cullingMask);
        raycaster->eventMask = c.eventMask;
        probe->TapAt(ScreenOf({0, 0, 20}));
        EXPECT_EQ(thief->events.empty(), !c.thiefHit);
        EXPECT_EQ(wall->events.empty(), c.thiefHit);
    }
}

TEST_F(WorldPointerTest, ScreenSpaceUiAboveTheWorldTakesTheTapFirst) {
    TapTarget* thief = Box("thief", {0, 0, 20}, {2, 2, 2});
    Canvas* hud = uitest::MakeCanvas("Hud");
    RectTransform* pause = MakeRect("Pause", hud->transform(), {300, 300});
    pause->gameObject()->AddComponent<Image>();
    int paused = 0;
    pause->gameObject()->AddComponent<Button>()->onClick.Add(this, [&paused] { ++paused; });
    const Vector2 centre = ScreenOf({0, 0, 20});
    // Makes sure button and thief really lie under the same point; otherwise an untouched thief
    // would prove nothing.
    ASSERT_EQ(centre, probe->ScreenCenter("Hud/Pause"));
    probe->TapAt(centre);
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(thief->events.empty());
}

TEST_F(WorldPointerTest, AWorldSpaceCanvasTakesTapsThroughItsCamera) {
    int clicks = 0;
    RoomSign(10.0f, &clicks);
    EXPECT_TRUE(probe->Click("Sign/Buy"));
    EXPECT_EQ(clicks, 1);
    // The canvas extends to x 2 and y 1.5, but the button ends at x 1 and y 0.5.
    probe->TapAt(ScreenOf({1.5f, 1.2f, 10.0f}));  // on the canvas, beside the button
    EXPECT_EQ(clicks, 1);

    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
    };
    // In each case the button's centre stays on the camera's axis, so the tap would hit if only
    // its direction were compared. Facing, side of the camera and distance have to rule it out.
    const Case away[] = {
        {"turned away from the camera", {0, 0, 10}, {0, 180, 0}},
        {"behind the camera", {0, 0, -10}, {0, 0, 0}},
        {"beyond the far plane", {0, 0, 2000}, {0, 0, 0}},
    };
    auto* sign = GameObject::Find("Sign")->transform();
    for (const Case& c : away) {
        SCOPED_TRACE(c.name);
        sign->SetPosition(c.position);
        sign->SetEulerAngles(c.euler);
        probe->TapAt(ScreenOf({0, 0, 10}));
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WorldPointerTest, CollidersAndWorldCanvasesRankByDistanceAndByTheirCamera) {
    int clicks = 0;
    RoomSign(10.0f, &clicks);
    TapTarget* behind = Box("sofa", {0, 0, 15}, {2, 2, 2});
    probe->TapAt(ScreenOf({0, 0, 10}));
    EXPECT_EQ(clicks, 1) << "the sign stands in front of the sofa";
    EXPECT_TRUE(behind->events.empty());

    // The lamp's near face is at 4.5, ahead of the sign at 10, so the click count must stay at 1.
    TapTarget* front = Box("lamp", {0, 0, 5}, {1, 1, 1});
    probe->TapAt(ScreenOf({0, 0, 10}));
    EXPECT_EQ(clicks, 1) << "the lamp stands in front of the sign";
    EXPECT_EQ(front->events, (std::vector<std::string>{"down", "click"}));

    // A camera drawn later (a model shown over the room) takes the tap even for a farther object.
    GameObject* overlayEye = GameObject::Create("Model Camera");
    auto* overlay = overlayEye->AddComponent<Camera>();
    overlay->SetDepth(5.0f);
    // The two masks split the layers: this camera sees only layer 9, and the main camera
    // everything else. The model can therefore be hit only through the overlay, and the lamp only
    // through the main camera.
    overlay->SetCullingMask(1 << 9);
    overlayEye->AddComponent<PhysicsRaycaster>();
    camera->SetCullingMask(~(1 << 9));
    TapTarget* model = Box("model", {0, 0, 50}, {3, 3, 3}, 9);
    probe->TapAt(ScreenOf({0, 0, 10}));
    EXPECT_EQ(model->events, (std::vector<std::string>{"down", "click"}));
    // Still the two events of the earlier tap: the model wins at 48.5 although the lamp is at 4.5,
    // because camera depth ranks before distance.
    EXPECT_EQ(front->events.size(), 2u);
}

TEST_F(WorldPointerTest, AWorldSpaceSliderFollowsTheFingerOnItsPlane) {
    GameObject* go = RectTransform::CreateObject("Panel");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    go->AddComponent<GraphicRaycaster>();  // through the main camera: no camera of its own
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta({400, 100});
    rt->SetPosition(Vector3(0, 0, 10));
    rt->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    RectTransform* s = MakeRect("Volume", rt, {400, 40});
    s->gameObject()->AddComponent<Image>();
    auto* slider = s->gameObject()->AddComponent<Slider>();
    RectTransform* area = MakeRect("Fill Area", s, {0, 0});
    // Gives the fill area the slider's full width, so values follow directly from the 4 units
    // between x -2 and 2: x 1 gives 3 / 4.
    uitest::Stretch(area);
    RectTransform* fill = MakeRect("Fill", area, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    slider->fillRect = fill;
    probe->TapAt(ScreenOf({1.0f, 0, 10}));  // three quarters along its 4 units
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    // The second argument is an offset, not an end point. The drag ends at x -1, which is (-1 + 2)
    // / 4 = 0.25.
    probe->DragFrom(ScreenOf({1.0f, 0, 10}), ScreenOf({-1.0f, 0, 10}) - ScreenOf({1.0f, 0, 10}), 4);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
}

}  // namespace
