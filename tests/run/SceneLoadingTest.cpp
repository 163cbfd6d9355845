/*
 * Covers three parts of start-up: the loading screen that brings in the scenes one after another,
 * the manager that loads a room scene on request, and the component that fits the render size to
 * the screen. The fixture registers empty scenes and records the name of each one as it finishes
 * loading, so tests can compare order and count. Loading takes several frames, so the tests step
 * time with Frames before they look at results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoration/DataBase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"
#include "run/GlobalInit.h"
#include "run/LoadScene.h"
#include "run/SceneLoaderManager.h"
#include "run/SetResolution.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct SceneLoadingTest : testsupport::EngineTest {
    std::vector<std::string> loaded;

    void SetUp() override {
        EngineTest::SetUp();
        // The scene builders are empty, so a load adds no objects that could disturb a test.
        for (const char* name : {"Merge_UGUI", "CityA", "CityB", "RaceScene", "2", "Room4"})
            SceneManager::RegisterScene(
                name, [](Scene&) {}, 3);
        SceneManager::sceneLoaded().Add(this,
                                        [this](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    }
};

TEST_F(SceneLoadingTest, TheLoadingScreenLoadsEverySceneInOrderBehindARisingBar) {
    GlobalInit* init = GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
    init->citySceneNames = {"CityA", "CityB"};
    init->raceSceneName = "RaceScene";
    // The current room decides the last scene loaded: room 2 gives the scene named "2".
    Cultivate::DataBase::Instance().currentRoom = 2;

    GameObject* screen = GameObject::Create("Loading");
    auto* bar = GameObject::Create("Bar")->AddComponent<ui::Slider>();
    bar->SetValue(0.4f);
    auto* loader = screen->AddComponent<LoadScene>();
    loader->slider = bar;
    // The slider is assigned after the component is added, so Awake is called by hand once it is
    // there. The 0.4 set earlier makes the reset to 0 visible.
    loader->Awake();  // the bar starts empty
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> screenRef = screen;

    std::vector<float> values;
    // The limit of 200 frames at 0.05 s, ten seconds of game time, makes a stuck loader fail the
    // assertion below instead of hanging the run.
    for (int i = 0; i < 200 && !LoadScene::finished; ++i) {
        Frames(1, 0.05f);
        values.push_back(bar->value());
    }
    ASSERT_TRUE(LoadScene::finished);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Merge_UGUI", "CityA", "CityB", "RaceScene", "2"}));
    EXPECT_EQ(loader->aoList.size(), 4u);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]) << i;
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_TRUE(Debug::CapturedContains("LoadStart:"));
    EXPECT_TRUE(Debug::CapturedContains("LoadEnd:"));

    // Ten frames of 0.05 s make 0.5 s, comfortably past the 0.3 s delay.
    Frames(10, 0.05f);  // 0.3 s later the screen is gone
    EXPECT_FALSE(screenRef);
    EXPECT_GE(Resources::unloadUnusedAssetsCount(), 1);
}

TEST_F(SceneLoadingTest, ARoomSceneIsLoadedOnceAndEveryCallerHearsOfIt) {
    auto* manager = GameObject::Create("Loader")->AddComponent<SceneLoaderManager>();
    ASSERT_EQ(SceneLoaderManager::Instance(), manager);
    int first = 0, second = 0, late = 0;
    manager->LoadScene("Room4", LoadSceneMode::Additive, [&] { ++first; });
    // Asked for while the first load is still running, this joins it: one entry in loading, one
    // load, but both callbacks run.
    manager->LoadScene("Room4", LoadSceneMode::Additive, [&] { ++second; });
    EXPECT_EQ(manager->loading.size(), 1u);
    Frames(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Room4"});
    EXPECT_EQ(manager->hasLoaded, std::vector<std::string>{"Room4"});
    EXPECT_TRUE(manager->loading.empty());

    // The scene is now in hasLoaded, so this request neither loads it again nor runs its callback.
    manager->LoadScene("Room4", LoadSceneMode::Additive, [&] { ++late; });
    Frames(10);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(loaded.size(), 1u);

    // Other scenes loading meanwhile are none of its business.
    SceneManager::LoadScene("CityA", LoadSceneMode::Additive);
    // This load bypassed the manager, so its list still holds only Room4.
    EXPECT_EQ(manager->hasLoaded.size(), 1u);
}

// One side of the wanted size is kept and the other follows the screen's aspect: 2400x1080 gives
// 1280 * 1080 / 2400 = 576 for the height, and 1024x768 gives 720 * 1024 / 768 = 960 for the
// width. If the kept side is not smaller than the screen's, the wanted size stays as it is.
TEST_F(SceneLoadingTest, TheRenderResolutionFitsTheScreensAspect) {
    struct Case {
        int screenW, screenH, wantW, wantH, gotW, gotH;
    };
    const Case cases[] = {
        {2400, 1080, 1280, 720, 1280, 576},  // a wider screen keeps the width
        {1920, 1080, 1280, 720, 1280, 720},  // the same aspect
        {1280, 540, 1280, 720, 1280, 720},   // the width is not below the screen's: kept
        {1024, 768, 1280, 720, 960, 720},    // a narrower screen keeps the height
        {1024, 600, 1280, 720, 1280, 720},   // the height is not below the screen's: kept
    };
    for (const Case& c : cases) {
        // Set afresh for each case, because the previous Awake changed the screen size.
        Screen::SetCurrentResolution(c.screenW, c.screenH);
        auto* fit = GameObject::Create("Resolution")->AddComponent<SetResolution>();
        fit->width = c.wantW;
        fit->height = c.wantH;
        // Run by hand because the wanted size is filled in only after the component is added.
        fit->Awake();
        EXPECT_EQ(Screen::width(), c.gotW) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(Screen::height(), c.gotH) << c.screenW << "x" << c.screenH;
        EXPECT_TRUE(Screen::fullScreen());
    }
}

}  // namespace
