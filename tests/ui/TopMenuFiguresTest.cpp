/*
 * Steps the waypoint walkers of the top menu, first on paths built in code and then with the
 * authored figures in a runner scene. A PointsManager plays one node of its PointList at a time;
 * the list picks the next from the nodes' group numbers, while BreakLoop and SetWait move the
 * walker on from outside. The scene tests follow this into a run: starting it breaks the idle
 * loops, the runner walks to the start line, and the end of his path ends the intro.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Running.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/TemplateCache.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/RaceManager.h"
#include "support/EngineTest.h"
#include "support/RunnerScene.h"
#include "ui/screens/waypoints/CreateCharacter.h"
#include "ui/screens/waypoints/Idel.h"
#include "ui/screens/waypoints/IdelLoopRandomAnimation.h"
#include "ui/screens/waypoints/MoveTo.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointList.h"
#include "ui/screens/waypoints/PointsManager.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"
#include "ui/screens/waypoints/Wait.h"

using namespace engine;

namespace {

// A walker with nodes made in code: each node a child of the list at its own position.
struct Walker {
    PointsManager* manager = nullptr;
    PointList* list = nullptr;
    Animation* anim = nullptr;

    // Wires the parts by hand: the manager gets its animation through the PointAnimationCtrl and
    // its nodes through the list. The path is an object apart from the walker, so moving the
    // walker leaves the nodes where they are.
    explicit Walker(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        anim = go->AddComponent<Animation>();
        auto* ctrl = go->AddComponent<PointAnimationCtrl>();
        ctrl->anim = anim;
        manager = go->AddComponent<PointsManager>();
        manager->targetAnim = ctrl;
        list = GameObject::Create(name + "Path")->AddComponent<PointList>();
        manager->list = list;
    }
    template <class T>
    T* Add(int group, const Vector3& at = Vector3::zero(), bool move = false) {
        // Named by the count before it is added, so the first node is "0" and names match indices.
        GameObject* go = GameObject::Create(std::to_string(list->Count()), list->transform());
        go->transform()->SetPosition(at);
        T* p = go->AddComponent<T>();
        p->group = group;
        p->move = move;
        // The order of the Add calls is the order of the path, and the indices the tests expect
        // refer to it.
        list->wayPoints.push_back(p);
        return p;
    }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length) {
    return std::make_shared<AnimationClip>(name, length, 30.0f, WrapMode::Once);
}

struct WaypointTest : testsupport::EngineTest {};

TEST_F(WaypointTest, GroupsMakeSequencesRunsOnceLoopsAndBreaks) {
    struct Case {
        const char* name;
        std::vector<int> groups;
        int from;
        int next;
    };
    // Group 0 steps to the following node and ends with -1 after the last. An odd group goes to
    // the next node of the same group and ends when there is none: {1, 0, 2, 1} goes from 0 to 3.
    // A positive even group does the same but wraps round: {2, 0, 2, -1} goes from 2 to 0, and a
    // lone 4 repeats itself. A negative group is a run-off, entered by a break and walked once.
    const Case cases[] = {
        {"plain step", {0, 0, 0}, 1, 2},
        {"plain end", {0, 0}, 1, -1},
        {"odd group skips others", {1, 0, 2, 1}, 0, 3},
        {"odd group walked once", {1, 0, 1}, 2, -1},
        {"even group wraps", {2, 0, 2, -1}, 2, 0},
        {"one-node loop repeats", {0, 4, 0}, 1, 1},
        {"run-off is walked once", {2, -1, -1}, 2, -1},
    };
    for (const Case& c : cases) {
        Walker w(c.name);
        for (int g : c.groups)
            w.Add<Idel>(g);
        // Set directly, without a walker playing, so CalcNext is checked alone.
        w.list->currentPointId = c.from;
        EXPECT_EQ(w.list->CalcNext(), c.next) << c.name;
    }
    Walker w("break");
    for (int g : {0, -1, 2, -1, -2})
        w.Add<Idel>(g);
    w.list->currentPointId = 2;
    // Node 1 is also in group -1 but lies before the current node 2, so the break lands on 3.
    w.list->OnBreak(-1);
    EXPECT_EQ(w.list->CurrentId(), 3) << "a break looks at and after the current node only";
    w.list->OnBreak(-2);
    EXPECT_EQ(w.list->CurrentId(), 4);
    // Both nodes of group -1 lie before node 4, so nothing matches and the list has no current
    // node, which is -1.
    w.list->OnBreak(-1);
    EXPECT_EQ(w.list->CurrentId(), -1);
}

TEST_F(WaypointTest, ABreakWithoutAMatchEndsThePathAndTellsItsListeners) {
    Walker w("idler");
    Idel* idle = w.Add<Idel>(2);
    // Equal bounds take the chance out of the idle time; the other tests fix their idles the same
    // way.
    idle->minInterval = idle->maxInterval = 1.0f;
    w.manager->Play();
    Frames(120);
    EXPECT_EQ(w.manager->currentPoint, idle) << "a loop of one node stays on it";
    int stops = 0;
    w.manager->onStop.Add(this, [&stops] { ++stops; });
    // The path has no node of group -1, so the break ends it: listeners are told once, the current
    // node is cleared and the manager disables itself.
    w.manager->BreakLoop(-1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(w.manager->currentPoint, nullptr);
    EXPECT_FALSE(w.manager->enabled());
}

TEST_F(WaypointTest, ReleasingWaitWhileNotWaitingAppliesTheNodesUpToTheNextWaitAndGoesPastIt) {
    Walker w("skipper");
    Idel* first = w.Add<Idel>(0);
    // Far longer than the frames played, so the walker is surely still on node 0 when the wait is
    // released.
    first->minInterval = first->maxInterval = 100.0f;
    w.Add<MoveTo>(0, Vector3(30.0f, 0.0f, 5.0f));
    w.Add<Wait>(0, Vector3(99.0f, 0.0f, 99.0f));
    Idel* after = w.Add<Idel>(0, Vector3(-50.0f, 0.0f, 0.0f), /*move=*/true);
    after->minInterval = after->maxInterval = 100.0f;
    w.manager->Play();
    Frames(2);
    ASSERT_EQ(w.list->CurrentId(), 0);

    w.manager->SetWait(false);
    EXPECT_EQ(w.list->CurrentId(), 3);
    EXPECT_EQ(w.manager->currentPoint, after);
    // The position is that of the skipped MoveTo, not the Wait node's (99, 0, 99), nor yet the
    // (-50, 0, 0) of the node that is now current.
    EXPECT_EQ(w.manager->trans->position(), Vector3(30.0f, 0.0f, 5.0f)) << "the skipped move took effect";

    // A Wait node that parks the walker is left for the next node on release.
    Walker parked("parked");
    parked.Add<Wait>(0);
    Idel* next = parked.Add<Idel>(0);
    next->minInterval = next->maxInterval = 100.0f;
    parked.manager->Play();
    // Play enters the first node at once, so the walker waits before any frame has passed.
    EXPECT_TRUE(parked.manager->Wait());
    Frames(30);
    EXPECT_EQ(parked.list->CurrentId(), 0) << "a Wait node stays";
    parked.manager->SetWait(false);
    EXPECT_FALSE(parked.manager->Wait());
    EXPECT_EQ(parked.manager->currentPoint, next);
}

