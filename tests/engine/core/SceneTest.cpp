/*
 * Loads and unloads scenes through SceneManager and checks what wakes, in which order, and what
 * survives. The fixture registers three builders whose root objects carry a Waker; its Awake and
 * the sceneLoaded handler both append to g_events, so that list shows the order of waking and
 * loading. Objects that may be destroyed are watched through Ref, which then tests false. The last
 * tests feed in unreadable scene files and builders that return false, and expect the scene
 * already loaded to stay untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"

using namespace engine;

namespace {

// Global because a Waker made by a builder has no way to reach the fixture; SetUp empties it so
// that no events carry over between tests.
std::vector<std::string> g_events;

class Waker : public Behaviour {
public:
    // Reads the scene's name while waking, so the object must already belong to its scene at that
    // moment.
    void Awake() override { g_events.push_back("awake:" + gameObject()->scene()->name()); }
};

struct SceneTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        for (const char* name : {"UI", "City", "Room"}) {
            // The builder runs long after this loop. It captures name as a pointer, which stays
            // valid because it points to a string literal.
            SceneManager::RegisterScene(
                name,
                [name](Scene&) {
                    GameObject* root = GameObject::Create(std::string(name) + "Root");
                    root->AddComponent<Waker>();
                    GameObject::Create("child", root->transform());
                },
                4);
        }
        SceneManager::sceneLoaded().Add(
            this, [](Scene* s, LoadSceneMode) { g_events.push_back("loaded:" + s->name()); });
    }
};

TEST_F(SceneTest, SynchronousLoadWakesObjectsThenFiresLoaded) {
    Scene* s = SceneManager::LoadScene("UI", LoadSceneMode::Additive);
    ASSERT_NE(s, nullptr);
    // The child hangs below the root's transform and so does not count as a root.
    EXPECT_EQ(s->rootCount(), 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake:UI", "loaded:UI"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), s);
}

TEST_F(SceneTest, AsyncLoadsReportProgressAndActivateInRequestOrder) {
    // Neither call names a mode. The count of 2 at the end shows that the second load does not
    // replace the first.
    auto first = SceneManager::LoadSceneAsync("City");
    auto second = SceneManager::LoadSceneAsync("Room");
    first->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(first->progress());
    }
    // The builders are registered with 4, and loading fills the range up to 0.9: one frame gives
    // 0.9 / 4 = 0.225 and four give 0.9. From there progress stands still until activation is
    // allowed.
    EXPECT_FLOAT_EQ(progress[0], 0.225f);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    // The second is loaded but waits behind the first.
    EXPECT_FALSE(second->isDone());
    EXPECT_FLOAT_EQ(second->progress(), 0.9f);
    EXPECT_TRUE(g_events.empty());
    first->allowSceneActivation = true;
    // One frame is enough for both: releasing the first also frees the second, and City wakes and
    // reports loaded before Room wakes.
    Frames(1);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake:City", "loaded:City", "awake:Room", "loaded:Room"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneTest, UnknownSceneFailsAndIsLogged) {
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // No frame has run, so the operation comes back already ended. A caller gets an object to ask,
    // not a null pointer.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(Logged("Nowhere"));
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
    SceneManager::LoadScene("UI", LoadSceneMode::Single);
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> uiRoot = GameObject::Find("UIRoot");
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded().Add(this, [&](const std::string& n) { unloaded.push_back(n); });
    SceneManager::LoadScene("City", LoadSceneMode::Single);
    // The old scene's objects are destroyed at the end of the frame, so uiRoot can be checked only
    // after one has run.
    Frames(1);
    EXPECT_FALSE(uiRoot);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("CityRoot"), nullptr);
    // The kept object outlives its scene without adding to the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"UI"}));
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsAtFrameEnd) {
    SceneManager::LoadScene("UI", LoadSceneMode::Additive);
    SceneManager::LoadScene("Room", LoadSceneMode::Additive);
    Ref<GameObject> room = GameObject::Find("RoomRoot");
    EXPECT_TRUE(SceneManager::UnloadScene("Room"));
    // The second call is refused although no frame has passed and the room's objects are still
    // waiting to be destroyed.
    EXPECT_FALSE(SceneManager::UnloadScene("Room"));
    Frames(1);
    EXPECT_FALSE(room);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "UI");
}

TEST_F(SceneTest, FindObjectsOfTypeSearchesAllLoadedScenes) {
    SceneManager::LoadScene("UI", LoadSceneMode::Additive);
    SceneManager::LoadScene("City", LoadSceneMode::Additive);
    GameObject::Find("CityRoot")->SetActive(false);
    // CityRoot is inactive, so only the Waker in UI is found; passing true includes inactive
    // objects and gives two.
    EXPECT_EQ(Object::FindObjectsOfType<Waker>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Waker>(true).size(), 2u);
    EXPECT_NE(Object::FindObjectOfType<Waker>(), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneTest, SceneFileThatDoesNotReadFailsWithoutUnloadingAnything) {
    testsupport::ResourceFolder resources;
    // The first file is no JSON at all. The other two parse, but hold an array and a number where
    // a scene is expected.
    resources.Write("Scenes/Garbage.json", "this is no scene {");
    resources.Write("Scenes/List.json", R"([{"name": "a"}])");
    resources.Write("Scenes/Number.json", "42");
    SceneManager::LoadScene("UI", LoadSceneMode::Single);
    Ref<GameObject> uiRoot = GameObject::Find("UIRoot");
    for (const char* name : {"Garbage", "List", "Number"}) {
        SCOPED_TRACE(name);
        // Drops the events of the UI load or of the previous round, so the list must still be
        // empty after both failed loads.
        g_events.clear();
        EXPECT_EQ(SceneManager::LoadScene(name, LoadSceneMode::Single), nullptr);
        auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
        Frames(5);
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_EQ(op->scene(), nullptr);
        // Single mode would replace UI, so a load must be known to succeed before anything is
        // unloaded.
        EXPECT_TRUE(uiRoot);
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "UI");
        EXPECT_TRUE(g_events.empty());
        EXPECT_TRUE(Logged(std::string("Scene '") + name + "' couldn't be loaded"));
    }
}

}  // namespace

namespace {

TEST_F(SceneTest, ABuilderThatFailsFailsTheLoadWithoutUnloadingAnything) {
    testsupport::ResourceFolder resources;
    resources.Write("Scenes/Garbage.json", "this is no scene {");
    // As a game builder does: its scene file, then what code adds to it.
    SceneManager::RegisterScene("Built", [](Scene& scene) {
        // Returning false tells the manager that the build failed. The fixture's builders return
        // nothing, which counts as success.
        if (!SceneFile::BuildScene(SceneFile::ScenePath("Garbage"), scene)) return false;
        GameObject::Create("BuiltRoot")->AddComponent<Waker>();
        return true;
    });
    // One that fails halfway: what it made never wakes.
    SceneManager::RegisterScene("Halfway", [](Scene&) {
        // The object exists by the time the builder fails. It must be thrown away without Awake,
        // so the test looks for both its name and its event.
        GameObject::Create("HalfRoot")->AddComponent<Waker>();
        return false;
    });
    SceneManager::LoadScene("UI", LoadSceneMode::Single);
    Ref<GameObject> uiRoot = GameObject::Find("UIRoot");
    for (const char* name : {"Built", "Halfway"}) {
        SCOPED_TRACE(name);
        g_events.clear();
        // Messages of the previous round must not satisfy the checks of this one.
        Debug::ClearCaptured();
        EXPECT_EQ(SceneManager::LoadScene(name, LoadSceneMode::Single), nullptr);
        EXPECT_TRUE(Logged(std::string("Scene '") + name + "' couldn't be loaded: its builder failed"));
        if (name == std::string("Built")) EXPECT_TRUE(Logged("Scene file 'Scenes/Garbage'")) << "and why";
        // The asynchronous path runs the same builder again and has to end in the same state.
        auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
        Frames(5);
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_TRUE(uiRoot);
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "UI");
        EXPECT_EQ(GameObject::Find("HalfRoot"), nullptr);
        EXPECT_TRUE(g_events.empty()) << g_events.front();
    }
}

}  // namespace
