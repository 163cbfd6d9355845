/*
 * Runs coroutine routines in two ways: started on a Behaviour, where simulated frames resume them,
 * and stepped by hand through Routine::Step, which returns true once the routine has ended. The
 * bodies append to a string log while they run, so the order of its entries is the order of
 * execution. Hosted tests mostly share the fixture's object and host, and many also read
 * Engine::RunningRoutineCount to see that nothing stays registered. The later tests replace or
 * empty a Routine while it executes or while a parent waits on it, which pins down when frames are
 * destroyed and who goes on.
 */
#include <gtest/gtest.h>

#include <memory>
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

// Adds nothing to Behaviour; it only gives the tests a component to start routines on.
class Host : public Behaviour {};

struct RoutineTest : testsupport::EngineTest {
    // Tests that call Engine::Reset create their own objects afterwards and leave go and host
    // alone.
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

// The frame keeps only a reference to the log, so the vector must outlive the routine. With steps
// = 2 it logs step0, step1 and end over three resumptions, the last of which finishes the body;
// with steps = 0 it logs end and never suspends.
Routine Counter(std::vector<std::string>& log, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await NextFrame();
    }
    log.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOnePerFrame) {
    host->StartRoutine(Counter(log, 2));
    // No frame has passed yet, so step0 can only come from StartRoutine itself.
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1"}));
    Frames(1);
    EXPECT_EQ(log.back(), "end");
    Frames(1);
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StartedDuringUpdateResumesNextFrame) {
    struct Starter : Behaviour {
        std::vector<std::string>* log = nullptr;
        bool done = false;
        void Update() override {
            // Without the flag each frame's Update would start another counter on the same log.
            if (done) return;
            done = true;
            StartRoutine(Counter(*log, 3));
        }
    };
    go->AddComponent<Starter>()->log = &log;
    Frames(1);
    // The frame whose Update started the routine must not resume it as well, or step1 would be
    // here already.
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1"}));
}

TEST_F(RoutineTest, StopFromInsideEndsAtOnceAndFreesSafely) {
    RoutineHandle self;
    // A coroutine frame copies its parameters, while lambda captures stay in the lambda object and
    // last only as long as it does. The coroutine lambdas here therefore capture nothing and take
    // what they need as parameters.
    auto body = [](std::vector<std::string>& log, Host* h, RoutineHandle* me) -> Routine {
        log.push_back("a");
        co_await NextFrame();
        log.push_back("b");
        h->StopRoutine(*me);  // the frame being executed is released only after this step
        log.push_back("c");
        co_await NextFrame();
        log.push_back("never");
    };
    // The first step runs before self is assigned, so the body may read the handle only after its
    // first wait.
    self = host->StartRoutine(body(log, host, &self));
    Frames(3);
    // Stopping does not unwind the body: c is still logged, and the routine ends at its next
    // co_await.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StopAllFromInsideStopsSiblingsToo) {
    auto stopper = [](Host* h) -> Routine {
        co_await NextFrame();
        h->StopAllRoutines();
        co_await NextFrame();
    };
    // A hundred steps cannot run out in five frames, so a count of zero proves that the counter
    // was stopped.
    host->StartRoutine(Counter(log, 100));
    host->StartRoutine(stopper(host));
    Frames(5);
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
    // step0 comes at the start, and step1 follows only if the counter is resumed before the
    // stopper in the first frame. The bound leaves that order open.
    EXPECT_LE(log.size(), 3u);
}

