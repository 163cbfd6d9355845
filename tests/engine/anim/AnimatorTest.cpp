/*
 * Runs animator state machines and timeline directors with fixed frame steps and checks the
 * states, times and callbacks that result. The animator tests share a controller shaped like a
 * screen animation, whose behaviours write to one global list as states are entered, updated and
 * left. The director tests record markers and stops with their frame numbers. Each fixture starts
 * from an empty log, and many expectations follow from adding up steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all Watch objects so that calls from different states keep their common order.
// AnimatorTest::SetUp has to clear it, since it outlives each test.
std::vector<std::string> g_calls;

// Notes what its state does, with the normalized time it sees.
class Watch : public StateMachineBehaviour {
public:
    std::string label = "watch";
    // Starts below any valid time, so a value of 0 proves that the enter callback ran and ran at
    // the very start of the state.
    float enteredAt = -1.0f;
    void OnStateEnter(Animator*, const AnimatorStateInfo& info, int) override {
        enteredAt = info.normalizedTime;
        g_calls.push_back(label + ":enter");
    }
    void OnStateUpdate(Animator*, const AnimatorStateInfo& info, int) override {
        // Keeps four characters of the time, so a state that has just finished is logged as
        // "1.00".
        g_calls.push_back(label + ":update:" + std::to_string(info.normalizedTime).substr(0, 4));
    }
    void OnStateExit(Animator*, const AnimatorStateInfo&, int) override {
        g_calls.push_back(label + ":exit");
    }
};

// A type of its own is needed for a second label, because AddStateBehaviour is given just a type
// and a state name. The constructor is the place where the label can differ.
class ExitWatch : public Watch {
public:
    ExitWatch() { label = "exit"; }
};

// Builds a fresh controller on each call. The last three transitions are faulty on purpose: one
// leads to an unknown state, one has nothing that could set it off, and one names an unknown
// parameter. Parsing logs them and leaves them out instead of rejecting the controller.
std::shared_ptr<AnimatorController> ScreenController() {
    // The shape of a screen's enter/exit animation: enter, idle until triggered, exit, then done.
    const auto json = nlohmann::ordered_json::parse(R"({
        "parameters": [{"name": "trigger", "type": "Trigger"}, {"name": "open", "type": "Bool", "default": true},
                       {"name": "speed", "type": "Float", "default": 1}, {"name": "count", "type": "Int"}],
        "defaultState": "enter",
        "states": [{"name": "enter", "length": 0.5}, {"name": "idle", "length": 1, "loop": true},
                   {"name": "exit", "length": 0.4}, {"name": "done", "length": 0}, {"name": "fast", "length": 1}],
        "transitions": [{"from": "enter", "to": "idle", "exitTime": 1},
                        {"from": "idle", "to": "exit", "trigger": "trigger"},
                        {"from": "exit", "to": "done", "exitTime": 1},
                        {"from": "Any State", "to": "fast", "conditions": [{"parameter": "speed", "mode": "Greater",
                         "threshold": 2}]},
                        {"from": "idle", "to": "nowhere", "trigger": "trigger"},
                        {"from": "idle", "to": "done"},
                        {"from": "idle", "to": "done", "trigger": "missing"}]
    })");
    auto c = AnimatorController::Parse(json, "screen");
    c->AddStateBehaviour<Watch>("enter");
    c->AddStateBehaviour<ExitWatch>("exit");
    return c;
}

struct AnimatorTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        animator = GameObject::Create("screen")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(ScreenController());
    }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StatesRunByLengthAndTransitionsByExitTimeAndTrigger) {
    EXPECT_TRUE(Logged("known \"to\" state"));
    EXPECT_TRUE(Logged("needs a trigger, conditions or an exit time"));
    EXPECT_TRUE(Logged("unknown parameter"));
    // Seven transitions are listed and three are dropped.
    ASSERT_EQ(animator->runtimeAnimatorController()->transitions().size(), 4u);

    Frames(1, 0.1f);
    EXPECT_TRUE(In("enter"));
    // 0.1 s of a 0.5 s state is 0.2. The enter callback saw 0 because it runs before the frame's
    // time is added.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    EXPECT_EQ(animator->GetBehaviour<Watch>()->enteredAt, 0.0f);
    Frames(4, 0.1f);  // 0.5 s: enter is over
    EXPECT_TRUE(In("idle"));
    EXPECT_EQ(g_calls.front(), "watch:enter");
    EXPECT_EQ(g_calls.back(), "watch:exit");
    // The state gets a last update at its full length before its exit callback, so both calls
    // belong to the frame that changes to idle.
    EXPECT_EQ(g_calls[g_calls.size() - 2], "watch:update:1.00");
    Frames(30, 0.1f);  // idle loops, waiting for the trigger
    EXPECT_TRUE(In("idle"));
    // Three seconds in a looping state of length 1 take the normalized time past 2: it counts
    // passes and does not wrap to below 1.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);

    animator->SetTrigger("trigger");
    Frames(1, 0.1f);
    EXPECT_TRUE(In("exit"));
    Frames(1, 0.1f);
    EXPECT_TRUE(In("exit"));  // the trigger was used up
    // "exit" is 0.4 s long, so these frames carry it past its end and the exit-time transition
    // leads on to "done".
    Frames(3, 0.1f);
    EXPECT_TRUE(In("done"));
    EXPECT_EQ(g_calls.back(), "exit:exit");
}

TEST_F(AnimatorTest, ParametersAnyStateTransitionsAndPlay) {
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->GetBool("open"));
    animator->SetInteger("count", 3);
    EXPECT_EQ(animator->GetInteger("count"), 3);
    // 2.5 exceeds the threshold of 2, so the transition from any state applies even though "enter"
    // is still running.
    animator->SetFloat("speed", 2.5f);
    Frames(1, 0.1f);
    EXPECT_TRUE(In("fast"));
    Frames(3, 0.1f);
    EXPECT_TRUE(In("fast"));  // an any-state transition does not re-enter its own target
    animator->SetFloat("nope", 1.0f);
    EXPECT_TRUE(Logged("no parameter 'nope'"));
    // "speed" is a Float parameter, so the Bool setter reports a mismatch.
    animator->SetBool("speed", true);
    EXPECT_TRUE(Logged("SetBool"));
    // Lowered first so that the condition for "fast" no longer holds while "exit" is being tested.
    animator->SetFloat("speed", 1.0f);
    // Play takes effect at once: state, time and enter callback are checked without running a
    // frame.
    animator->Play("exit", 0, 0.5f);
    EXPECT_TRUE(In("exit"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_EQ(g_calls.back(), "exit:enter");
    animator->Play("missing");
    EXPECT_TRUE(Logged("no state 'missing'"));
}

TEST_F(AnimatorTest, DisablingForgetsUnlessKeptAndHandUpdatesRunAnyway) {
    Frames(8, 0.1f);
    ASSERT_TRUE(In("idle"));
    animator->SetEnabled(false);
    // By default, disabling drops the current state, so the animator is in none until its next
    // update.
    EXPECT_FALSE(In("idle"));
    // Advanced by hand while switched off (screens wind their animators this way).
    animator->Update(0.0f);
    EXPECT_TRUE(In("enter"));
    // A single step of 1 s carries "enter" past its 0.5 s and into "idle".
    animator->Update(1.0f);
    EXPECT_TRUE(In("idle"));
    animator->SetEnabled(true);
    // Enabling must not restart the machine, or the position reached by hand would be lost.
    EXPECT_TRUE(In("idle"));

    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetFloat("speed", 5.0f);
    animator->SetEnabled(false);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 5.0f);
    // Real time keeps an unscaled animator going while the game is paused.
    animator->SetEnabled(true);
    // A new controller brings back the default parameters. With "speed" still at 5 the animator
    // would go to "fast" and not to "idle".
    animator->SetRuntimeAnimatorController(ScreenController());
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    // 0.6 s of real time is enough to finish the 0.5 s "enter" state, although scaled time stands
    // still.
    Frames(6, 0.1f);
    EXPECT_TRUE(In("idle"));
}

TEST_F(AnimatorTest, ControllersNeedStates) {
    EXPECT_EQ(AnimatorController::Parse(nlohmann::ordered_json::parse(R"({"states": []})"), "empty"),
              nullptr);
    EXPECT_TRUE(Logged("at least one state"));
    EXPECT_EQ(AnimatorController::Load("Animation/Controllers/None"), nullptr);
    // An animator without a controller does nothing.
    auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
    bare->Update(1.0f);
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

// The object is made inactive before the component is added, so play-on-awake waits until the
// asset and both handlers are in place. Without that, the first marker could be missed.
struct DirectorTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        asset = TimelineAsset::Parse(nlohmann::ordered_json::parse(R"({"duration": 1.0,
            "tracks": [{"name": "Character", "type": "Animation"}, {"name": "Girl", "type": "Audio"},
                       {"name": "Boy", "type": "Audio", "muted": true}, {"name": "bad"}],
            "markers": [{"time": 0, "name": "Begin"}, {"time": 0.55, "name": "Half"}, {"time": 1.0, "name": "End"}]})"),
                                     "cutscene");
        GameObject* go = GameObject::Create("director");
        go->SetActive(false);
        director = go->AddComponent<PlayableDirector>();
        director->SetPlayableAsset(asset);
        director->signalReceived.Add(this, [this](PlayableDirector*, const std::string& name) {
            log.push_back(std::to_string(Time::frameCount()) + ":" + name);
        });
        director->stopped.Add(this, [this](PlayableDirector*) {
            log.push_back(std::to_string(Time::frameCount()) + ":stopped");
        });
    }
    std::shared_ptr<TimelineAsset> asset;
    PlayableDirector* director = nullptr;
    std::vector<std::string> log;
};

TEST_F(DirectorTest, PlaysMarkersAndStopsAtTheEnd) {
    EXPECT_TRUE(Logged("needs a \"name\" and a \"type\""));
    // The track without a type is logged and skipped, which leaves three of four.
    ASSERT_EQ(asset->tracks().size(), 3u);
    EXPECT_TRUE(asset->FindTrack("Boy")->muted());
    asset->FindTrack("Girl")->SetMuted(true);
    EXPECT_TRUE(asset->FindTrack("Girl")->muted());

    director->gameObject()->SetActive(true);  // plays on awake
    EXPECT_EQ(director->state(), PlayState::Playing);
    Frames(5, 0.1f);
    EXPECT_NEAR(director->time(), 0.5, 1e-6);
    director->Pause();
    Frames(5, 0.1f);
    EXPECT_NEAR(director->time(), 0.5, 1e-6);
    director->Resume();
    Frames(6, 0.1f);
    // Frames 1 to 5 reach 0.5 s, and frames 6 to 10 are paused. Frame 11 then passes 0.55, and
    // frame 15 reaches the end, where the last marker comes before the stop.
    EXPECT_EQ(log, (std::vector<std::string>{"1:Begin", "11:Half", "15:End", "15:stopped"}));
    EXPECT_EQ(director->state(), PlayState::Paused);
    // Reaching the end rewinds the director and leaves it in the Paused state, the same state an
    // explicit pause uses.
    EXPECT_EQ(director->time(), 0.0);
    director->Stop();  // not playing: nothing to report
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(DirectorTest, HoldLoopBindingsAndManualMode) {
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->gameObject()->SetActive(true);
    Frames(15, 0.1f);
    EXPECT_EQ(director->state(), PlayState::Playing);
    // Hold keeps the director playing at its duration, so only the explicit Stop reports an end,
    // in frame 15.
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    director->Stop();
    EXPECT_EQ(log.back(), "15:stopped");

    director->SetExtrapolationMode(DirectorWrapMode::Loop);
    director->Play();
    Frames(12, 0.1f);
    // Twelve frames make 1.2 s, which wraps to 0.2 in a 1 s sequence.
    EXPECT_NEAR(director->time(), 0.2, 1e-6);
    // Held at the end, then looped: Begin again right after End.
    ASSERT_EQ(log, (std::vector<std::string>{"1:Begin", "6:Half", "10:End", "15:stopped", "16:Begin",
                                             "21:Half", "25:End", "25:Begin"}));

    GameObject* model = GameObject::Create("model");
    director->SetGenericBinding(asset->FindTrack("Character"), model);
    EXPECT_EQ(director->GetGenericBinding(asset->FindTrack("Character")), model);
    Object::Destroy(model);
    Frames(1);
    // A binding does not keep its object alive: once the model is destroyed, the lookup gives
    // null.
    EXPECT_EQ(director->GetGenericBinding(asset->FindTrack("Character")), nullptr);

    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    const double before = director->time();
    Frames(3, 0.1f);
    EXPECT_EQ(director->time(), before);
    // In manual mode frames leave the time alone, and only Advance moves it.
    director->Advance(0.25);
    EXPECT_NEAR(director->time(), before + 0.25, 1e-6);

    auto* empty = GameObject::Create("empty")->AddComponent<PlayableDirector>();
    empty->Play();
    EXPECT_TRUE(Logged("no sequence to play"));
}

}  // namespace
