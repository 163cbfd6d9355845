#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecording.h"
#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct InputTest : testsupport::EngineTest {};

TEST_F(InputTest, SwipePhasesAcrossFrames) {
    Input::QueueSwipe(0, Vector2(100.0f, 500.0f), Vector2(100.0f, 800.0f), 3);
    struct Expect {
        TouchPhase phase;
        float y;
        float dy;
    };
    const Expect frames[] = {{TouchPhase::Began, 500.0f, 0.0f},
                             {TouchPhase::Moved, 600.0f, 100.0f},
                             {TouchPhase::Moved, 700.0f, 100.0f},
                             {TouchPhase::Moved, 800.0f, 100.0f},
                             {TouchPhase::Ended, 800.0f, 0.0f}};
    for (const Expect& e : frames) {
        Frames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_FLOAT_EQ(t.position.y, e.y);
        EXPECT_FLOAT_EQ(t.deltaPosition.y, e.dy);
    }
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, HeldTouchesStandStillAndTapsLastTwoFrames) {
    Input::QueueTouch(3, TouchPhase::Began, Vector2(10.0f, 10.0f));
    Input::QueueTap(5, Vector2(50.0f, 60.0f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(50.0f, 60.0f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Input::QueueTouch(3, TouchPhase::Canceled, Vector2(10.0f, 10.0f));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysGoDownStayHeldAndComeUp) {
    Input::QueueKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::QueueKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, RecordingTextRoundTripsAndSkipsBadLines) {
    const std::string text =
        "# a swipe up and the back key\n"
        "0 touch 0 Began 540 400\n"
        "1 touch 0 Moved 540 600.5\r\n"
        "\n"
        "2 touch 0 Ended 540 800   # trailing comment\n"
        "2 key Escape down\n"
        "3 key 27 up\n"
        "1 mousemove 10 20\n"
        "1 mouse 0 down\n"
        "x touch 0 Began 1 1\n"
        "4 touch 0 Sideways 1 1\n"
        "4 key NoSuchKey down\n"
        "4 mouse 7 down\n"
        "4 touch 0 Began NaN 1\n"
        "4 jump\n";
    const InputRecording r = InputRecording::Parse(text, "swipe.txt");
    ASSERT_EQ(r.events().size(), 7u);
    EXPECT_EQ(r.lastFrame(), 3);
    EXPECT_TRUE(Logged("swipe.txt:10:"));
    EXPECT_TRUE(Logged("swipe.txt:15: unknown event"));
    EXPECT_EQ(r.events()[1].position, Vector2(540.0f, 600.5f));
    EXPECT_EQ(r.events()[2].kind, InputEvent::Kind::MousePosition);  // frame order, file order within a frame
    EXPECT_EQ(r.events()[3].kind, InputEvent::Kind::MouseButton);
    const std::string expected =
        "0 touch 0 Began 540 400\n1 touch 0 Moved 540 600.5\n1 mousemove 10 20\n1 mouse 0 down\n"
        "2 touch 0 Ended 540 800\n2 key Escape down\n3 key Escape up\n";
    EXPECT_EQ(r.ToText(), expected);
    EXPECT_EQ(InputRecording::Parse(r.ToText()).ToText(), expected);

    const std::string path = data.File("rec.txt");
    ASSERT_TRUE(r.SaveFile(path));
    const auto loaded = InputRecording::LoadFile(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->ToText(), expected);
    EXPECT_FALSE(InputRecording::LoadFile(data.File("missing.txt")).has_value());
    EXPECT_TRUE(Logged("missing.txt"));
}

TEST_F(InputTest, PlaybackAppliesEachEventInItsFrame) {
    InputRecording r = InputRecording::Parse(
        "0 touch 0 Began 540 400\n"
        "2 touch 0 Moved 540 700\n"
        "2 touch 0 Ended 540 700\n"  // a second event for the finger in one frame spills into the next
        "4 key Escape down\n"
        "5 key Escape up\n");
    InputPlayer::Play(r);
    EXPECT_TRUE(InputPlayer::isPlaying());
    std::vector<std::string> seen;
    for (int frame = 0; frame < 7; ++frame) {
        Frames(1);
        std::string s = std::to_string(frame) + ":";
        if (Input::touchCount() > 0)
            s += "touch" + std::to_string(static_cast<int>(Input::GetTouch(0).phase));
        if (Input::GetKeyDown(KeyCode::Escape)) s += "escdown";
        if (Input::GetKeyUp(KeyCode::Escape)) s += "escup";
        seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0:touch0", "1:touch2", "2:touch1", "3:touch3", "4:escdown",
                                              "5:escup", "6:"}));
    EXPECT_FALSE(InputPlayer::isPlaying());
}

TEST_F(InputTest, StoppingAndResettingEndPlayback) {
    InputRecording r;
    r.AddKey(0, KeyCode::Space, true);
    r.AddKey(10, KeyCode::Space, false);
    InputPlayer::Play(r);
    Frames(2);
    InputPlayer::Stop();
    Frames(12);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));  // the release was never queued
    InputPlayer::Play(r);
    Engine::Reset();
    EXPECT_FALSE(InputPlayer::isPlaying());
    Frames(12);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, MouseButtonsAndPositionAcrossFrames) {
    Input::QueueMousePosition(Vector2(10.0f, 20.0f));
    Input::QueueMouseButton(0, true);
    Input::QueueMousePosition(Vector2(30.0f, 40.0f));  // one move a frame: this one comes next frame
    Input::QueueMouseButton(1, true);
    Input::QueueMouseButton(0, false);
    struct Expect {
        float x;
        bool held0, down0, up0, held1;
    };
    const Expect frames[] = {
        {10, true, true, false, true}, {30, false, false, true, true}, {30, false, false, false, true}};
    for (const Expect& e : frames) {
        Frames(1);
        EXPECT_EQ(Input::mousePosition(), Vector3(e.x, e.x + 10.0f, 0.0f));
        EXPECT_EQ(Input::GetMouseButton(0), e.held0);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down0);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up0);
        EXPECT_EQ(Input::GetMouseButton(1), e.held1);
        EXPECT_TRUE(Input::anyKey());
    }
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    // Buttons beyond the middle one do not exist and never alias a keyboard key.
    Input::QueueMouseButton(3, true);
    EXPECT_TRUE(Logged("no mouse button 3"));
    Input::QueueKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + 5), true);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(5));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTest, TheBackKeyIsEscapeAndAPressLastsOneFrameDownOneUp) {
    Input::QueueKeyPress(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // Going up while already up is no release.
    Input::QueueKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

}  // namespace