TEST_F(RoutineTest, DisableDeactivateAndDestroyStopHostedRoutines) {
    struct Case {
        const char* name;
        void (*action)(GameObject*, Host*);
        size_t steps;  // a destroy takes effect at the end of the frame, after that frame's step
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers. They take
    // both object and host because disabling acts on the component and the other two on the
    // object.
    const Case cases[] = {
        {"disable", [](GameObject*, Host* h) { h->SetEnabled(false); }, 3},
        {"deactivate", [](GameObject* g, Host*) { g->SetActive(false); }, 3},
        {"destroy", [](GameObject* g, Host*) { Object::Destroy(g); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        GameObject* g = GameObject::Create("h");
        Host* h = g->AddComponent<Host>();
        std::vector<std::string> steps;
        h->StartRoutine(Counter(steps, 100));
        // step0 at the start plus step1 and step2 make three entries before the action. Destroy
        // lets step3 through in the following frame, hence four for that case.
        Frames(2);
        c.action(g, h);
        Frames(3);
        EXPECT_EQ(steps.size(), c.steps);
        EXPECT_EQ(Engine::RunningRoutineCount(), 0);
    }
}

TEST_F(RoutineTest, InactiveHostRefusesToStart) {
    go->SetActive(false);
    // Calling Counter only creates the coroutine. If its body began at the call, step0 would be in
    // the log although the host refused it.
    EXPECT_FALSE(host->StartRoutine(Counter(log, 1)));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Logged("not active"));
}

TEST_F(RoutineTest, NestedRoutineStepsWithParentAndParentContinuesInSameStep) {
    auto parent = [](std::vector<std::string>& log) -> Routine {
        log.push_back("p-before");
        co_await Counter(log, 2);
        log.push_back("p-after");
        co_await NextFrame();
        log.push_back("p-end");
    };
    // No host is involved: each Step call stands for one frame.
    Routine r = parent(log);
    // One Step carries the parent into the nested counter and runs that up to its first wait, so
    // both log in the same call.
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"p-before", "step0"}));
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(log.back(), "step1");
    // The counter ends in this step, and the parent runs on to its own NextFrame without losing a
    // frame, so end and p-after arrive together.
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"p-before", "step0", "step1", "end", "p-after"}));
    EXPECT_TRUE(r.Step());
    EXPECT_EQ(log.back(), "p-end");
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroRealWaitGoesOn) {
    auto wait = [](std::vector<std::string>& log, bool real) -> Routine {
        if (real) {
            co_await WaitForSecondsRealtime(0.5f);
        } else {
            co_await WaitForSeconds(0.5f);
        }
        log.push_back(real ? "real" : "scaled");
    };
    Time::SetTimeScale(0.0f);
    host->StartRoutine(wait(log, false));
    host->StartRoutine(wait(log, true));
    Frames(40, 0.05f);  // two real seconds
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.0f);
    // Nine frames of 0.05 s stay below the 0.5 s wait; the time that passed at scale zero must not
    // have counted.
    Frames(9, 0.05f);
    EXPECT_EQ(log.size(), 1u);  // 0.45 s of scaled time so far
    // Two frames bring the scaled time to 0.55 s, one frame more than needed, so rounding in the
    // sum of ten steps cannot decide the result.
    Frames(2, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, HandSteppedRoutineReplacedFromInsideItsOwnStep) {
    struct Holder {
        Routine current;
        std::vector<std::string> log;
        Routine Second() {
            log.push_back("second");
            co_await NextFrame();
            log.push_back("second-end");
        }
        Routine First() {
            std::string local = "a long text that lives on the routine's own frame";
            log.push_back("first");
            current = Second();  // the running frame is destroyed only after this step returns
            // local is read after current was replaced. Were the frame destroyed by that
            // assignment, this would read freed memory, and a text this long does not fit the
            // small buffer of common string implementations.
            log.push_back(local);
            co_await NextFrame();
            log.push_back("never");
        }
    } h;
    // Both members are coroutines whose frames hold a pointer to h, so h must stay in place while
    // either can still be stepped.
    h.current = h.First();
    h.current.Step();
    EXPECT_EQ(h.log.size(), 2u);
    // current now holds Second, which has not run yet: this step logs second and waits, the next
    // one ends it.
    EXPECT_FALSE(h.current.Step());
    EXPECT_TRUE(h.current.Step());
    EXPECT_EQ(h.log, (std::vector<std::string>{"first", "a long text that lives on the routine's own frame",
                                               "second", "second-end"}));
}

