/*
 * Sends touches, mouse input, scrolling and key presses to a small UI and checks which object gets
 * each event and how the controls respond. The base fixture puts one labelled button in the middle
 * of a canvas and counts its clicks; a second fixture builds on it and moves that button into a
 * scroll view. Input is queued directly or sent through a probe, frames are run so that it is
 * handled, and the result is read from recorders, callbacks or the controls. The recorders are
 * ordinary components placed on the object under test, and they list events in the order of
 * arrival, so the tests check order as well as number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"

using namespace engine;
using namespace engine::ui;
using uitest::MakeRect;

namespace {

// Writes down every pointer event it receives.
class Recorder : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    std::vector<std::string> events;
    // Taken from the event at each click; it stays 0 until the first one.
    int lastClickCount = 0;
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        events.push_back("click");
        lastClickCount = e.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    // Adds up the moves instead of listing them, so the event list does not depend on how many
    // moves a drag is cut into.
    void OnDrag(PointerEventData& e) override { dragged += e.delta; }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnScroll(PointerEventData& e) override {
        // The fraction is cut off, so a scroll of 50 is listed as "scroll 50".
        events.push_back("scroll " + std::to_string(int(e.scrollDelta.y)));
    }
};

// Writes down presses only (it takes no drags, so a drag goes to what lies under it).
class PressRecorder : public UIBehaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

// Stands in for a raycaster of 3D colliders: one object hit at a fixed distance wherever one touches.
class WorldRaycaster : public BaseRaycaster {
public:
    // The test sets this before it sends any input, since every cast reports it.
    GameObject* target = nullptr;
    // Adds its hit to the list without clearing it, because the same list also collects the hits
    // of other raycasters.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        RaycastResult r;
        r.gameObject = target;
        r.SetModule(this);
        r.distance = 12.0f;
        r.sortingRank = 0;
        r.screenPosition = data.position;
        results.push_back(r);
    }
};

struct EventSystemTest : testsupport::EngineTest {
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    // Raised by the button's onClick, not by raw pointer events, so it counts what the button
    // itself accepts as a click.
    int clicks = 0;

    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
        RectTransform* rt = MakeRect("Button", canvas->transform(), {200, 80});
        auto* image = rt->gameObject()->AddComponent<Image>();
        button = rt->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        ColorBlock colors;
        // With no fade a new tint shows in full after one frame; otherwise the colour checks would
        // read a value somewhere on the way.
        colors.fadeDuration = 0.0f;
        // Pressed and disabled get colours of their own, so a test can tell the button's state
        // from its colour.
        colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
        colors.disabledColor = Color(1, 1, 1, 0.25f);
        button->SetColors(colors);
        button->onClick.Add(this, [this] { ++clicks; });
        // The label is as large as the button and lies over it, so a touch hits the label first.
        // Clicks reach the button only because events go up from the object hit to a parent that
        // handles them.
        RectTransform* label = MakeRect("Label", rt, {200, 80});
        label->gameObject()->AddComponent<Text>()->SetText("Play");
    }

    // A second canvas over everything with one full-screen image.
    Canvas* Popup(int sortingOrder) {
        Canvas* popup = uitest::MakeCanvas("Popup", sortingOrder);
        // Made without a size of its own, then stretched to fill the canvas.
        uitest::Stretch(MakeRect("Blocker", popup->transform(), {0, 0}));
        // The image is what takes the touches: the covering test lets clicks through by switching
        // off its raycast target.
        popup->transform()->Find("Blocker")->gameObject()->AddComponent<Image>();
        return popup;
    }
};

TEST_F(EventSystemTest, ProbeClickPressesTheButtonAndReadsWhatItShows) {
    testsupport::UiProbe probe;
    // The button sits in the middle of the canvas, so this is also the middle of the screen.
    EXPECT_EQ(probe.ScreenCenter("Canvas/Button"), Vector2(540, 960));
    EXPECT_TRUE(probe.Click("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.GetText("Canvas/Button"), "Play");
    EXPECT_TRUE(probe.IsVisible("Canvas/Button"));
    EXPECT_TRUE(probe.IsInteractable("Canvas/Button"));
    // A path that leads to no object gives false, so a mistyped path can be noticed by its result.
    EXPECT_FALSE(probe.Click("Canvas/Nothing"));
    // A tap beside the button reaches nothing.
    probe.TapAt({540 + 150, 960});
    // The tap is 150 to the right of the middle, while the button reaches only 100 to each side.
    EXPECT_EQ(clicks, 1);
}

// A click lands on what a finger would touch: whatever is drawn over the button takes it.
TEST_F(EventSystemTest, CoveringCanvasWithAHigherSortingOrderTakesTheClick) {
    testsupport::UiProbe probe;
    Canvas* popup = Popup(10);
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 0);
    // Below the button's canvas the popup still fills the screen, but it no longer takes the
    // click.
    popup->SetSortingOrder(-1);
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    popup->SetSortingOrder(10);
    // The image stays on top and is still drawn; it just stops being something a touch can hit.
    popup->transform()->Find("Blocker")->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 2);
    popup->SetSortingOrder(0);  // same order: the canvas enabled later is drawn over
    popup->transform()->Find("Blocker")->gameObject()->GetComponent<Image>()->SetRaycastTarget(true);
    probe.Click("Canvas/Button");
    // Still 2: the popup took this click.
    EXPECT_EQ(clicks, 2);
    popup->SetEnabled(false);
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassTouchesAndSwitchControlsOff) {
    testsupport::UiProbe probe;
    // Made after the button under the same parent, so it is drawn over it.
    RectTransform* cover = MakeRect("Cover", canvas->transform(), {0, 0});
    uitest::Stretch(cover);
    auto* coverImage = cover->gameObject()->AddComponent<Image>();
    coverImage->SetColor(Color(0, 0, 0, 0));  // invisible, yet it blocks
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 0);
    // Seeing and touching are judged apart: alpha 0 makes the cover invisible to the probe, while
    // the click above was still stopped.
    EXPECT_FALSE(probe.IsVisible("Canvas/Cover"));

    group->SetBlocksRaycasts(false);
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);

    // A second group, on the button itself. From here on the cover lets touches through, so what
    // changes is due to this one.
    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    own->SetInteractable(false);
    EXPECT_FALSE(probe.IsInteractable("Canvas/Button"));
    EXPECT_EQ(probe.GetColor("Canvas/Button"), Color(1, 1, 1, 0.25f));  // the disabled tint
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);

    own->SetInteractable(true);
    own->SetAlpha(0.5f);
    button->image()->SetColor(Color(1, 1, 1, 0.5f));
    // The group's 0.5 times the image's 0.5. The tint adds nothing, as the button is interactable
    // again and has left its disabled colour.
    EXPECT_FLOAT_EQ(probe.GetAlpha("Canvas/Button"), 0.25f);
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 2);
    // A group that ignores its parents is not stopped by a parent that lets touches through.
    group->SetIgnoreParentGroups(true);
    own->SetBlocksRaycasts(false);
    probe.Click("Canvas/Button");
    // Still 2: the button's own group now lets touches through, so the button can't be hit
    // although it is visible and interactable.
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressAndReleaseSendEventsInOrderAndTintTheButton) {
    testsupport::UiProbe probe;
    // Sits on the same object as the Button. Both handle the same events, and neither takes them
    // from the other.
    auto* rec = button->gameObject()->AddComponent<Recorder>();
    const Vector2 c = probe.ScreenCenter("Canvas/Button");
    // Began and Ended must carry the same finger id to be one press.
    const int finger = probe.fingerId;
    Input::QueueTouch(finger, TouchPhase::Began, c);
    probe.Frames(1);
    // A finger does not hover before it touches, so enter comes in the same frame as down, just
    // ahead of it.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down"}));
    EXPECT_EQ(probe.GetColor("Canvas/Button"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());
    Input::QueueTouch(finger, TouchPhase::Ended, c);
    probe.Frames(1);
    // The exit comes with the release although the finger never moved: a lifted finger is over
    // nothing.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec->lastClickCount, 1);
    probe.Click("Canvas/Button");
    EXPECT_EQ(rec->lastClickCount, 2);  // within 0.3 s of the last press
    // Lets more than the 0.3 s go by, so the next click starts again at 1.
    probe.Frames(30);
    probe.Click("Canvas/Button");
    EXPECT_EQ(rec->lastClickCount, 1);

    // Released elsewhere: up but no click. A tap on nothing drops the selection.
    rec->events.clear();
    Input::QueueTouch(finger, TouchPhase::Began, c);
    // No move is queued between the two phases, so the list below has neither "begin" nor "end",
    // even though the finger comes up far away.
    Input::QueueTouch(finger, TouchPhase::Ended, {10, 10});
    probe.Frames(2);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "exit"}));
    probe.TapAt({10, 10});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    // Three clicks were completed above; the release elsewhere and the tap on nothing added none.
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, MasksClipTouchesAndVisibility) {
    testsupport::UiProbe probe;
    RectTransform* view = MakeRect("View", canvas->transform(), {400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    // From here on the button's path runs through View, and the mask applies to it.
    button->transform()->SetParent(view, false);
    // The view reaches 200 above its middle. The button's lower edge is at 500 - 40 = 460, so all
    // of it is cut off.
    button->rectTransform()->SetAnchoredPosition({0, 500});  // above the view
    EXPECT_FALSE(probe.IsVisible("Canvas/View/Button"));
    probe.Click("Canvas/View/Button");
    EXPECT_EQ(clicks, 0);
    // The button now spans 140 to 220 and is cut at 200. One visible part is enough for IsVisible.
    button->rectTransform()->SetAnchoredPosition({0, 180});  // half inside
    EXPECT_TRUE(probe.IsVisible("Canvas/View/Button"));
    // 180 - 30 = 150 is inside the view. The tap further down, at 180 + 30 = 210, is still on the
    // button's rectangle but past the mask's edge, so it does not click.
    probe.TapAt(probe.ScreenCenter("Canvas/View/Button") + Vector2(0, -30));
    EXPECT_EQ(clicks, 1);
    probe.TapAt(probe.ScreenCenter("Canvas/View/Button") + Vector2(0, 30));
    EXPECT_EQ(clicks, 1);
}

struct ScrollFixture : EventSystemTest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        // Has to run first: it makes the canvas and the button that are used below.
        EventSystemTest::SetUp();
        RectTransform* view = MakeRect("Scroll", canvas->transform(), {400, 400});
        // Gives the view a surface of its own to touch, so a drag can also start where there is no
        // button.
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // As wide as the view, by the anchors below, and 1200 high. With a view 400 high, that
        // leaves 800 to scroll.
        content = MakeRect("Content", view, {0, 1200});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // Anchors and pivot are both at the top, so anchoredPosition().y is the distance scrolled:
        // 0 at the start, 800 at the end.
        content->SetPivot({0.5f, 1});
        scroll->content = content;
        scroll->horizontal = false;
        // Stopping hard at the ends and, below, no gliding make positions exact right after a
        // drag. The elastic test turns both back on.
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        button->transform()->SetParent(content, false);
        button->rectTransform()->SetAnchorMin({0.5f, 1});
        button->rectTransform()->SetAnchorMax({0.5f, 1});
        // Placed 100 below the top of the content, so the button is in view at the start and moves
        // along with the content.
        button->rectTransform()->SetAnchoredPosition({0, -100});
    }
};

TEST_F(ScrollFixture, DraggingMovesTheContentAndADragIsNoClick) {
    testsupport::UiProbe probe;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Must not be a Recorder: that one handles drags, so it would take the drag and the content
    // would stay where it is.
    auto* rec = button->gameObject()->AddComponent<PressRecorder>();
    // Ten moves of 30: the drag starts past the 10-pixel threshold, at the first move.
    probe.Drag("Canvas/Scroll/Content/Button", {0, 300}, 10);
    // The first move of 30 only starts the drag; the other nine move the content, 9 * 30 = 270.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 270);
    // 1 is the top and 0 the end, so after 270 of 800 there is 530/800 left.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 530.0f / 800.0f, 1e-4f);
    EXPECT_EQ(clicks, 0);
    // The finger has moved 300 and the button 270, so it comes up 30 from the button's middle and
    // still on it. There is no click even so, because the press had turned into a drag.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "exit"}));

    // Clamped: the content stops at its end.
    probe.Drag("Canvas/Scroll", {0, 2000}, 5);
    // Five moves of 400 would go far beyond the end; the position stops at 1200 - 400 = 800.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    EventSystem::current()->QueueScroll(probe.ScreenCenter("Canvas/Scroll"), {0, 50});
    probe.Frames(1);
    // Scrolling by +50 goes towards the top, one unit for one: 400 - 50 = 350.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 350);
}

TEST_F(ScrollFixture, ElasticContentSpringsBackAndInertiaGlides) {
    testsupport::UiProbe probe;
    scroll->movementType = ScrollRect::MovementType::Elastic;
    int changes = 0;
    scroll->onValueChanged.Add(this, [&changes](Vector2) { ++changes; });
    probe.Drag("Canvas/Scroll", {0, -200}, 4);  // pulling the top edge down past the view
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -190.0f);  // the finger moved 190 past the threshold; the content less
    probe.Frames(120);
    // The tolerance allows for a spring that comes to rest close to 0 and not exactly on it.
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_GT(changes, 2);

    scroll->inertia = true;
    probe.Drag("Canvas/Scroll", {0, 300}, 3);
    // Read right after the release, so anything beyond it is due to gliding and not to the finger.
    const float released = content->anchoredPosition().y;
    probe.Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);  // it glides on
    probe.Frames(600);
    // An exact comparison: the glide has to end at zero and not just grow ever slower.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    // The glide may not carry the content past its end at 800, give or take the spring's last half
    // pixel.
    EXPECT_LE(content->anchoredPosition().y, 800.5f);
}

TEST_F(EventSystemTest, TogglesInAGroupKeepOneOn) {
    testsupport::UiProbe probe;
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The three stand at x = -300, 0 and 300, and 500 below the middle, clear of the button.
        RectTransform* rt =
            MakeRect("T" + std::to_string(i), canvas->transform(), {100, 100}, {-300.0f + 300 * i, -500});
        rt->gameObject()->AddComponent<Image>();
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        RectTransform* check = MakeRect("Check", rt, {50, 50});
        t->graphic = check->gameObject()->AddComponent<Image>();
        // Without a fade the check mark's alpha is either 1 or 0 when it is read.
        t->toggleTransition = Toggle::ToggleTransition::None;
        t->SetGroup(group);
        toggles.push_back(t);
    }
    // No toggle has been switched on so far. The group does not allow all to be off, so it turns
    // on the first.
    group->EnsureValidState();
    EXPECT_TRUE(toggles[0]->isOn());
    // The listeners are added after that call, so the list holds only what the clicks change.
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i)
        toggles[static_cast<size_t>(i)]->onValueChanged.Add(this + i, [&changes, i](bool on) {
            changes.push_back({i, on});
        });
    probe.Click("Canvas/T2");
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // One click gives two changes, in this order: the old toggle goes off, then the new one comes
    // on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    EXPECT_FLOAT_EQ(probe.GetAlpha("Canvas/T2/Check"), 1.0f);
    EXPECT_FLOAT_EQ(probe.GetAlpha("Canvas/T0/Check"), 0.0f);
    probe.Click("Canvas/T2");  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    // The same click that did nothing before now switches the last toggle off, as the group allows
    // it.
    probe.Click("Canvas/T2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventSystemTest, SliderFollowsAPressAndADrag) {
    testsupport::UiProbe probe;
    RectTransform* rt = MakeRect("Slider", canvas->transform(), {400, 40}, {0, -400});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* area = MakeRect("Fill Area", rt, {0, 0});
    uitest::Stretch(area);
    RectTransform* fill = MakeRect("Fill", area, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    // Lets the slider be touched along its whole length, also where the fill does not reach.
    rt->gameObject()->AddComponent<Image>();
    slider->fillRect = fill;
    // Together with whole numbers, this gives the steps 0 to 10 over a width of 400.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    float last = -1;
    slider->onValueChanged.Add(this, [&last](float v) { last = v; });
    const Vector2 c = probe.ScreenCenter("Canvas/Slider");
    // The middle is 200 from the left end, so this is (200 + 100) / 400 = 0.75 of the range, or
    // 7.5.
    probe.TapAt(c + Vector2(100, 0));     // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to 8
    EXPECT_FLOAT_EQ(last, 8);
    // The fill follows the rounded value, 8 / 10, and not the finger, which is at 0.75.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    // Ends 200 beyond the left end of the slider; the value stops at 0.
    probe.DragFrom(c, {-400, 0}, 4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetInteractable(false);
    probe.TapAt(c);
    // A tap in the middle would give 5 if the slider still took input, so staying at 0 shows that
    // it does not.
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(EventSystemTest, InputFieldTakesTypedKeysUpToItsLimit) {
    testsupport::UiProbe probe;
    RectTransform* rt = MakeRect("Name", canvas->transform(), {300, 60}, {0, 300});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    RectTransform* label = MakeRect("Text", rt, {300, 60});
    field->textComponent = label->gameObject()->AddComponent<Text>();
    // Five digits are typed below, so the last one, 6, has to be dropped.
    field->SetCharacterLimit(4);
    std::vector<std::string> edits;
    std::string ended;
    field->onValueChanged.Add(this, [&edits](const std::string& s) { edits.push_back(s); });
    field->onEndEdit.Add(this, [&ended](const std::string& s) { ended = s; });
    probe.Click("Canvas/Name");
    EXPECT_TRUE(field->isFocused());
    // One key a frame: keys going down in the same frame have no order.
    for (KeyCode k : {KeyCode::Alpha1, KeyCode::Alpha9, KeyCode::Alpha8, KeyCode::Alpha7, KeyCode::Alpha6}) {
        Input::QueueKeyPress(k);
        probe.Frames(1);
    }
    probe.Frames(1);
    EXPECT_EQ(field->text(), "1987");
    EXPECT_EQ(label->gameObject()->GetComponent<Text>()->text(), "1987");
    Input::QueueKeyPress(KeyCode::Backspace);
    probe.Frames(2);
    EXPECT_EQ(field->text(), "198");
    Input::QueueKeyPress(KeyCode::Return);
    // Return ends the editing: the focus goes and onEndEdit gets the final text.
    probe.Frames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "198");
    // One entry for each change of the text. The dropped 6 and the Return key change nothing and
    // so leave none.
    EXPECT_EQ(edits, (std::vector<std::string>{"1", "19", "198", "1987", "198"}));
    EXPECT_EQ(probe.GetText("Canvas/Name"), "198");
    field->SetText("longer text");
    // The limit also holds for text set from code: "longer text" is cut to its first four
    // characters.
    EXPECT_EQ(field->text(), "long");
}

TEST_F(EventSystemTest, OtherRaycastersJoinTheCastBelowTheScreenUi) {
    testsupport::UiProbe probe;
    GameObject* thing = GameObject::Create("Thing");
    auto* rec = thing->AddComponent<Recorder>();
    // Sits on an object of its own and is not handed to the event system by the test; being there
    // is enough to take part in the cast.
    auto* world = GameObject::Create("Camera")->AddComponent<WorldRaycaster>();
    world->target = thing;
    probe.TapAt({100, 100});  // no UI there: the world object takes the click
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    rec->events.clear();
    probe.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // The world object is under this point as well, but only the topmost hit is used, so it gets
    // no event at all, not even enter.
    EXPECT_TRUE(rec->events.empty());
    std::vector<RaycastResult> hits;
    PointerEventData data(EventSystem::current());
    data.position = probe.ScreenCenter("Canvas/Button");
    // Casts with event data made by hand, so no input or frame is needed to see everything under a
    // point, front to back.
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 3u);  // label, button, world
    // The label is a child of the button and drawn over it, so it comes first.
    EXPECT_EQ(hits[0].gameObject.Get()->name(), "Label");
    EXPECT_EQ(hits[1].gameObject.Get(), button->gameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), thing);
}

TEST_F(EventSystemTest, TheMouseHoversAndClicksAsAPointerOfItsOwn) {
    testsupport::UiProbe probe;
    auto* rec = button->gameObject()->AddComponent<Recorder>();
    Input::QueueMousePosition({540, 960});
    // No button is pressed yet. Unlike a finger, the mouse enters an object just by being over it.
    probe.Frames(1);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter"}));
    // -1 stands for the mouse here; touches go by their finger id.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
    Input::QueueMouseButton(0, true);
    probe.Frames(1);
    Input::QueueMouseButton(0, false);
    probe.Frames(1);
    EXPECT_EQ(clicks, 1);
    Input::QueueMousePosition({10, 10});
    probe.Frames(1);
    // One enter and one exit frame the whole click; the exit comes last, after the mouse has moved
    // off the button.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