TEST_F(WaypointTest, RandomIdleNeverRepeatsWithTwoClipsReplaysOneAndGivesUpOnNone) {
    // A fixed seed makes the draws the same on each run.
    Random::InitState(11);
    Walker w("idle");
    auto* loop = w.Add<IdelLoopRandomAnimation>(2);
    loop->randomClip = {Clip("a", 0.5f), Clip("b", 0.5f)};
    // Called by hand because the clips are assigned after AddComponent; the same holds for the two
    // loops below.
    loop->Awake();
    w.manager->Play();
    std::vector<std::string> played{loop->clip};
    float previous = loop->time;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // The time left falls while a clip plays, so a rise marks a fresh draw. Comparing names
        // would miss a clip that was drawn twice in a row, which is the very thing to catch.
        if (loop->time > previous) played.push_back(loop->clip);  // a new clip began
        previous = loop->time;
    }
    // Guards the loop below, which would pass without comparing anything if just one clip had
    // played.
    ASSERT_GE(played.size(), 4u);
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]) << "draw " << i;
    EXPECT_TRUE(w.anim->IsPlaying(loop->clip));

    Walker single("single");
    auto* one = single.Add<IdelLoopRandomAnimation>(2);
    one->randomClip = {Clip("only", 0.25f)};
    one->Awake();
    single.manager->Play();
    Frames(40);
    EXPECT_EQ(one->clip, "only");
    EXPECT_TRUE(single.anim->IsPlaying("only")) << "a single clip plays again";

    // Clips the animation does not hold (its walker had no animation at Play): tried once each, then none.
    Walker none("none");
    none.manager->targetAnim->anim = nullptr;
    auto* missing = none.Add<IdelLoopRandomAnimation>(2);
    missing->randomClip = {Clip("x", 0.5f), Clip("y", 0.5f)};
    missing->Awake();
    none.manager->Play();
    // The animation is back, but it did not receive the clips at Play, so the second start finds
    // an animation that knows neither of them.
    none.manager->targetAnim->anim = none.anim;
    missing->OnStart(none.manager);
    Frames(10);
    EXPECT_TRUE(Logged("plays nothing"));
    // Having tried both clips the node gives up with a log line and an empty name, and does not go
    // on drawing for ever.
    EXPECT_TRUE(missing->clip.empty());
}

