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

class Host : public Behaviour {};

struct RoutineTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

Routine Counter(std::vector<std::string>& log, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await NextFrame();
    }
    log.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOnePerFrame) {
    host->StartRoutine(Counter(log, 2));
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
            if (done) return;
            done = true;
            StartRoutine(Counter(*log, 3));
        }
    };
    go->AddComponent<Starter>()->log = &log;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1"}));
}

TEST_F(RoutineTest, StopFromInsideEndsAtOnceAndFreesSafely) {
    RoutineHandle self;
    auto body = [](std::vector<std::string>& log, Host* h, RoutineHandle* me) -> Routine {
        log.push_back("a");
        co_await NextFrame();
        log.push_back("b");
        h->StopRoutine(*me);  // the frame being executed is released only after this step
        log.push_back("c");
        co_await NextFrame();
        log.push_back("never");
    };
    self = host->StartRoutine(body(log, host, &self));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StopAllFromInsideStopsSiblingsToo) {
    auto stopper = [](Host* h) -> Routine {
        co_await NextFrame();
        h->StopAllRoutines();
        co_await NextFrame();
    };
    host->StartRoutine(Counter(log, 100));
    host->StartRoutine(stopper(host));
    Frames(5);
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
    EXPECT_LE(log.size(), 3u);
}

TEST_F(RoutineTest, DisableDeactivateAndDestroyStopHostedRoutines) {
    struct Case {
        const char* name;
        void (*action)(GameObject*, Host*);
        size_t steps;  // a destroy takes effect at the end of the frame, after that frame's step
    };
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
        Frames(2);
        c.action(g, h);
        Frames(3);
        EXPECT_EQ(steps.size(), c.steps);
        EXPECT_EQ(Engine::RunningRoutineCount(), 0);
    }
}

TEST_F(RoutineTest, InactiveHostRefusesToStart) {
    go->SetActive(false);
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
    Routine r = parent(log);
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"p-before", "step0"}));
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(log.back(), "step1");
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
    Frames(9, 0.05f);
    EXPECT_EQ(log.size(), 1u);  // 0.45 s of scaled time so far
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
            log.push_back(local);
            co_await NextFrame();
            log.push_back("never");
        }
    } h;
    h.current = h.First();
    h.current.Step();
    EXPECT_EQ(h.log.size(), 2u);
    EXPECT_FALSE(h.current.Step());
    EXPECT_TRUE(h.current.Step());
    EXPECT_EQ(h.log, (std::vector<std::string>{"first", "a long text that lives on the routine's own frame",
                                               "second", "second-end"}));
}

TEST_F(RoutineTest, SteppingAnEndedOrEmptyRoutineDoesNothing) {
    Routine empty;
    EXPECT_TRUE(empty.Step());
    Routine r = Counter(log, 0);
    EXPECT_TRUE(r.Step());
    EXPECT_TRUE(r.Step());
    EXPECT_TRUE(r.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(RoutineTest, ConditionWaitsAndWaitingForAnotherHostedRoutine) {
    bool flag = false;
    auto waiter = [](std::vector<std::string>& log, bool* flag) -> Routine {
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
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    flag = false;
    Frames(1);
    EXPECT_EQ(log.back(), "while");

    std::vector<std::string> other;
    RoutineHandle worker = host->StartRoutine(Counter(other, 3));
    auto follower = [](std::vector<std::string>& log, RoutineHandle h) -> Routine {
        co_await h;
        log.push_back("after-worker");
    };
    host->StartRoutine(follower(other, worker));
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
    EXPECT_EQ(Engine::RunningRoutineCount(), 0);
}

}  // namespace
