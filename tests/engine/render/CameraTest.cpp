/*
 * Checks how a Camera maps world points to pixels and back, which camera counts as the main one,
 * and how unusable settings are corrected. The fixture builds a camera at a given pose, and the
 * projection tests set the screen size through UIScreen first, because aspect and pixel positions
 * follow from it. Pixel values worked out by hand come first, since the later round trips alone
 * could miss an error that cancels out between the two directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIScreen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance) {
    // The tolerance applies to the distance over x, y and z together, so for screen points an
    // error in depth counts as well as one in pixels. A NaN component makes the comparison false
    // and the check fails.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

struct CameraTest : testsupport::EngineTest {
    Camera* MakeCamera(const Vector3& position, const Vector3& euler, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ProjectsKnownPointsOntoThePixelsTheFieldOfViewGives) {
    ui::UIScreen::SetSize(2000, 1000);
    Camera* cam = MakeCamera(Vector3::zero(), Vector3::zero());
    cam->SetFieldOfView(90.0f);  // at distance 10 the view is 20 high and, at aspect 2, 40 wide
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // Half the view is 20 wide and 10 high at distance 10, so x = -10 lands at 1000 - 10/20 * 1000
    // = 500 and y = -5 at 500 - 5/10 * 500 = 250. The third number is the distance along the view
    // axis in world units.
    const Case cases[] = {{{0, 0, 10}, {1000, 500, 10}},
                          {{20, 10, 10}, {2000, 1000, 10}},
                          {{-10, 0, 10}, {500, 500, 10}},
                          {{0, -5, 10}, {1000, 250, 10}},
                          {{0, 0, 250}, {1000, 500, 250}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f));
    EXPECT_LT(cam->WorldToScreenPoint(Vector3(0, 0, -10)).z, 0.0f);

    // The camera's pose and viewport move the picture: turned right by 90 degrees it looks along +x;
    // on the right half of the screen the centre is at x = 1500.
    cam->transform()->SetEulerAngles(Vector3(0, 90, 0));
    cam->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    EXPECT_TRUE(Near(cam->WorldToScreenPoint(Vector3(10, 0, 0)), Vector3(1500, 500, 10), 1e-2f));
    // Facing +x, the camera has -z on its right. At distance 10 and aspect 1 the view reaches 10
    // to each side, so z = -10 falls on the right edge.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint(Vector3(10, 0, -10)), Vector3(2000, 500, 10), 1e-2f));
    EXPECT_TRUE(Near(cam->WorldToViewportPoint(Vector3(10, 10, 0)), Vector3(0.5f, 1.0f, 10), 1e-4f));
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForManyPosesAndViews) {
    struct View {
        Vector3 position;
        Vector3 euler;
        float fov;
        Rect rect;
        int width, height;
    };
    const View views[] = {
        {{0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, 1080, 1920},
        {{0, 35, -50}, {20, 0, 0}, 66, {0, 0, 1, 1}, 1080, 1920},  // a follow camera above the runner
        {{12, -4, 300}, {-10, 135, 5}, 30, {0.25f, 0.1f, 0.5f, 0.8f}, 1920, 1080},
        {{-800, 2, 9000}, {89, -45, 0}, 120, {0, 0, 1, 1}, 640, 480},
    };
    // Some pixels lie outside the smaller screens, such as (100, 1700) on 640 x 480; the mapping
    // must carry on past the edges rather than clamp.
    const Vector3 pixels[] = {{0, 0, 1}, {100, 1700, 25}, {540, 960, 0.3f}, {1000, 50, 500}, {320, 240, 999}};
    for (const View& v : views) {
        SCOPED_TRACE(std::to_string(v.fov));
        ui::UIScreen::SetSize(v.width, v.height);
        Camera* cam = MakeCamera(v.position, v.euler);
        cam->SetFieldOfView(v.fov);
        cam->SetRect(v.rect);
        for (const Vector3& p : pixels) {
            const Vector3 world = cam->ScreenToWorldPoint(p);
            // A tenth of a pixel: what float world coordinates allow a camera 9 km out.
            EXPECT_TRUE(Near(cam->WorldToScreenPoint(world), p, 0.1f));
            // The ray through the pixel passes through that point, from the near plane outwards.
            const Ray ray = cam->ScreenPointToRay(p);
            // With a direction of unit length, this is the distance along the ray to the point
            // nearest to world, so Near then measures how far the ray misses it sideways. The
            // allowance grows with depth, from 0.0013 at 0.3 to 1 at 999.
            const float along = Vector3::Dot(world - ray.origin, ray.direction());
            EXPECT_TRUE(Near(ray.GetPoint(along), world, 1e-3f * (1.0f + p.z)));
            EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane(), 1e-3f);
        }
        const Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 42.0f;
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(ahead)), ahead, 1e-2f));
        const Rect r = cam->pixelRect();
        const Ray centre = cam->ScreenPointToRay(Vector3(r.x + r.width / 2, r.y + r.height / 2, 0));
        EXPECT_TRUE(Near(centre.direction(), cam->transform()->forward(), 1e-4f));
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, OffCentreProjectionsRoundTripToo) {
    ui::UIScreen::SetSize(1000, 1000);
    Camera* cam = MakeCamera(Vector3(3, 4, 5), Vector3(0, 30, 0));
    // The right-hand tile of a frustum split in two at the near plane.
    Matrix4x4 p = Matrix4x4::zero();
    const float l = 0.0f, r = 0.3f, b = -0.15f, t = 0.15f, n = 0.3f, f = 1000.0f;
    // With l = 0 and r = 0.3, p(0, 0) is 2 and p(0, 2) is 1. View space looks down -z, so a point
    // 10 straight ahead has clip x = -10 and w = 10, which gives -1, the left edge. After the
    // reset the view is centred again and the same point is at pixel 500.
    p(0, 0) = 2 * n / (r - l);
    p(0, 2) = (r + l) / (r - l);
    p(1, 1) = 2 * n / (t - b);
    p(1, 2) = (t + b) / (t - b);
    p(2, 2) = -(f + n) / (f - n);
    p(2, 3) = -2 * f * n / (f - n);
    p(3, 2) = -1;
    cam->SetProjectionMatrix(p);
    for (const Vector3& px : {Vector3(0, 0, 5), Vector3(500, 500, 50), Vector3(999, 10, 400)})
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(px)), px, 1e-2f));
    // The left edge of this tile is the camera's forward line.
    EXPECT_NEAR(cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 10).x,
                0.0f, 1e-2f);
    cam->ResetProjectionMatrix();
    EXPECT_NEAR(cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 10).x,
                500.0f, 1e-2f);
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraAndAllCamerasGoByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera(Vector3::zero(), Vector3::zero(), "Untagged");
    ui->SetDepth(5);
    Camera* main = MakeCamera(Vector3::zero(), Vector3::zero());
    main->SetDepth(0);
    Camera* back = MakeCamera(Vector3::zero(), Vector3::zero(), "Untagged");
    back->SetDepth(-3);
    EXPECT_EQ(Camera::main(), main);
    // Lowest depth first: -3, 0, 5. Raising back to 10 moves it to the end, so the order follows
    // later changes.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, main, ui}));
    back->SetDepth(10);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, ui, back}));
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    // Enabled again before it is destroyed, so that the null main and the count of 2 below come
    // from the destruction and not from the earlier disabling.
    main->SetEnabled(true);
    Object::DestroyImmediate(main->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(CameraTest, SettingsStayUsable) {
    Camera* cam = MakeCamera(Vector3::zero(), Vector3::zero());
    cam->SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 179.0f);
    // NaN is ignored and the earlier 179 stays.
    cam->SetFieldOfView(std::nanf(""));
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 179.0f);
    cam->SetNearClipPlane(-1.0f);
    EXPECT_GT(cam->nearClipPlane(), 0.0f);
    cam->SetFarClipPlane(0.0f);
    EXPECT_GT(cam->farClipPlane(), cam->nearClipPlane());
    // The rectangle spans x from -1 to 4 and y from 0.5 to 5.5; what remains is the part inside
    // the unit square.
    cam->SetRect(Rect(-1.0f, 0.5f, 5.0f, 5.0f));
    EXPECT_EQ(cam->rect(), Rect(0.0f, 0.5f, 1.0f, 0.5f));
    std::array<float, 32> distances{};
    distances[3] = -5.0f;
    distances[4] = 80.0f;
    cam->SetLayerCullDistances(distances);
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[3], 0.0f);
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[4], 80.0f);
}

}  // namespace