TEST_F(WaypointTest, CreateCharacterNeverPicksTheCurrentOrAShownCharacter) {
    // The catalogue has to be loaded first, since the result of Find is used without a check.
    ASSERT_TRUE(Characters::LoadFile());
    GameDataInfo::Instance().Init();
    const std::string own = Characters::Find(Characters::CharacterType::slick)->modelName;
    GameDataInfo::Instance().SetCurrentCharacter(static_cast<int>(Characters::CharacterType::slick));
    Random::InitState(5);
    // Every walker's Play forgets the names shown, so the creations come after a first idle.
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < 3; ++i) {
        auto w = std::make_unique<Walker>("friend" + std::to_string(i));
        Idel* first = w->Add<Idel>(0);
        // Short, but longer than the loop of Play calls below, which steps no frames, so no
        // creation happens before the last Play.
        first->minInterval = first->maxInterval = 0.1f;
        auto* create = w->Add<CreateCharacter>(0);
        // The current character's own model is ruled out, which leaves two names for three
        // walkers.
        create->characterName = {own, "char_frank", "char_lee"};
        create->characterThemeId = {0, 0, 0};
        // An even group keeps the walker on this node, so its path does not end right after the
        // creation.
        Idel* stay = w->Add<Idel>(2);
        stay->minInterval = stay->maxInterval = 10.0f;
        walkers.push_back(std::move(w));
    }
    for (auto& w : walkers)
        w->manager->Play();
    Frames(30);
    std::vector<std::string> shown;
    for (auto& w : walkers)
        if (w->manager->thing != nullptr) shown.push_back(w->manager->thing->name());
    ASSERT_EQ(shown.size(), 2u) << "the third walker finds no candidate";
    EXPECT_NE(shown[0], shown[1]);
    for (const std::string& name : shown)
        EXPECT_NE(name, own);
    EXPECT_TRUE(Logged("No one valid characterName"));
}

// The menu's authored figures beside a runner scene, wired as the game's world wires them.
struct TopMenuFiguresTest : testsupport::RunnerSceneTest {
    TopMenuAnimations* menu = nullptr;
    void SetUp() override {
        // Comes first because it prepares the scene that the lines below wire up.
        RunnerSceneTest::SetUp();
        GameObject* tpl = TemplateCache::Load("Prefabs/TopMenu/TopMenuFigures");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use menu and
        // menu->player without checking them.
        ASSERT_NE(tpl, nullptr);
        menu = Object::Instantiate(tpl)->GetComponent<TopMenuAnimations>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->player, nullptr);
        // The runner's walker moves the real character's transform, so its path and the run act on
        // the same object.
        menu->player->trans = scene.character->transform();
        // Both run managers get the menu, since the top menu can be reached from an endless run
        // and from a race.
        scene.endless->topMenu = menu;
        scene.race->topMenu = menu;
    }
};

TEST_F(TopMenuFiguresTest, TheTopMenuStartsTheFiguresAndAnEndlessRunWalksTheRunnerIntoTheRun) {
    scene.game->StartTopMenu();
    Frames(120);
    ASSERT_TRUE(scene.game->IsInTopMenu.Value());
    EXPECT_TRUE(menu->enabled());
    EXPECT_NE(menu->player->currentPoint, nullptr) << "the runner idles at the start line";
    for (PointsManager* walker : menu->managers) {
        EXPECT_TRUE(walker->enabled());
        EXPECT_NE(walker->thing, nullptr) << walker->gameObject()->name() << " shows its figure";
    }

    scene.game->StartNewRun(true);
    float lastZ = scene.character->transform()->position().z;
    bool walked = false;
    int frames = 0;
    // The frame cap turns a walk that never ends into a failed assertion below instead of a
    // hanging test.
    for (; frames < 300 && !scene.game->IsIntroEnd(); ++frames) {
        Frames(1);
        const float z = scene.character->transform()->position().z;
        // Stays true once any frame has moved the runner forward; single frames without movement
        // are allowed.
        walked = walked || z > lastZ;
        lastZ = z;
    }
    ASSERT_TRUE(scene.game->IsIntroEnd()) << "the runner's walk ends the intro";
    EXPECT_TRUE(walked);
    EXPECT_GT(lastZ, 10.0f);
    EXPECT_FALSE(scene.running->intro);
    EXPECT_NEAR(scene.character->z, scene.character->transform()->localPosition().z, 2.0f);
    // The run takes over once the camera's pan has ended, the runner past the start line.
    for (int i = 0; i < 90 && !scene.game->IsInRunningMode(); ++i)
        Frames(1);
    ASSERT_TRUE(scene.game->IsInRunningMode());
    Frames(1);  // the running state's first step
    EXPECT_FALSE(menu->enabled()) << "past the start line the run stops the figures";
    // Stopping the figures also clears the runner's node, so his walker no longer competes with
    // the running state for the transform.
    EXPECT_EQ(menu->player->currentPoint, nullptr);
    Frames(60);
    EXPECT_GT(scene.character->z, lastZ + 10.0f) << "the running state moves the runner on";
}

