/*
 * Tests the run camera on a bare rig without a game: mode changes, clamping and field of view,
 * then the fade, the shake, the virtual camera trigger and, with dev tools, the culling overlay.
 * The fixture gives each view its own height and field of view, so CurrentCameraConfig tells which
 * view was reached. Follow steps one engine frame and then moves the camera, and FollowUntilMode
 * repeats that until a mode appears. Both use a fixed step of 1/60 s, which lets tests turn
 * durations into frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "character/CameraCulling.h"
#include "character/CameraFade.h"
#include "character/CameraShakeController.h"
#include "character/CharacterCamera.h"
#include "character/VirtualCameraTrigger.h"
#if TUBRAIL_DEV_TOOLS
#include "core/dev/DevGui.h"
#endif
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

// Views differ only in height and field of view, so a blend between two of them shows in those
// values. The clamp keeps the followed x within -2 to 2.
CameraConfig Config(float height, float fov) {
    CameraConfig c;
    c.PositionOffset = Vector3(0.0f, height, -20.0f);
    c.LookAtOffset = Vector3(0.0f, 5.0f, 10.0f);
    c.cameraFOV = fov;
    c.CameraClamp = Vector2(-2.0f, 2.0f);
    return c;
}

// Builds a camera under a rig that carries an Animation, and fills in the five views before the
// first frame runs.
struct CameraTest : testsupport::EngineTest {
    CharacterCamera* cam = nullptr;
    Camera* view = nullptr;
    const float dt = 1.0f / 60.0f;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* rig = GameObject::Create("Rig");
        rig->AddComponent<Animation>();
        GameObject* camObject = GameObject::Create("Camera", rig->transform());
        camObject->transform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        view = camObject->AddComponent<Camera>();
        cam = camObject->AddComponent<CharacterCamera>();
        CameraFollowPlayerConfig& c = cam->currentCameraFollowPlayerConfig;
        c.NormalConfig = Config(10.0f, 45.0f);
        c.FlyingConfig = Config(30.0f, 60.0f);
        c.SpringConfig = Config(20.0f, 50.0f);
        c.OverdriveConfig = Config(12.0f, 70.0f);
        c.WallConfig = Config(25.0f, 55.0f);
        Frames(1);
    }

    void TearDown() override { EngineTest::TearDown(); }

    // One frame of the run: the engine's frame, then the state's call of the camera.
    void Follow(const Vector3& at, int frames = 1, bool heightBlending = true) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            cam->UpdatePosition(at, Quaternion::identity(), dt, heightBlending);
        }
    }

    // Returns how many frames it took, counted from 1, or -1 if the mode did not appear within the
    // limit of 600 frames, ten seconds. A positive result therefore means success.
    int FollowUntilMode(CameraFollowMode mode, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Follow(Vector3(0, 0, 100));
            if (cam->CurrentFollowMode == mode) return i;
        }
        return -1;
    }
};

// The target is far from the camera, so any following at all would move it within the five frames.
TEST_F(CameraTest, TheTopMenuModeLeavesTheCameraAlone) {
    cam->SetCameraToTopMenu();
    const Vector3 before = cam->transform()->position();
    Follow(Vector3(50, 10, 500), 5);
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::TopMenu);
    EXPECT_EQ(cam->transform()->position(), before);
}

// At 60 frames a second, 0.5 s up takes 30 frames and 0.25 s down takes 15; one frame of slack
// covers rounding in the summed time. Heights 30 and 10 and the angles 60 and 45 come from the
// flying and normal views.
TEST_F(CameraTest, FlyUpRestsInFlyingUntilFlyDownBlendsBackToNormal) {
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::Normal);
    cam->SetCameraTransition(CameraFollowMode::FlyUp, 0.5f, nullptr);
    const int frames = FollowUntilMode(CameraFollowMode::Flying);
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_NEAR(cam->CurrentCameraConfig.PositionOffset.y, 30.0f, 0.5f);
    // A further second shows that Flying is a resting mode and does not run out by itself.
    Follow(Vector3(0, 0, 100), 60);
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::Flying);
    EXPECT_NEAR(cam->CurrentCameraConfig.cameraFOV, 60.0f, 0.5f);
    cam->SetCameraTransition(CameraFollowMode::FlyDown, 0.25f, nullptr);
    EXPECT_NEAR(FollowUntilMode(CameraFollowMode::Normal), 15, 1);
    EXPECT_NEAR(cam->CurrentCameraConfig.PositionOffset.y, 10.0f, 0.5f);
    EXPECT_NEAR(cam->CurrentCameraConfig.cameraFOV, 45.0f, 0.5f);
}

TEST_F(CameraTest, TimedModesFallBackToTheirRestingMode) {
    // The resting modes alternate, so a transition that was ignored would leave the camera in the
    // other one and FollowUntilMode would fail.
    const std::pair<CameraFollowMode, CameraFollowMode> chains[] = {
        {CameraFollowMode::SpeedUp, CameraFollowMode::Flying},
        {CameraFollowMode::SpeedDown, CameraFollowMode::Normal},
        {CameraFollowMode::WallUp, CameraFollowMode::Flying},
        {CameraFollowMode::WallDown, CameraFollowMode::Normal},
        {CameraFollowMode::FlyUp, CameraFollowMode::Flying},
        {CameraFollowMode::FlyDown, CameraFollowMode::Normal}};
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    for (const auto& [mode, rest] : chains) {
        cam->SetCameraTransition(mode, 0.2f, nullptr);
        EXPECT_GT(FollowUntilMode(rest), 0) << static_cast<int>(mode);
    }
}

// Spring modes advance by a progress the test sets, not by time. At progress 1 the way up turns
// into the way down, which starts from the height reached and with progress back at 0.
TEST_F(CameraTest, ASpringUpBecomesSpringDownAtTheHeightReachedThenNormal) {
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    cam->SetStartPositionY(10.0f);
    cam->SetCameraTransition(CameraFollowMode::SpringUp, 1.0f, nullptr);
    // Quarters are exact in floating point, so the loop does reach 1, with heights of 10, 20, 30
    // and 40.
    for (float p = 0.25f; p <= 1.0f; p += 0.25f) {
        cam->currentSpringProgress = p;
        Follow(Vector3(0, 40.0f * p, 100), 1, false);
    }
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::SpringDown);
    EXPECT_FLOAT_EQ(cam->StartPostionY, cam->CurrentCameraState.Position.y);
    EXPECT_EQ(cam->currentSpringProgress, 0.0f);
    cam->currentSpringProgress = 1.0f;
    Follow(Vector3(0, 0, 100));
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::Normal);
}

// A length of 0 must not be divided by. The mode ends in its first frame with its own view fully
// applied: the angle is the overdrive view's 70, although the mode is already Flying, whose view
// has 60.
TEST_F(CameraTest, ATimedModeOfNoLengthEndsAtOnceWithoutNaN) {
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    cam->SetCameraTransition(CameraFollowMode::SpeedUp, 0.0f, nullptr);
    Follow(Vector3(0, 0, 100));
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::Flying);
    EXPECT_FLOAT_EQ(cam->CurrentCameraConfig.cameraFOV, 70.0f);
    const Vector3 p = cam->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(view->fieldOfView()));
}

// A target at x -3 and height 8 is held to -2 and to the bound of 5; the normal view's offset of
// 10 then puts the camera at 15.
TEST_F(CameraTest, TheFollowIsClampedSidewaysAndBelowTheHeightBound) {
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    // With smoothing off, one frame is enough to reach the clamped place.
    cam->SmoothCameraHorizontalMovement = false;
    cam->SetMaxCameraHeight(5.0f);
    Follow(Vector3(-3.0f, 8.0f, 100), 1, false);
    EXPECT_FLOAT_EQ(cam->previousCharacterPosX, -2.0f);
    EXPECT_FLOAT_EQ(cam->previousCharacterPosY, 5.0f);
    EXPECT_NEAR(cam->transform()->position().y, 15.0f, 1e-3f);
    // A new transition drops the height bound, setting it back to -1.
    cam->SetCameraTransition(CameraFollowMode::Normal, 0.0f, nullptr);
    EXPECT_EQ(cam->MaxCameraHeight, -1.0f);
}

// On this device type the angle is 66 whatever the view asks for; the normal view here has 45.
TEST_F(CameraTest, AnIPadAlwaysSeesSixtySixDegrees) {
    GameObject::Create("UI")->AddComponent<UIScreenController>()->curDeviceType =
        UIScreenController::DeviceType::iPad;
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    Follow(Vector3(0, 0, 100), 3);
    EXPECT_FLOAT_EQ(view->fieldOfView(), 66.0f);
}

TEST_F(CameraTest, AStairProgressOfExactlySixTenthsSplitsTheTwoWays) {
    TubrailCameraSettings& st = cam->TubrailStairCameraSettings;
    st.TubrailDownCenterCameraConfig = Config(-10.0f, 40.0f);
    st.TubrailUpCenterCameraConfig = Config(-10.0f, 40.0f);
    for (AnimationCurve* c : {&st.AscendLookAtYoffsetAC, &st.AscendPositionYoffsetAC,
                              &st.DescendLookAtYoffsetAC, &st.DescendPositionYoffsetAC})
        *c = AnimationCurve::Linear(0, 0, 1, 1);
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    cam->SetCameraTransition(CameraFollowMode::StairDown, 1.0f, nullptr);
    cam->InternalTubrailEnterCameraProgress = 0.6f;
    Follow(Vector3(0, 0, 100));
    EXPECT_NEAR(cam->CurrentCameraConfig.cameraFOV, 40.0f, 1e-3f);  // all the way to the centre
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    cam->SetCameraTransition(CameraFollowMode::StairUp, 1.0f, nullptr);
    cam->InternalTubrailExitCameraProgress = 0.6f;
    Follow(Vector3(0, 0, 100));
    EXPECT_NEAR(cam->CurrentCameraConfig.cameraFOV, 40.0f + 0.6f * 5.0f, 1e-3f);  // past the centre
    cam->InternalTubrailExitCameraProgress = 1.0f;
    Follow(Vector3(0, 0, 100));
    EXPECT_EQ(cam->CurrentFollowMode, CameraFollowMode::Normal);
}

// Three phases of 0.3 s make 0.9 s, or 54 frames, with about three frames of slack. A tint of 1
// means no fade and 0 the full colour.
TEST_F(CameraTest, AFadeGoesToTheColourHoldsAndReturnsInAboutTheSumOfItsTimes) {
    auto* fade = cam->gameObject()->AddComponent<CameraFade>();
    EXPECT_FALSE(fade->enabled());
    fade->SetToAndThenBack(Color(0, 0, 0, 1), 0.3f, 0.3f, 0.3f);
    EXPECT_TRUE(fade->enabled());
    int frames = 0;
    float lowest = 1.0f;
    float tintMidHold = -1.0f;
    while (fade->enabled() && frames < 200) {
        Frames(1, dt);
        ++frames;
        lowest = std::min(lowest, fade->Tint());
        // Frame 27 is 0.45 s in, the middle of the hold between 0.3 and 0.6 s.
        if (frames == 27) tintMidHold = fade->Tint();
    }
    EXPECT_NEAR(frames * dt, 0.9f, 0.06f);  // each later phase starts in the frame the last one ends
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(tintMidHold, 0.0f);
    EXPECT_FLOAT_EQ(fade->Tint(), 1.0f);
    EXPECT_EQ(fade->state, CameraFade::kDone);

    fade->SetToAndThenBack(Color(1, 1, 1, 1), 0.3f, 0.3f, 0.3f);
    Frames(30, dt);
    // After 0.5 s the fade is holding at full colour, so a tint above 0.9 shows that the second
    // call began from the clear picture.
    fade->SetToAndThenBack(Color(1, 1, 1, 1), 0.3f, 0.3f, 0.3f);  // starts over
    EXPECT_EQ(fade->state, CameraFade::kFadingIn);
    EXPECT_GT(fade->Tint(), 0.9f);
}

// The offset is zero before a shake, non-zero on the first update after it, and zero again after
// 40 more.
TEST_F(CameraTest, AShakeRunsDownToNothing) {
    auto* shake = cam->gameObject()->AddComponent<CameraShakeController>();
    Frames(1, dt);
    EXPECT_EQ(shake->UpdateShakeController(), Vector3::zero());
    shake->Shake();
    EXPECT_NE(shake->UpdateShakeController(), Vector3::zero());
    for (int i = 0; i < 40; ++i)
        shake->UpdateShakeController();
    EXPECT_EQ(shake->UpdateShakeController(), Vector3::zero());
}

// With the camera on its look-at point there is no direction to turn to, so it must keep its last
// rotation and log nothing. A dot product near 1 means that the two rotations match.
TEST_F(CameraTest, ACameraOnItsLookAtPointKeepsItsLastViewQuietly) {
    cam->StartRun(Vector3(0, 0, 100), Quaternion::identity());
    Follow(Vector3(0, 0, 100), 3);
    const Quaternion before = cam->transform()->rotation();
    CameraConfig& normal = cam->currentCameraFollowPlayerConfig.NormalConfig;
    normal.LookAtOffset = normal.PositionOffset;  // no direction to look in
    // The current view is changed as well as the configured one, so the case holds at once and not
    // only after a blend.
    cam->CurrentCameraConfig.LookAtOffset = cam->CurrentCameraConfig.PositionOffset;
    Follow(Vector3(0, 0, 100), 3);
    EXPECT_FALSE(Logged("viewing vector is zero"));
    const Quaternion after = cam->transform()->rotation();
    EXPECT_NEAR(Quaternion::Dot(before, after), 1.0f, 1e-4f);
}

// The solo camera is static, so the test first checks that none is set; Live(false) at the end
// leaves it cleared again.
TEST_F(CameraTest, AVirtualCameraTriggerShowsItsCameraAloneOrClearsTheChoice) {
    auto* virtualCamera = GameObject::Create("Shot")->AddComponent<VirtualCamera>();
    auto* trigger = GameObject::Create("Trigger")->AddComponent<VirtualCameraTrigger>();
    trigger->virtualCamera = virtualCamera;
    EXPECT_EQ(VirtualCamera::SoloCamera(), nullptr);
    trigger->Live(true);
    EXPECT_EQ(VirtualCamera::SoloCamera(), virtualCamera);
    trigger->Live(false);
    EXPECT_EQ(VirtualCamera::SoloCamera(), nullptr);
}

#if TUBRAIL_DEV_TOOLS
TEST_F(CameraTest, TheCullingOverlaySwitchesTheCamerasClearMode) {
    cam->gameObject()->AddComponent<CameraCulling>();
    Frames(1);
    // The overlay's buttons can be found only after a frame has run, and a press is checked one
    // frame later.
    ASSERT_NE(DevGui::Find("Disable Camera2", DevGui::Kind::Button), nullptr);
    DevGui::Press("Disable Camera2");
    Frames(1);
    EXPECT_EQ(view->clearFlags(), CameraClearFlags::SolidColor);
    DevGui::Press("Enable Camera2");
    Frames(1);
    EXPECT_EQ(view->clearFlags(), CameraClearFlags::Depth);
    // Clears the overlay's shared state so that it does not reach the next test.
    DevGui::Reset();
}
#endif

}  // namespace
