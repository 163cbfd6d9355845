/*
 * Checks when behaviours get their callbacks, and what becomes of objects that are destroyed,
 * cloned or looked up. Small behaviours write each callback into one shared log; the tests change
 * objects, run frames with `Frames` and compare the log with the expected order. The log is
 * global, so it has to be cleared before each stretch under test. The later tests create
 * behaviours in the middle of a frame, or let a Start destroy or disable things, to fix the place
 * of Start among the other callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One list for all recording behaviours, so the order of its entries is also the order of calls
// across different objects.
std::vector<std::string> g_log;

class Recorder : public Behaviour {
public:
    // Read at the moment a callback runs. On an active object `AddComponent` has already called
    // Awake and OnEnable when it returns, so a tag set afterwards misses those two and they are
    // logged as "r".
    std::string tag = "r";
    void Awake() override { g_log.push_back(tag + ":Awake"); }
    void OnEnable() override { g_log.push_back(tag + ":OnEnable"); }
    void Start() override { g_log.push_back(tag + ":Start"); }
    void Update() override { g_log.push_back(tag + ":Update"); }
    void OnDisable() override { g_log.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ":OnDestroy"); }
};

// Overrides no callback, which makes it the counterpart to `Recorder` for the update list and a
// neutral component for lookups.
class Plain : public Behaviour {};

struct LifecycleTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // The log outlives the fixture, so the entries of the test before would otherwise still be
        // in it.
        g_log.clear();
    }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, CallbackSequences) {
    struct Step {
        const char* action;
        Log expected;
    };
    // Both flags are applied before the behaviour is attached, so they describe the state in which
    // it first meets the engine.
    struct Case {
        const char* name;
        bool startActive;
        bool startEnabled;
        std::vector<Step> steps;
    };
    // Each list holds the calls of its own step alone. In the deferred destroy, the "destroy" step
    // logs nothing and the next frame still brings Start and Update before OnDisable and
    // OnDestroy. After "deactivate" OnDisable has already been heard, so that frame logs OnDestroy
    // only.
    const std::vector<Case> cases = {
        {"create on an active object",
         true,
         true,
         {{"add", {"r:Awake", "r:OnEnable"}}, {"frame", {"r:Start", "r:Update"}}, {"frame", {"r:Update"}}}},
        {"create on an inactive object, then activate",
         false,
         true,
         {{"add", {}},
          {"frame", {}},
          {"activate", {"r:Awake", "r:OnEnable"}},
          {"frame", {"r:Start", "r:Update"}}}},
        {"disable and re-enable",
         true,
         true,
         {{"add", {"r:Awake", "r:OnEnable"}},
          {"frame", {"r:Start", "r:Update"}},
          {"disable", {"r:OnDisable"}},
          {"frame", {}},
          {"enable", {"r:OnEnable"}},
          {"frame", {"r:Update"}}}},
        {"a disabled behaviour wakes but does not start",
         true,
         false,
         {{"add", {"r:Awake"}},
          {"frame", {}},
          {"enable", {"r:OnEnable"}},
          {"frame", {"r:Start", "r:Update"}}}},
        {"destroy is deferred to the end of the frame",
         true,
         true,
         {{"add", {"r:Awake", "r:OnEnable"}},
          {"destroy", {}},
          {"frame", {"r:Start", "r:Update", "r:OnDisable", "r:OnDestroy"}},
          {"frame", {}}}},
        {"a never-awoken behaviour hears no OnDestroy",
         false,
         true,
         {{"add", {}}, {"destroy", {}}, {"frame", {}}}},
        {"deactivate, then destroy",
         true,
         true,
         {{"add", {"r:Awake", "r:OnEnable"}},
          {"deactivate", {"r:OnDisable"}},
          {"destroy", {}},
          {"frame", {"r:OnDestroy"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        g_log.clear();
        GameObject* go = GameObject::Create("obj");
        go->SetActive(c.startActive);
        // Set by the "add" step, so a case has to list "add" before "enable" or "disable".
        Recorder* r = nullptr;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.action);
            g_log.clear();
            const std::string a = step.action;
            if (a == "add") {
                // Made by hand because `AddComponent` would wake it on an active object before
                // `SetEnabled` could run. A behaviour attached while disabled gets Awake but no
                // OnEnable.
                r = new Recorder();
                r->SetEnabled(c.startEnabled);
                go->AttachComponent(r, ComponentTypeOf<Recorder>());
            } else if (a == "frame") {
                Frames(1);
            } else if (a == "activate") {
                go->SetActive(true);
            } else if (a == "deactivate") {
                go->SetActive(false);
            } else if (a == "enable") {
                r->SetEnabled(true);
            } else if (a == "disable") {
                r->SetEnabled(false);
            } else if (a == "destroy") {
                Object::Destroy(go);
            }
            EXPECT_EQ(g_log, step.expected);
        }
    }
}

TEST_F(LifecycleTest, HierarchyActivationWakesParentsBeforeChildren) {
    GameObject* parent = GameObject::Create("parent");
    // Switched off before anything is added, so both recorders stay asleep and their tags are set
    // in time for Awake.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->AddComponent<Recorder>()->tag = "p";
    Recorder* c = child->AddComponent<Recorder>();
    c->tag = "c";
    EXPECT_TRUE(g_log.empty());
    parent->SetActive(true);
    // The parent gets both of its callbacks before the child gets its first; the calls are not
    // grouped by kind.
    EXPECT_EQ(g_log, (Log{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    g_log.clear();
    // The child's own flag stays off from here on. Switching the parent off and on therefore
    // reaches the parent alone, and it logs OnEnable without a second Awake.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_log, (Log{"c:OnDisable", "p:OnDisable", "p:OnEnable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, UpdateRunsInExecutionOrderThenCreationOrder) {
    struct Ordered : Recorder {};
    auto add = [](const char* name, int order) {
        GameObject* go = GameObject::Create(name);
        // Built by hand so that the tag is in place before attaching calls Awake.
        auto* r = new Ordered();
        r->tag = name;
        go->AttachComponent(r, ComponentTypeOf<Ordered>());
        r->SetExecutionOrder(order);  // moves it on the lists at once
    };
    add("b", 0);
    add("late", 10);
    add("early", -5);
    add("c", 0);
    // Uses up the Start calls, so that after the clear the second frame logs nothing but Update.
    Frames(1);
    g_log.clear();
    Frames(1);
    // Lower orders run first: -5, 0, 0, 10. The tie at 0 goes to "b", which was created before
    // "c".
    EXPECT_EQ(g_log, (Log{"early:Update", "b:Update", "c:Update", "late:Update"}));
}

TEST_F(LifecycleTest, OnlyBehavioursWithUpdateJoinTheUpdateList) {
    for (int i = 0; i < 100; ++i)
        GameObject::Create("plain")->AddComponent<Plain>();
    GameObject::Create("rec")->AddComponent<Recorder>();
    // No frame has run yet, so a behaviour joins the list when it is added, not when it starts.
    // The hundred `Plain` ones leave no trace in the count.
    EXPECT_EQ(Engine::UpdateListSize(), 1);
}

TEST_F(LifecycleTest, DeferredDestroyKeepsObjectUntilFrameEndThenRefsReadNull) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    // Refs are what can be asked after the frame. The plain pointers `parent` and `child` must not
    // be used once it has run.
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(parent->name(), "parent");
    Frames(1);
    EXPECT_FALSE(parentRef);
    // The child was never destroyed by name; it goes with its parent.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* go = GameObject::Create("timed");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // 20 frames of 0.02 make 0.4 seconds, short of the 0.5 asked for. The 6 further ones reach
    // 0.52, so rounding in the summed time cannot tip either check.
    Frames(20, 0.02f);
    EXPECT_TRUE(ref);
    Frames(6, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("obj");
    Recorder* r = go->AddComponent<Recorder>();
    // Drops the Awake and OnEnable that adding to an active object has just logged.
    g_log.clear();
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // hidden from lookups once pending
    Frames(1);                                         // it still takes part in the frame it was destroyed in
    // The behaviour had not started when it was destroyed, yet it still gets Start and one Update
    // before it is taken down.
    EXPECT_EQ(g_log, (Log{"r:Start", "r:Update", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(go->components().size(), 1u);  // only the transform
}

TEST_F(LifecycleTest, InstantiateCopiesTreeRemapsReferencesAndWakesAfterwards) {
    // Holds one pointer into the cloned tree and one out of it, the two cases a remap has to tell
    // apart.
    struct Linker : Behaviour {
        Transform* target = nullptr;
        Transform* outside = nullptr;
        int value = 0;
        bool sawTargetOnAwake = false;
        void Awake() override {
            // Shows that the leaf and its Recorder were in place when Awake ran. It would hold for
            // the template's leaf as well, so the test compares the pointer separately.
            sawTargetOnAwake = target != nullptr && target->gameObject()->GetComponent<Recorder>();
        }
        void RemapReferences(const CloneMap& map) override {
            // Called for both pointers alike: the map swaps one whose object was cloned along and
            // leaves any other as it is.
            map.Remap(target);
            map.Remap(outside);
        }
    };
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("template");
    // Keeps the template asleep while it is put together, and lets the test wake the copy at a
    // moment of its own choosing.
    root->SetActive(false);
    GameObject* leaf = GameObject::Create("leaf", root->transform());
    leaf->transform()->SetLocalPosition(Vector3(1, 2, 3));
    leaf->AddComponent<Recorder>()->tag = "leaf";
    Linker* link = root->AddComponent<Linker>();
    link->target = leaf->transform();
    link->outside = outside->transform();
    link->value = 7;
    g_log.clear();

    GameObject* copy = Object::Instantiate(root);
    EXPECT_TRUE(g_log.empty());  // the template was inactive, and so is the copy
    copy->SetActive(true);
    Linker* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->target, copy->transform()->Find("leaf"));
    EXPECT_NE(copied->target, leaf->transform());
    // "outside" is not part of the cloned tree and has no copy, so the pointer still names the
    // original.
    EXPECT_EQ(copied->outside, outside->transform());
    EXPECT_TRUE(copied->sawTargetOnAwake);
    EXPECT_EQ(copied->target->localPosition(), Vector3(1, 2, 3));
    // `Linker` logs nothing, so the entries come from the copied leaf. They carry "leaf" because
    // the tag was copied before Awake ran.
    EXPECT_EQ(g_log, (Log{"leaf:Awake", "leaf:OnEnable"}));

    // Given a component, Instantiate clones the object it sits on and returns the matching
    // component of the clone.
    Recorder* rc = Object::Instantiate(leaf->GetComponent<Recorder>());
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->tag, "leaf");
    EXPECT_NE(rc->gameObject(), leaf);
}

TEST_F(LifecycleTest, FindByNamePathTagAndType) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    c->SetTag("Player");
    c->AddComponent<Plain>();
    EXPECT_EQ(GameObject::Find("c"), c);
    EXPECT_EQ(GameObject::Find("a/b/c"), c);
    EXPECT_EQ(GameObject::FindWithTag("Player"), c);
    EXPECT_EQ(a->GetComponentInChildren<Plain>(), c->GetComponent<Plain>());
    // Only b is switched off, but c below it is no longer active in the hierarchy and drops out of
    // the default searches too.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Plain>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Plain>(true), nullptr);
}

}  // namespace

namespace {

// Logs every per-frame callback, to show where Start falls among them.
class EveryCallback : public Behaviour {
public:
    void Awake() override { g_log.push_back("Awake"); }
    void OnEnable() override { g_log.push_back("OnEnable"); }
    void Start() override { g_log.push_back("Start"); }
    void FixedUpdate() override { g_log.push_back("FixedUpdate"); }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
};

enum class EnabledIn { Update, Routine, FixedUpdate };

// Creates one EveryCallback object from the place under test, in frame `atFrame`.
class Creator : public Behaviour {
public:
    EnabledIn where = EnabledIn::Update;
    int atFrame = 0;
    // Needed where a frame has several fixed steps: `frameCount` is the same in each of them, and
    // without this flag every step would create another object. It also ends the routine's loop.
    bool done = false;
    void Create() {
        if (done || Time::frameCount() != atFrame) return;
        done = true;
        GameObject::Create("made")->AddComponent<EveryCallback>();
    }
    Routine CreateInRoutine() {
        while (!done) {
            // Tried once per frame, as the frame check inside `Create` turns down all frames but
            // one.
            Create();
            co_await NextFrame();
        }
    }
    void Start() override {
        // The routine begins at Start, so the creator must have started before `atFrame` comes
        // round.
        if (where == EnabledIn::Routine) StartRoutine(CreateInRoutine());
    }
    void Update() override {
        if (where == EnabledIn::Update) Create();
    }
    void FixedUpdate() override {
        if (where == EnabledIn::FixedUpdate) Create();
    }
};

TEST_F(LifecycleTest, StartComesBeforeEveryOtherCallbackWhereverTheBehaviourIsEnabled) {
    struct Case {
        const char* name;
        EnabledIn where;
        int fixedStepsPerFrame;
        Log expected;  // the frame of its creation and the next one
    };
    // Made in Update, the behaviour starts in time for that frame's LateUpdate but gets no Update
    // until the next frame. Made in the first of two fixed steps, it starts before the second one,
    // so its first frame logs FixedUpdate once and the next frame twice.
    const Case cases[] = {
        {"in Update",
         EnabledIn::Update,
         1,
         {"Awake", "OnEnable", "Start", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
        {"in a routine",
         EnabledIn::Routine,
         1,
         {"Awake", "OnEnable", "Start", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
        {"in the first of two fixed steps",
         EnabledIn::FixedUpdate,
         2,
         {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "FixedUpdate", "FixedUpdate",
          "Update", "LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        g_log.clear();
        auto* creator = GameObject::Create("creator")->AddComponent<Creator>();
        // Set after `AddComponent`, which is early enough, because `Creator` reads these fields
        // from Start onwards and no frame has run.
        creator->where = c.where;
        // The first frame is for the creator's own Start, the second creates, and the third is the
        // "next" one in the expected logs.
        creator->atFrame = Time::frameCount() + 2;
        Frames(1, static_cast<float>(c.fixedStepsPerFrame) / 60.0f);  // the creator starts
        ASSERT_TRUE(g_log.empty());
        Frames(2, static_cast<float>(c.fixedStepsPerFrame) / 60.0f);
        EXPECT_EQ(g_log, c.expected);
    }
}

}  // namespace

namespace {

enum class InStart { Nothing, DestroyItsObject, DisableItself, DestroyTheNextOne };

// Logs its callbacks; its Start may destroy or disable it, or destroy the object made after it.
class StartActs : public Behaviour {
public:
    std::string tag;
    InStart act = InStart::Nothing;
    GameObject* next = nullptr;
    void Start() override {
        // Logged ahead of the switch, because `tag` is gone once the object has destroyed itself.
        g_log.push_back(tag + ":Start");
        switch (act) {  // nothing of this object is read after it is gone
            case InStart::DestroyItsObject:
                // Removes the behaviour while the engine is still inside its Start, so the pass
                // over the waiting behaviours has to cope with losing the current entry.
                DestroyImmediate(gameObject());
                break;
            case InStart::DisableItself:
                SetEnabled(false);
                break;
            case InStart::DestroyTheNextOne:
                // Hits a behaviour that waits in the same start pass, right behind this one.
                DestroyImmediate(next);
                break;
            case InStart::Nothing:
                break;
        }
    }
    void FixedUpdate() override { g_log.push_back(tag + ":FixedUpdate"); }
    void Update() override { g_log.push_back(tag + ":Update"); }
    void LateUpdate() override { g_log.push_back(tag + ":LateUpdate"); }
};

// Makes two StartActs objects ("a", then "b") in its Update of frame `atFrame`.
class Maker : public Behaviour {
public:
    InStart act = InStart::Nothing;
    int atFrame = 0;
    void Update() override {
        if (Time::frameCount() != atFrame) return;
        auto* a = GameObject::Create("a")->AddComponent<StartActs>();
        auto* b = GameObject::Create("b")->AddComponent<StartActs>();
        // Start does not run inside `AddComponent`, so the tags, `act` and `next` set here are all
        // in place when it does.
        a->tag = "a";
        b->tag = "b";
        a->act = act;
        a->next = b->gameObject();
    }
};

TEST_F(LifecycleTest, AStartThatDestroysOrDisablesGetsNoFurtherCallback) {
    struct Case {
        const char* name;
        InStart act;
        Log expected;  // the frame of creation (its LateUpdate pass) and the next frame
    };
    // Both objects are made in Update, so the first frame adds only Start and LateUpdate. When a
    // drops out, b goes on alone through the next frame. When a destroys b, not even "b:Start"
    // appears.
    const Case cases[] = {
        {"destroys its own object",
         InStart::DestroyItsObject,
         {"a:Start", "b:Start", "b:LateUpdate", "b:FixedUpdate", "b:Update", "b:LateUpdate"}},
        {"disables itself",
         InStart::DisableItself,
         {"a:Start", "b:Start", "b:LateUpdate", "b:FixedUpdate", "b:Update", "b:LateUpdate"}},
        {"destroys the object made after it",
         InStart::DestroyTheNextOne,
         {"a:Start", "a:LateUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        g_log.clear();
        auto* maker = GameObject::Create("maker")->AddComponent<Maker>();
        maker->act = c.act;
        // `Maker` has no Start of its own to wait for, so the first of the two frames can already
        // be the one that creates.
        maker->atFrame = Time::frameCount() + 1;
        Frames(2, 1.0f / 60.0f);
        EXPECT_EQ(g_log, c.expected);
    }
}

TEST_F(LifecycleTest, AStartThatDestroysABehaviourStillWaitingToStartSkipsIt) {
    // Both wait for the same start pass; the first one's Start destroys the second.
    auto* a = GameObject::Create("a")->AddComponent<StartActs>();
    auto* b = GameObject::Create("b")->AddComponent<StartActs>();
    a->tag = "a";
    b->tag = "b";
    a->act = InStart::DestroyTheNextOne;
    a->next = b->gameObject();
    // Here both exist before the frame begins, so Start comes ahead of the fixed step and a single
    // frame shows the full round for a.
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(g_log, (Log{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

}  // namespace
