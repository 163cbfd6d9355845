/*
 * Steps an Animation component frame by frame and checks which clip events arrive, in which frame,
 * and what state the playback is left in. Most tests build clips in memory through the
 * AnimationTest fixture, play them, advance time in tenths of a second and read the EventLog that
 * sits on the same object. The last fixture loads clips from a JSON table in a resource folder
 * instead. Expected strings begin with a frame number, so an extra frame anywhere in a test shifts
 * each later expectation.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Records the animation events its object receives, with the frame they arrive in.
class EventLog : public Behaviour {
public:
    std::vector<std::string> calls;
    // Turns a message into text such as "5:Shake(0.50)": frame count, method, then the argument if
    // it is a string, int or float. Floats are cut to four characters, so 0.5 prints as "0.500000"
    // and is kept as "0.50". Returning false for "Unheard" makes the sender see no receiver, which
    // the missing-receiver test relies on.
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override {
        if (method == "Unheard") return false;
        std::string s = std::to_string(Time::frameCount()) + ":" + std::string(method);
        if (const auto* text = std::get_if<std::string>(&arg)) s += "(" + *text + ")";
        if (const auto* i = std::get_if<int>(&arg)) s += "(" + std::to_string(*i) + ")";
        if (const auto* f = std::get_if<float>(&arg)) s += "(" + std::to_string(*f).substr(0, 4) + ")";
        calls.push_back(s);
        // Stops the playback from inside the event call, while the component is still working
        // through that frame's events.
        if (method == "StopAll") GetComponent<Animation>()->Stop();
        return true;
    }
};

AnimationEvent Event(float time, const char* fn, MessageArg arg = {}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = fn;
    e.argument = std::move(arg);
    return e;
}

// Puts the player and the log on one object, because animation events are delivered to the
// components of the animated object.
struct AnimationTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("runner");
        anim = go->AddComponent<Animation>();
        log = go->AddComponent<EventLog>();
    }
    // Registers the clip under its own name and returns it, so that a test can still add or
    // replace events after the component has it.
    std::shared_ptr<AnimationClip> Clip(const char* name, float length, WrapMode mode = WrapMode::Default) {
        auto clip = std::make_shared<AnimationClip>(name, length, 30.0f, mode);
        anim->AddClip(clip, name);
        return clip;
    }
    // Advances n frames of 0.1 s. With a 1 s clip at normal speed, frame k therefore ends at k
    // tenths.
    void Tenth(int n = 1) { Frames(n, 0.1f); }
    GameObject* go = nullptr;
    Animation* anim = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimationTest, EventsFireOnTheFrameTheirTimeIsPassed) {
    auto clip = Clip("roll", 1.0f);
    clip->AddEvent(Event(0.0f, "Start"));
    clip->AddEvent(Event(0.25f, "Sound", 3));
    clip->AddEvent(Event(0.5f, "Dust", std::string("left")));
    clip->AddEvent(Event(0.5f, "Shake", 0.5f));
    clip->AddEvent(Event(1.0f, "End"));
    // The event at 0 belongs to the first frame although that interval is otherwise open at its
    // start, and the event at 1.0 fires in frame 10, the same frame in which the clip ends. The
    // two spare frames show that nothing fires again afterwards.
    anim->Play("roll");
    Tenth(12);  // frames 1..12, 0.1 s each: the clip covers (0, 0.1], (0.1, 0.2], ...
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"1:Start", "3:Sound(3)", "5:Dust(left)", "5:Shake(0.50)", "10:End"}));
    EXPECT_FALSE(anim->IsPlaying("roll"));
}

TEST_F(AnimationTest, ReplacedEventsFireInTimeOrderWithTiesAsGiven) {
    // An obstacle's clip has its events replaced at each lay, longer and shorter lists alike. Frames
    // are counted from the Play; times lie inside a frame's tenth of a second.
    struct Case {
        const char* name;
        std::vector<AnimationEvent> events;
        std::vector<std::string> expected;
    };
    std::vector<AnimationEvent> many;
    // Builds 40 events in falling order of i, with the even ones at 0.55 and the odd ones at 0.75.
    // Ordering by time while keeping ties as given must yield 38, 36, ... 0 in frame 6, then 39,
    // 37, ... 1 in frame 8. An unstable sort would mix the numbers within a frame.
    for (int i = 39; i >= 0; --i)
        many.push_back(Event(i % 2 == 0 ? 0.55f : 0.75f, i % 2 == 0 ? "Even" : "Odd", i));
    std::vector<std::string> manyFired;
    for (int i = 38; i >= 0; i -= 2)
        manyFired.push_back("6:Even(" + std::to_string(i) + ")");
    for (int i = 39; i >= 1; i -= 2)
        manyFired.push_back("8:Odd(" + std::to_string(i) + ")");
    const Case cases[] = {
        {"out of order, a tie",
         {Event(0.55f, "Shake"), Event(0.15f, "Sound"), Event(0.55f, "Particles"), Event(0.0f, "Start")},
         {"1:Start", "2:Sound", "6:Shake", "6:Particles"}},
        {"fewer than before", {Event(0.35f, "Only")}, {"4:Only"}},
        {"more than are put in order in place", many, manyFired},
        {"none", {}, {}},
    };
    auto clip = Clip("swing", 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clip->SetEvents(c.events);
        log->calls.clear();
        // Taken before the Play, so that the first frame of each case counts as 1 however many
        // frames earlier cases used.
        const int start = Time::frameCount();
        anim->Play("swing");
        // Eleven frames outlast the 1 s clip, so the next case starts from a clip that has ended
        // and not from the middle of this one.
        Tenth(11);
        // Rewrites the absolute frame as a relative one: with a start of 11, "17:Shake" becomes
        // "6:Shake". std::stoi stops at the colon, and the rest of the string is kept from there.
        for (std::string& call : log->calls)
            call = std::to_string(std::stoi(call) - start) + call.substr(call.find(':'));
        EXPECT_EQ(log->calls, c.expected);
    }
}

TEST_F(AnimationTest, IsPlayingEndsWithANonLoopingClip) {
    struct Case {
        WrapMode mode;
        bool playingAfter;
        float timeAfter;
    };
    // Expected times after 0.7 s of a 0.5 s clip: Once and Default have ended and rewound to 0,
    // ClampForever stays at 0.5, Loop is 0.2 into its second pass, and PingPong has come back 0.2
    // from the end to 0.3.
    const Case cases[] = {{WrapMode::Once, false, 0.0f},
                          {WrapMode::Default, false, 0.0f},
                          {WrapMode::ClampForever, true, 0.5f},
                          {WrapMode::Loop, true, 0.2f},
                          {WrapMode::PingPong, true, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(WrapModeName(c.mode)));
        anim->Stop();
        // Each case reuses the name "hit", so the clip with the previous wrap mode has to go
        // before the new one is added.
        anim->RemoveClip("hit");
        Clip("hit", 0.5f, c.mode);
        anim->Play("hit");
        Tenth(4);
        EXPECT_TRUE(anim->isPlaying());
        // After four frames 0.4 of 0.5 s has passed, which is 0.8 in each mode because none has
        // reached the end yet.
        EXPECT_NEAR(anim->GetState("hit")->normalizedTime(), 0.8f, 1e-4f);
        Tenth(3);  // 0.7 s in all
        EXPECT_EQ(anim->IsPlaying("hit"), c.playingAfter);
        EXPECT_EQ(anim->isPlaying(), c.playingAfter);
        EXPECT_NEAR(anim->GetState("hit")->time(), c.timeAfter, 1e-4f);
    }
    // The animation's own wrap mode applies where the clip names none.
    anim->SetWrapMode(WrapMode::Loop);
    Clip("idle", 0.5f);
    anim->Play("idle", PlayMode::StopAll);
    Tenth(7);
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

TEST_F(AnimationTest, LoopsFireEventsEveryPassIncludingTheStart) {
    auto clip = Clip("run", 0.4f, WrapMode::Loop);
    clip->AddEvent(Event(0.0f, "Foot", std::string("L")));
    clip->AddEvent(Event(0.2f, "Foot", std::string("R")));
    anim->Play("run");
    Tenth(9);  // 0.9 s: passes at 0, 0.2, 0.4(=0), 0.6, 0.8(=0)
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"1:Foot(L)", "2:Foot(R)", "4:Foot(L)", "6:Foot(R)", "8:Foot(L)"}));
    // One huge frame fires each pass (up to a bound) and leaves the time wrapped.
    log->calls.clear();
    // The frame runs from 0.9 to 1.9 s and passes R at 1.0, L at 1.2, R at 1.4, L at 1.6 and R at
    // 1.8, hence five calls. 1.9 s less four passes of 0.4 leaves 0.3.
    Frames(1, 1.0f);
    EXPECT_EQ(log->calls.size(), 5u);
    EXPECT_NEAR(anim->GetState("run")->time(), 0.3f, 1e-4f);
}

TEST_F(AnimationTest, QueuedClipsStartWhenTheCurrentOneEnds) {
    Clip("dodgeLeft", 0.3f);
    Clip("run", 1.0f, WrapMode::Loop);
    Clip("jump", 0.5f);
    anim->Play("run");
    anim->CrossFade("dodgeLeft", 0.1f);
    // The queued entry uses the state that already exists for "run", so the checks below can read
    // one state both as it fades out and as it starts again.
    EXPECT_EQ(anim->CrossFadeQueued("run", 0.2f), anim->GetState("run"));
    Tenth(1);
    // run fades out while dodgeLeft fades in; the queued run waits for dodgeLeft.
    EXPECT_FALSE(anim->IsPlaying("run"));
    // The fade lasts 0.1 s, exactly one frame, so the weight is already full and "run" has been
    // stopped.
    EXPECT_FLOAT_EQ(anim->GetState("dodgeLeft")->weight(), 1.0f);
    Tenth(2);
    EXPECT_FALSE(anim->IsPlaying("dodgeLeft"));  // ended on the third frame
    EXPECT_TRUE(anim->IsPlaying("run"));
    // The queued clip is started in the frame that ends the previous one but does not advance in
    // it. Its own 0.2 s fade then gives weights of 0, 0.5 and 1 over this frame and the next two.
    EXPECT_FLOAT_EQ(anim->GetState("run")->time(), 0.0f);  // from its start
    EXPECT_FLOAT_EQ(anim->GetState("run")->weight(), 0.0f);
    Tenth(1);
    EXPECT_NEAR(anim->GetState("run")->weight(), 0.5f, 1e-5f);
    Tenth(1);
    EXPECT_FLOAT_EQ(anim->GetState("run")->weight(), 1.0f);

    // Two queued clips play one after the other; a Play on the layer drops them.
    anim->Play("dodgeLeft");
    // The queue is worked off in order: dodgeLeft takes three frames, jump the next five, and only
    // then does run begin.
    anim->PlayQueued("jump");
    anim->PlayQueued("run");
    Tenth(3);
    EXPECT_TRUE(anim->IsPlaying("jump"));
    Tenth(5);
    EXPECT_TRUE(anim->IsPlaying("run"));
    anim->Play("dodgeLeft");
    anim->PlayQueued("jump");
    anim->Play("dodgeLeft");
    // Six frames are enough to tell the cases apart: dodgeLeft ends at 0.3 s, whereas a jump left
    // in the queue would still be playing until 0.8 s.
    Tenth(6);
    EXPECT_FALSE(anim->isPlaying());
    // PlayNow restarts at once.
    anim->Play("jump");
    Tenth(2);
    anim->PlayQueued("jump", QueueMode::PlayNow);
    EXPECT_FLOAT_EQ(anim->GetState("jump")->time(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying("jump"));
}

TEST_F(AnimationTest, AQueuedClipRemovedBeforeItsTurnNeverPlays) {
    Clip("dodgeLeft", 0.3f);
    Clip("jump", 0.5f);
    anim->Play("dodgeLeft");
    anim->PlayQueued("jump");
    anim->RemoveClip("jump");
    // Added again under the same name: a new clip, not the one that was queued.
    Clip("jump", 0.5f);
    // dodgeLeft ends after three frames. A jump wrongly started then would have 0.5 s to run and
    // would still be playing here.
    Tenth(5);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->IsPlaying("jump"));
}

TEST_F(AnimationTest, CrossFadesStopTheOthersOfTheLayerOnly) {
    Clip("run", 1.0f, WrapMode::Loop);
    Clip("jump", 1.0f);
    Clip("wave", 1.0f, WrapMode::Loop);
    // The layer is set before anything plays, because CrossFade and a plain Play only stop states
    // on their own layer. "wave" on layer 2 must survive both.
    anim->GetState("wave")->SetLayer(2);
    anim->Play("run");
    anim->Play("wave");
    EXPECT_TRUE(anim->IsPlaying("run"));  // another layer
    anim->CrossFade("jump");              // default fade: 0.3 s
    Tenth(1);
    // One frame of the 0.3 s fade is a third of the way: jump has risen to 1/3 while run has
    // fallen to 2/3.
    EXPECT_NEAR(anim->GetState("jump")->weight(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(anim->GetState("run")->weight(), 2.0f / 3.0f, 1e-5f);
    Tenth(2);
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_TRUE(anim->IsPlaying("jump"));
    EXPECT_TRUE(anim->IsPlaying("wave"));
    // StopAll reaches across layers, so here "wave" is stopped too.
    anim->Play("run", PlayMode::StopAll);
    EXPECT_FALSE(anim->IsPlaying("wave"));
    EXPECT_FALSE(anim->IsPlaying("jump"));
    // A state that plays goes on from where it is when played again.
    Tenth(2);
    anim->Play("run");
    EXPECT_NEAR(anim->GetState("run")->time(), 0.2f, 1e-5f);
}

TEST_F(AnimationTest, SpeedTimeScaleAndHandSetTimes) {
    auto clip = Clip("roll", 1.0f);
    clip->AddEvent(Event(0.5f, "Mid"));
    anim->Play("roll");
    // At double speed each frame covers 0.2 s of the clip, so the event at 0.5 falls into the
    // third frame, from 0.4 to 0.6.
    anim->GetState("roll")->SetSpeed(2.0f);
    Tenth(3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"3:Mid"}));
    Time::SetTimeScale(0.0f);
    // The frame counter keeps rising while the time scale is 0. These ten frames are why the next
    // event is expected in frame 14 and not 4.
    Tenth(10);
    EXPECT_TRUE(anim->IsPlaying("roll"));
    Time::SetTimeScale(1.0f);
    // Restarting by hand replays events from there, including one exactly at the new time.
    anim->GetState("roll")->SetTime(0.5f);
    anim->GetState("roll")->SetSpeed(1.0f);
    Tenth(1);
    EXPECT_EQ(log->calls.back(), "14:Mid");
    // Backwards: events fire as they are passed and the state stops at the start.
    anim->GetState("roll")->SetSpeed(-1.0f);
    // Playback stands at 0.6. The first backward frame reaches 0.5 and fires the event in frame
    // 15, the sixth reaches 0, and the seventh is spare.
    Tenth(7);
    EXPECT_EQ(log->calls.back(), "15:Mid");
    EXPECT_FALSE(anim->IsPlaying("roll"));
}

TEST_F(AnimationTest, ReceiversArgumentsAndMissingReceivers) {
    auto clip = Clip("clip", 1.0f);
    // Two events go unheard, but only the second one keeps the default options. The expected log
    // line therefore has to come from the one at 0.2 s.
    AnimationEvent quiet = Event(0.1f, "Unheard");
    quiet.messageOptions = SendMessageOptions::DontRequireReceiver;
    clip->AddEvent(quiet);
    clip->AddEvent(Event(0.2f, "Unheard"));
    clip->AddEvent(Event(0.3f, "StopAll"));
    clip->AddEvent(Event(0.3f, "After"));  // same frame, after the stop: not fired
    anim->Play("clip");
    Tenth(5);
    EXPECT_TRUE(Logged("'Unheard' of clip 'clip' on 'runner' has no receiver"));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"3:StopAll"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, ClipsAddRemoveDefaultsAndUnknownNames) {
    auto roll = Clip("roll", 1.0f);
    // One clip object is registered under two names. Removing it by object, as below, drops both
    // entries, whereas removing by name would address one.
    anim->AddClip(roll, "rollAgain");
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->GetClip("rollAgain"), roll);
    anim->RemoveClip(roll);
    EXPECT_EQ(anim->GetClipCount(), 0);
    EXPECT_FALSE(anim->Play("roll"));
    EXPECT_TRUE(Logged("'roll' could not be played"));
    EXPECT_FALSE(anim->Play());  // no default clip
    anim->AddClip(nullptr, "none");
    EXPECT_TRUE(Logged("no clip given"));
    // A default clip plays when the component is enabled.
    anim->SetClip(std::make_shared<AnimationClip>("idle", 2.0f));
    // Switching off and on again is needed because the component was already enabled when the
    // default clip was set, and the clip starts on enabling.
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // A copy carries the clips but not the playback.
    GameObject* copy = Object::Instantiate(go);
    Animation* other = copy->GetComponent<Animation>();
    EXPECT_EQ(other->GetClip("idle"), anim->GetClip("idle"));
    EXPECT_TRUE(other->IsPlaying("idle"));  // its own default clip, on enable
}

// Points the resource root at a folder in the test's own data area. The root is shared by all
// resource lookups, so TearDown clears it again before the base fixture shuts down.
struct ClipTableTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(data.File("Resources"));
    }
    void TearDown() override {
        Resources::SetRoot("");
        EngineTest::TearDown();
    }
};

TEST_F(ClipTableTest, LoadsClipsAndEventsFromResources) {
    ASSERT_TRUE(FileSystem::CreateDirectories(data.File("Resources/Animation")));
    // Mixes good entries with faulty ones. The second "run" and the nameless clip are dropped,
    // while "odd" is kept with its values repaired: length -2 becomes 0, frame rate 0 becomes 30,
    // and the unknown wrap mode becomes Default. That leaves three clips.
    ASSERT_TRUE(FileSystem::WriteAtomic(data.File("Resources/Animation/Runner.json"), R"({"clips": [
        {"name": "roll", "length": 0.9, "wrapMode": "Once", "frameRate": 30,
         "events": [{"time": 0.5, "function": "PlaySound", "int": 2},
                    {"time": 0.1, "function": "Dust", "string": "left", "requireReceiver": false},
                    {"time": 9, "function": "Late", "float": 1.5},
                    {"time": 0.2, "function": "Two", "int": 1, "string": "x"},
                    {"time": 0.3}]},
        {"name": "run", "length": 0.6, "wrapMode": "Loop"},
        {"name": "run", "length": 1},
        {"length": 1},
        {"name": "odd", "length": -2, "frameRate": 0, "wrapMode": "Sideways"}
    ]})"));
    const auto& clips = AnimationClipLibrary::Load("Runner");
    ASSERT_EQ(clips.size(), 3u);
    const auto roll = AnimationClipLibrary::Find("Runner", "roll");
    ASSERT_TRUE(roll);
    EXPECT_FLOAT_EQ(roll->length(), 0.9f);
    EXPECT_EQ(roll->wrapMode(), WrapMode::Once);
    // Of the five events of "roll" the one without a function is left out. The others are sorted
    // by time, so Dust at 0.1 comes first although it was listed second.
    ASSERT_EQ(roll->events().size(), 4u);
    EXPECT_EQ(roll->events()[0].functionName, "Dust");
    EXPECT_EQ(roll->events()[0].messageOptions, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(std::get<std::string>(roll->events()[0].argument), "left");
    EXPECT_EQ(std::get<int>(roll->events()[1].argument), 1);  // the first of two arguments
    EXPECT_EQ(std::get<int>(roll->events()[2].argument), 2);
    EXPECT_FLOAT_EQ(roll->events()[3].time, 0.9f);  // moved to the clip's end
    EXPECT_EQ(AnimationClipLibrary::Find("Runner", "run")->wrapMode(), WrapMode::Loop);
    const auto odd = AnimationClipLibrary::Find("Runner", "odd");
    EXPECT_FLOAT_EQ(odd->length(), 0.0f);
    EXPECT_FLOAT_EQ(odd->frameRate(), 30.0f);
    EXPECT_EQ(odd->wrapMode(), WrapMode::Default);
    for (const char* fragment : {"needs a \"function\"", "moved to its edge", "more than one argument",
                                 "used twice", "needs a \"name\"", "unknown wrap mode"})
        EXPECT_TRUE(Logged(fragment)) << fragment;
    // Shared: the same objects every time, until the engine is reset.
    EXPECT_EQ(AnimationClipLibrary::Find("Runner", "roll"), roll);
    EXPECT_FALSE(AnimationClipLibrary::Find("Runner", "missing"));
    EXPECT_TRUE(AnimationClipLibrary::Load("Nope").empty());
    EXPECT_TRUE(Logged("Resources/Animation/Nope.json"));
}

}  // namespace
