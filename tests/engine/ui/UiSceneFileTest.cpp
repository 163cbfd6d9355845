/*
 * Writes a sprite atlas, a button template, a popup template and a menu scene as JSON into a
 * resource folder, loads them and plays through them with simulated clicks. Two small behaviours,
 * registered by name so that the JSON can use them, tie buttons to effects: one shows a click
 * count on a label, the other destroys its popup. The files refer to each other by resource path
 * and to objects by name path, so a rename must be carried through to every reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"
#include "support/UiProbe.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Counts the clicks of a button named in the file and shows the count on a label.
class ClickCounter : public Behaviour {
public:
    Ref<Button> button;
    Ref<Text> label;
    int clicks = 0;
    // Pairs with OnDisable, so clicks count only while the component is enabled. An unset or
    // destroyed button reads as null and is skipped.
    void OnEnable() override {
        if (Button* b = button.Get()) b->onClick.Add(this, &ClickCounter::Count);
    }
    void OnDisable() override {
        if (Button* b = button.Get()) b->onClick.Remove(this, &ClickCounter::Count);
    }
    void Count() {
        ++clicks;
        if (Text* t = label.Get()) t->SetText(std::to_string(clicks));
    }
};

// Closes its popup when its own close button (a reference inside the template) is clicked.
class Closer : public Behaviour {
public:
    // Filled from the "ref" in the popup template. In an instantiated popup it has to point at the
    // copy's button, or a click there would not reach this copy's Close.
    Button* close = nullptr;
    void OnEnable() override {
        if (close != nullptr) close->onClick.Add(this, &Closer::Close);
    }
    void OnDisable() override {
        if (close != nullptr) close->onClick.Remove(this, &Closer::Close);
    }
    void Close() { Object::Destroy(gameObject()); }
};

// The lambda runs during static initialisation, before the tests start, so both names are known
// when a file is loaded. The strings are the keys used in the JSON and must match it exactly.
const bool registered = [] {
    ComponentRegistry::Register<ClickCounter>("ClickCounter")
        .Field("button", &ClickCounter::button)
        .Field("label", &ClickCounter::label);
    ComponentRegistry::Register<Closer>("Closer").Field("close", &Closer::close);
    return true;
}();

constexpr const char* kAtlas = R"({"texture": "UI/Menu", "size": [512, 512], "sprites": [
  {"name": "Button", "rect": [0, 0, 120, 60], "border": [20, 20, 20, 20]}
]})";

// The "ref" path starts at the template's own root name, although the menu and the popup give
// their copies other names. The preferred height of 100 is what the menu's list stacks.
constexpr const char* kButton = R"({
  "name": "Button", "rect": {"sizeDelta": [300, 100]},
  "components": [{"Image": {"sprite": "Menu/Button", "type": "Sliced"}},
                 {"Button": {"targetGraphic": {"ref": "Button", "component": "Image"}}},
                 {"LayoutElement": {"preferredHeight": 100}}],
  "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                "components": [{"Text": {"text": "OK", "fontSize": 40, "alignment": "MiddleCenter"}}]}]
})";

// Shade fills the canvas to catch clicks meant for the menu below. Close follows it among the
// children, so it lies on top and can still be clicked.
constexpr const char* kPopup = R"({
  "name": "Popup",
  "components": [{"Canvas": {"sortingOrder": 10}}, {"GraphicRaycaster": {}}, {"CanvasGroup": {}},
                 {"Closer": {"close": {"ref": "Popup/Close", "component": "Button"}}}],
  "children": [
    {"name": "Shade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"Image": {"color": [0, 0, 0, 0.5]}}]},
    {"template": "Prefabs/UI/Button", "name": "Close", "rect": {"anchoredPosition": [0, -600]},
     "overrides": [{"path": "Label", "components": [{"Text": {"text": "Close"}}]}]}
  ]
})";

constexpr const char* kMenu = R"({"objects": [
  {"name": "EventSystem", "components": [{"EventSystem": {}}]},
  {"name": "Canvas",
   "components": [{"Canvas": {}}, {"GraphicRaycaster": {}},
                  {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [540, 960]}}],
   "children": [
     {"name": "List", "rect": {"sizeDelta": [300, 0], "pivot": [0.5, 1], "anchoredPosition": [0, 300]},
      "components": [{"VerticalLayoutGroup": {"spacing": 20, "childForceExpandHeight": false}},
                     {"ContentSizeFitter": {"verticalFit": "PreferredSize"}}],
      "children": [
        {"template": "Prefabs/UI/Button", "name": "Play", "overrides": [{"path": "Label", "components": [{"Text": {"text": "Play"}}]}]},
        {"template": "Prefabs/UI/Button", "name": "Shop", "overrides": [{"path": "Label", "components": [{"Text": {"text": "Shop"}}]}]},
        {"template": "Prefabs/UI/Button", "name": "Quit", "active": false}
      ]},
     {"name": "Count", "rect": {"sizeDelta": [200, 50], "anchoredPosition": [0, -400]},
      "components": [{"Text": {"text": "0"}},
                     {"ClickCounter": {"button": {"ref": "Canvas/List/Play"}, "label": {"ref": "Canvas/Count"}}}]}
   ]}
]})";

struct UiSceneFileTest : testsupport::EngineTest {
    testsupport::ResourceFolder resources;
    void SetUp() override {
        EngineTest::SetUp();
        resources.Write("Atlases/Menu.json", kAtlas);
        resources.Write("Prefabs/UI/Button.json", kButton);
        resources.Write("Prefabs/UI/Popup.json", kPopup);
        resources.Write("Scenes/Menu.json", kMenu);
    }
};

TEST_F(UiSceneFileTest, AMenuFromFilesLaysOutAndTakesClicksUntilAPopupCoversIt) {
    ASSERT_NE(SceneManager::LoadScene("Menu"), nullptr);
    testsupport::UiProbe probe;
    probe.Frames(1);
    EXPECT_EQ(probe.GetText("Canvas/List/Play"), "Play");
    EXPECT_EQ(probe.GetText("Canvas/List/Shop"), "Shop");
    EXPECT_EQ(probe.GetSpriteName("Canvas/List/Shop"), "Button");
    EXPECT_FALSE(probe.IsVisible("Canvas/List/Quit"));

    // The canvas is 540 x 960 units at scale 2; the list is a column of two 100-high buttons.
    auto* list = static_cast<RectTransform*>(probe.Find("Canvas/List")->transform());
    // Two buttons and one gap: 100 + 20 + 100 = 220. The inactive Quit adds neither height nor
    // spacing.
    EXPECT_FLOAT_EQ(list->rect().height, 220);
    // The pivot hangs the list from its top edge at y 300. Play's centre is 50 below that, so 960
    // + 2 * 250 = 1460 pixels; Shop's is 100 + 20 + 50 = 170 below, so 960 + 2 * 130 = 1220.
    EXPECT_EQ(probe.ScreenCenter("Canvas/List/Play"), Vector2(540, 960 + 2 * (300 - 50)));
    EXPECT_EQ(probe.ScreenCenter("Canvas/List/Shop"), Vector2(540, 960 + 2 * (300 - 170)));

    const ClickCounter* counter = probe.Find("Canvas/Count")->GetComponent<ClickCounter>();
    probe.Click("Canvas/List/Play");
    probe.Click("Canvas/List/Shop");
    // The counter listens to Play alone, so the click on Shop adds nothing.
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(probe.GetText("Canvas/Count"), "1");

    Ref<GameObject> popup = Object::Instantiate(Resources::LoadTemplate("Prefabs/UI/Popup"));
    probe.Frames(1);
    EXPECT_EQ(probe.GetText("Popup/Close"), "Close");
    EXPECT_FLOAT_EQ(probe.GetAlpha("Popup/Shade"), 0.5f);
    // The popup's canvas sorts at 10, above the menu's, so its half-transparent shade takes this
    // click and the count stays at 1.
    probe.Click("Canvas/List/Play");
    EXPECT_EQ(counter->clicks, 1);

    // The popup's own reference points at its copy's button, which closes it.
    probe.Click("Popup/Close");
    EXPECT_EQ(popup.Get(), nullptr);
    probe.Click("Canvas/List/Play");
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_EQ(probe.GetText("Canvas/Count"), "2");
}

}  // namespace