TEST_F(RoutineTest, SteppingAnEndedOrEmptyRoutineDoesNothing) {
    Routine empty;
    EXPECT_TRUE(empty.Step());
    // With zero steps the body ends in its first Step. The repeated calls return true without
    // running it again, which the single end entry shows.
    Routine r = Counter(log, 0);
    EXPECT_TRUE(r.Step());
    EXPECT_TRUE(r.Step());
    EXPECT_TRUE(r.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(RoutineTest, ConditionWaitsAndWaitingForAnotherHostedRoutine) {
    bool flag = false;
    auto waiter = [](std::vector<std::string>& log, bool* flag) -> Routine {
        // The predicate captures the pointer, not the value, so each check sees what the test has
        // written to flag since.
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until");
        co_await WaitWhile([flag] { return *flag; });
        log.push_back("while");
    };
    host->StartRoutine(waiter(log, &flag));
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    // flag is still true when WaitWhile is reached, so the routine waits again instead of logging
    // both entries in one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    flag = false;
    Frames(1);
    EXPECT_EQ(log.back(), "while");

    std::vector<std::string> other;
    RoutineHandle worker = host->StartRoutine(Counter(other, 3));
    auto follower = [](std::vector<std::string>& log, RoutineHandle h) -> Routine {
        // Awaiting a handle waits for a routine that its host is already running, whereas awaiting
        // a Routine nests it in the parent's steps.
        co_await h;
        log.push_back("after-worker");
    };
    host->StartRoutine(follower(other, worker));
    // The worker logs step0 at its start, then step1, step2 and end in these three frames. The
    // follower has to get through in the same frame as end, directly behind it.
    Frames(3);
    EXPECT_NE(std::find(other.begin(), other.end(), "after-worker"), other.end());
    EXPECT_EQ(other[other.size() - 2], "end");
}

TEST_F(RoutineTest, WaitForAsyncOperation) {
    struct Op : AsyncOperation {
        bool done = false;
        bool isDone() const override { return done; }
        float progress() const override { return done ? 1.0f : 0.0f; }
    };
    auto op = std::make_shared<Op>();
    // The frame holds its own share of the operation, so the operation lives at least as long as
    // the wait.
    auto body = [](std::shared_ptr<Op> op, std::vector<std::string>& log) -> Routine {
        co_await op;
        log.push_back("done");
    };
    host->StartRoutine(body(op, log));
    Frames(2);
    EXPECT_TRUE(log.empty());
    op->done = true;
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, RoutineOnAnotherObjectsHostStopsWithThatHost) {
    GameObject* other = GameObject::Create("other");
    Host* otherHost = other->AddComponent<Host>();
    otherHost->StartRoutine(Counter(log, 100));
    host->StopAllRoutines();  // not ours
    Frames(1);
    EXPECT_EQ(Engine::RunningRoutineCount(), 1);
    other->SetActive(false);
    // No frame runs between the deactivation and this check: the count drops inside SetActive.
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
}

}  // namespace

namespace {

// A routine that awaits another held in a member, by reference, as a state awaits its sub-steps.
struct NestedHolder {
    Routine root;
    Routine child;
    std::vector<std::string> log;
    Routine Next() {
        log.push_back("next");
        co_await NextFrame();
        log.push_back("next-end");
    }
    Routine ReplacesItself() {
        const std::string local = "a text long enough to live on the routine's own frame";
        log.push_back("child");
        co_await NextFrame();
        child = Next();  // the running nested frame is let go from inside its own step
        log.push_back(local);
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Root() {
        log.push_back("root");
        // Awaiting the member itself leaves ownership with the holder, so child can be reassigned
        // or emptied while Root waits on it.
        co_await child;
        log.push_back("root-after");
        co_await NextFrame();
        log.push_back("root-end");
    }
};

TEST_F(RoutineTest, NestedRoutineHeldByReferenceReplacedFromInsideItsOwnStep) {
    NestedHolder h;
    h.child = h.ReplacesItself();
    // Root reads child only when it is stepped, so child has to be filled before the first Step.
    h.root = h.Root();
    EXPECT_FALSE(h.root.Step());
    EXPECT_EQ(h.log, (std::vector<std::string>{"root", "child"}));
    // The old frame finishes its step; it then counts as ended for the root, which goes on at once.
    EXPECT_FALSE(h.root.Step());
    EXPECT_EQ(h.log,
              (std::vector<std::string>{
                  "root", "child", "a text long enough to live on the routine's own frame", "root-after"}));
    EXPECT_TRUE(h.root.Step());
    EXPECT_EQ(h.log.back(), "root-end");
    // The replacement belongs to its owner and has not run yet.
    EXPECT_FALSE(h.child.Step());
    EXPECT_EQ(h.log.back(), "next");
}

TEST_F(RoutineTest, NestedRoutineDroppedWhileItsParentWaitsCountsAsEnded) {
    NestedHolder h;
    // Long enough not to end by itself, so Root can only go on because child is emptied below.
    h.child = Counter(h.log, 100);
    h.root = h.Root();
    h.root.Step();
    h.root.Step();
    EXPECT_EQ(h.log, (std::vector<std::string>{"root", "step0", "step1"}));
    h.child = Routine();  // dropped between steps, while the root waits on it
    // Root finds its awaited routine gone and continues in this very step, logging root-after
    // before its own wait.
    EXPECT_FALSE(h.root.Step());
    EXPECT_EQ(h.log.back(), "root-after");
    EXPECT_TRUE(h.root.Step());
}

TEST_F(RoutineTest, DroppedRoutineDoesNotGoOnIntoANestedRoutine) {
    struct Holder {
        Routine current;
        std::vector<std::string> log;
        Routine Dropping() {
            log.push_back("first");
            current = Counter(log, 1);  // replaced by a routine of its own
            co_await Counter(log, 3);   // so this nested one must not start
            log.push_back("never");
        }
    } h;
    h.current = h.Dropping();
    h.current.Step();
    // Had the nested counter been started after the replacement, its step0 would follow first
    // here.
    EXPECT_EQ(h.log, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(h.current.Step());
    EXPECT_EQ(h.log, (std::vector<std::string>{"first", "step0"}));
}

TEST_F(RoutineTest, AwakeMayStartRoutines) {
    struct Starter : Behaviour {
        std::vector<std::string>* log = nullptr;
        bool disableInAwake = false;
        RoutineHandle handle;
        void Awake() override {
            handle = StartRoutine(Counter(*log, 100));
            if (disableInAwake) SetEnabled(false);
        }
    };
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "disabled in Awake" : "enabled");
        Engine::Reset();
        std::vector<std::string> steps;
        GameObject* g = GameObject::Create("starter");
        // Adding the component to an inactive object delays Awake until SetActive(true). That
        // leaves time to set log, which Awake dereferences.
        g->SetActive(false);
        auto* s = g->AddComponent<Starter>();
        s->log = &steps;
        s->disableInAwake = disable;
        g->SetActive(true);
        EXPECT_EQ(steps, (std::vector<std::string>{"step0"}));
        Frames(2);
        // Enabled, step0 is followed by step1 and step2 in the two frames. Disabled in Awake, the
        // routine is stopped after step0, which had already run inside StartRoutine.
        EXPECT_EQ(steps.size(), disable ? 1u : 3u);
        EXPECT_EQ(Engine::IsRoutineRunning(s->handle.id), !disable);
        EXPECT_FALSE(Logged("not active"));
    }
}

}  // namespace

namespace {

// Counts its destruction: one lives on each frame, so a frame that is never destroyed shows.
struct FrameLocal {
    int* freed;
    ~FrameLocal() { ++*freed; }
};

TEST_F(RoutineTest, EveryFrameDroppedInOneStepIsDestroyed) {
    // A nested routine held in a member lets go of itself and of the routine that awaits it.
    struct BothDropped {
        Routine root, child;
        int freed = 0;
        Routine Child() {
            FrameLocal local{&freed};
            co_await NextFrame();
            // Root is suspended waiting on this routine when both handles are emptied, so its
            // frame must be let go although it is not the one executing.
            child = Routine();
            root = Routine();
            co_await NextFrame();
        }
        Routine Root() {
            FrameLocal local{&freed};
            co_await child;
        }
    } a;
    a.child = a.Child();
    a.root = a.Root();
    EXPECT_FALSE(a.root.Step());
    // The step itself emptied root, so nothing is left to go on and Step reports the end.
    EXPECT_TRUE(a.root.Step());
    EXPECT_EQ(a.freed, 2) << "both frames' locals are destroyed once the step returns";

    // A grandchild lets go of itself and of its parent; the root goes on.
    struct ParentDropped {
        Routine root, child, grandchild;
        int freed = 0;
        std::vector<std::string> log;
        Routine Grandchild() {
            FrameLocal local{&freed};
            co_await NextFrame();
            // The innermost routine goes first, then the one awaiting it. Root is not dropped, so
            // it must see child as ended, although Child never reached its end.
            grandchild = Routine();
            child = Routine();
            co_await NextFrame();
            log.push_back("never");
        }
        Routine Child() {
            FrameLocal local{&freed};
            co_await grandchild;
            log.push_back("never");
        }
        Routine Root() {
            co_await child;
            log.push_back("root-after");
            co_await NextFrame();
        }
    } b;
    b.grandchild = b.Grandchild();
    b.child = b.Child();
    b.root = b.Root();
    EXPECT_FALSE(b.root.Step());
    // Within this one step the grandchild drops both frames and Root logs root-after, then waits.
    // That wait is why the result is false.
    EXPECT_FALSE(b.root.Step());
    EXPECT_EQ(b.freed, 2) << "the grandchild's frame goes with its parent's";
    EXPECT_EQ(b.log, (std::vector<std::string>{"root-after"}));
    EXPECT_TRUE(b.root.Step());
}

}  // namespace
