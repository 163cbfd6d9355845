/*
 * Checks the geometry helpers: axis-aligned boxes, rays, planes and the culling of boxes against a
 * camera's view. Boxes are built from a centre and a full size, so half the size reaches out to
 * each side. Rays normalise their direction, which makes the distances from the box and plane
 * casts lengths in world units. The last test joins the pieces, deriving planes from a projection
 * and view matrix and testing boxes against them.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/GeometryUtility.h"
#include "engine/math/Plane.h"

using namespace engine;
using engine::test::Near;

namespace {

TEST(Bounds, ContainmentIncludesTheBoundary) {
    const Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_TRUE(Near(b.min(), Vector3(0, -1, -2)));
    EXPECT_TRUE(Near(b.max(), Vector3(2, 3, 4)));
    struct Case {
        Vector3 point;
        bool inside;
        float sqrDistance;
    } cases[] = {
        {{1, 1, 1}, true, 0},  {{2, 3, 4}, true, 0},   {{0, -1, -2}, true, 0},
        {{3, 1, 1}, false, 1}, {{1, -3, 1}, false, 4}, {{3, 4, 6}, false, 1 + 1 + 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.Contains(c.point), c.inside) << test::Text(c.point);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.point), c.sqrDistance) << test::Text(c.point);
    }
    // Each axis is clamped by itself: x and z are pulled back to the faces while y, already within
    // range, is kept.
    EXPECT_TRUE(Near(b.ClosestPoint(Vector3(5, 0, -9)), Vector3(2, 0, -2)));
}

TEST(Bounds, EncapsulateAndExpandGrow) {
    // A box of zero size is still a point at the origin, so the origin stays inside everything
    // that is added afterwards.
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3(2, 0, 0));
    b.Encapsulate(Vector3(0, -4, 1));
    EXPECT_TRUE(Near(b.min(), Vector3(0, -4, 0)));
    EXPECT_TRUE(Near(b.max(), Vector3(2, 0, 1)));
    b.Encapsulate(Bounds(Vector3(10, 0, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(Near(b.max(), Vector3(11, 1, 1)));
    EXPECT_TRUE(Near(b.min(), Vector3(0, -4, -1)));
    // The amount is added to the full size, so each face moves by half of it: 11 by 5 by 2 becomes
    // 13 by 7 by 4, and the minimum moves by 1.
    b.Expand(2.0f);
    EXPECT_TRUE(Near(b.size(), Vector3(13, 7, 4)));
    EXPECT_TRUE(Near(b.min(), Vector3(-1, -5, -2)));
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(1, 3, 1));
    EXPECT_TRUE(Near(b.center, Vector3(0, 1, 0)));
    EXPECT_TRUE(Near(b.extents, Vector3(1, 2, 1)));
}

TEST(Bounds, IntersectsCountsTouching) {
    const Bounds a(Vector3::zero(), Vector3(2, 2, 2));
    // This smaller box spans x from 1 to 2, so it too meets the other one exactly at x = 1.
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(1.5f, 0, 0), Vector3(1, 1, 1))));
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // faces touch
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    const Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 9},
        {{0, 0, 0}, {0, 0, -1}, false, 0},
        {{0, 5, 0}, {0, 0, 1}, false, 0},
        {{0, 0, 10}, {1, 0, 0}, true, -1},  // from inside
        {{3, 0, 10}, {-2, 0, 0}, true, 2},
        {{0, 1, 0}, {0, 0, 1}, true, 9},                      // grazing the top face
        {{-5, -5, 5}, {1, 1, 1}, true, 4 * std::sqrt(3.0f)},  // enters at the corner (-1, -1, 9)
    };
    for (const Case& c : cases) {
        // A start value that no row expects shows that a miss writes 0.
        float distance = 123.0f;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit) << test::Text(c.origin);
        EXPECT_NEAR(distance, c.distance, 1e-4f) << test::Text(c.origin);
    }
}

TEST(Plane, DistanceSideAndRaycast) {
    // The normal is given with length 2 and must be normalised. The stored distance is minus the
    // dot product of the unit normal and the point, here -1, so a point's signed distance is its
    // height minus 1.
    const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_TRUE(Near(ground.normal, Vector3::up()));
    EXPECT_FLOAT_EQ(ground.distance, -1.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
    EXPECT_FALSE(ground.GetSide(Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane(Vector3(3, 9, 3)), Vector3(3, 1, 3)));
    EXPECT_FLOAT_EQ(ground.flipped().GetDistanceToPoint(Vector3(5, 4, 5)), -3.0f);
    // The order of the points sets the facing: the cross product of the first edge (0, 0, 1) and
    // the second (1, 0, 0) points up, and swapping the last two points would turn it down.
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::up()));

    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -2, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    // A plane behind the ray is not a hit, but the signed distance is still written. A parallel
    // ray, next, writes 0, so the return value must be read before the distance.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, 1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(1, 0, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);
}

// Both ways of setting a direction normalise it, so GetPoint takes a true distance: 2.5 along (0,
// 0, 4) moves 2.5 units, not 10.
TEST(Ray, DirectionStaysNormalised) {
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 4));
    EXPECT_TRUE(Near(ray.direction(), Vector3::forward()));
    EXPECT_TRUE(Near(ray.GetPoint(2.5f), Vector3(1, 0, 2.5f)));
    ray.SetDirection(Vector3(0, -3, 0));
    EXPECT_TRUE(Near(ray.GetPoint(1), Vector3(1, -1, 0)));
}

TEST(GeometryUtility, FrustumCullsBoxesOutsideTheView) {
    // Camera at (0, 0, -10) looking along +z; the view matrix flips z to the projection's -z.
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS(Vector3(0, 0, -10), Quaternion::identity(), Vector3::one());
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1, 1, -1)) * cameraToWorld.inverse();
    // The view is applied first and the projection second, so the planes come out in world space
    // and can be tested against world boxes directly.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100) * view);
    // Left plane passes through the camera with its normal pointing inwards (+x, +z).
    EXPECT_TRUE(Near(planes[0].normal, Vector3(1, 0, 1).normalized()));
    // Near and far are 1 and 100 units ahead of a camera at z = -10, which puts them at z = -9 and
    // z = 90. The far check has the wider tolerance.
    EXPECT_NEAR(planes[4].GetDistanceToPoint(Vector3(0, 0, -9)), 0.0f, 1e-4f);  // near plane
    EXPECT_NEAR(planes[5].GetDistanceToPoint(Vector3(0, 0, 90)), 0.0f, 1e-3f);  // far plane
    struct Case {
        Vector3 center;
        float size;
        bool visible;
    } cases[] = {
        {{0, 0, 0}, 1, true},     {{0, 0, -20}, 1, false},   // behind the camera
        {{30, 0, 0}, 1, false},   {{10.4f, 0, 0}, 1, true},  // straddles the right plane x = z + 10
        {{0, 0, 95}, 1, false},   {{0, 0, 89.6f}, 1, true},  // beyond / straddling the far plane
        {{0, -25, 10}, 1, false}, {{0, 0, -9.3f}, 1, true},  // straddles the near plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, Vector3::one() * c.size)),
                  c.visible)
            << test::Text(c.center);
    }
}

}  // namespace