TEST_F(TopMenuFiguresTest, FiguresPlayedAgainDropTheirOldModelAndARunStartedAtOnceStillDrivesThem) {
    scene.game->StartTopMenu();
    Frames(150);
    // Relies on the authored order of the walkers: the first is one that makes a figure along its
    // path.
    PointsManager* stroller = menu->managers[0];
    ASSERT_NE(stroller->thing, nullptr) << "the stroller shows its figure";
    // Back at the menu: the figures play from the start and their models go a tenth of a second later,
    // before the stroller's next figure is made.
    menu->StartPlayIdleRummagesAnimation();
    // Enough frames for the delayed removal, yet too few for the stroller to reach the node that
    // makes its next figure. A change to either time in the template can upset this count.
    Frames(9);
    EXPECT_EQ(stroller->thing, nullptr);
    EXPECT_FALSE(stroller->HasAnimation()) << "the old model's animation is gone with it";
    // A run started now breaks every loop, and a menu after it plays them all again.
    scene.game->StartNewRun(true);
    Frames(3);
    // Comes only three frames after the run began, so the figures are started again while the
    // effects of the break are still fresh.
    menu->StartPlayIdleRummagesAnimation();
    Frames(150);
    EXPECT_NE(stroller->thing, nullptr) << "the stroller makes a new figure";
    EXPECT_TRUE(stroller->HasAnimation());
}

TEST_F(TopMenuFiguresTest, TheTopMenuAfterARaceStartsTheFiguresToo) {
    // Turns the figures off first, so that finding them enabled below can only come from
    // StartTopMenu.
    menu->StopPlayIdleRummagesAnimation();
    scene.game->SetGameManager(false);
    scene.game->StartTopMenu();
    Frames(10);
    EXPECT_TRUE(menu->enabled());
    EXPECT_NE(menu->player->currentPoint, nullptr) << "the runner idles at the start line";
}

TEST_F(TopMenuFiguresTest, WithoutARunOffNodeTheRunnersPathEndsAndWithItTheIntro) {
    // The runner's path keeps only its idle loop.
    PointList* path = menu->player->list;
    // Drops the nodes after the first from the path, so the break that starts a run finds no
    // run-off node. The path then ends at once, and the intro must end with it or the run would
    // wait for a walk that never comes.
    path->wayPoints.resize(1);
    scene.game->StartTopMenu();
    Frames(10);
    scene.game->StartNewRun(true);
    // A few frames suffice, as there is no walk to play.
    Frames(3);
    EXPECT_TRUE(scene.game->IsIntroEnd());
    EXPECT_LT(scene.character->transform()->position().z, 10.0f) << "it ended without walking";
    EXPECT_EQ(menu->player->currentPoint, nullptr);
}

TEST_F(TopMenuFiguresTest, ACrashOnTheWayToTheStartLineStopsTheWalkWithTheRun) {
    // Without the camera's pan the running state takes over at once, while the runner still walks.
    ASSERT_NE(scene.camera->Animation(), nullptr);
    // The run normally waits for this pan to finish; without the clip the running state begins
    // while the intro walk is still under way.
    scene.camera->Animation()->RemoveClip("startPan");
    scene.game->StartTopMenu();
    Frames(10);
    scene.game->StartNewRun(true);
    for (int i = 0; i < 60 && !scene.game->IsInRunningMode(); ++i)
        Frames(1);
    Frames(2);
    // Makes sure the walk is unfinished; otherwise the crash below would not test the overlap at
    // all.
    ASSERT_TRUE(scene.running->intro);
    scene.running->HandleCriticalHit(false);
    ASSERT_TRUE(scene.game->IsDead());
    // Taken after the crash. The comparison below is exact, because even a small step by the
    // walker would mean that it still moves the dead runner.
    const float z = scene.character->transform()->position().z;
    Frames(30);
    EXPECT_EQ(scene.character->transform()->position().z, z) << "the walker lets the dead runner be";
    EXPECT_EQ(menu->player->currentPoint, nullptr);
    EXPECT_FALSE(scene.game->IsIntroEnd()) << "the run ended without its intro ending";
}

}  // namespace
