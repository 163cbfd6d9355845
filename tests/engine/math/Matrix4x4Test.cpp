/*
 * Checks matrix layout, composition, inversion, projection and aiming against points whose images
 * are known. Several tests verify a matrix by what it does to a point or direction, so a mistake
 * in order or sign shows up as a wrong position. NearMatrix covers the cases where whole matrices
 * must agree. The projection test also switches on the static log capture in Debug to count
 * messages, and must switch it off again before it ends.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/core/Debug.h"
#include "engine/math/Matrix4x4.h"

using namespace engine;
using engine::test::Near;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    // Reports the first differing element by its flat index, which is column * 4 + row: element 13
    // is row 1, column 3.
    for (int i = 0; i < 16; ++i) {
        if (Mathf::Abs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual.m[i] << " vs " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, LayoutIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // The translation fills column 3, so its x sits at 3 * 4 + 0 = 12.
    EXPECT_EQ(t.m[12], 1.0f);
    // The call operator takes the row first, then the column.
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_TRUE(t.GetColumn(3).Equals(Vector4(1, 2, 3, 1)));
    EXPECT_TRUE(t.GetRow(2).Equals(Vector4(0, 0, 1, 3)));
    EXPECT_TRUE(t.transpose().GetRow(3).Equals(Vector4(1, 2, 3, 1)));
    Matrix4x4 m = Matrix4x4::identity();
    m.SetRow(0, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m(0, 2), 3.0f);
    // Row 0, column 2 is flat index 8, the same element as the line before.
    EXPECT_EQ(m[8], 3.0f);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_EQ(Matrix4x4::zero().determinant(), 0.0f);
}

TEST(Matrix4x4, TRSScalesThenRotatesThenMoves) {
    // The fifth row, traced: scaling y leaves (0, 0, 2) alone, a pitch of 90 turns it to (0, -2,
    // 0), and the move gives (5, 3, 5). In the last row the negative scale flips x to -1, the half
    // turn brings it back to 1, and the move gives (2, 2, 3).
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        Vector3 point, expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {{10, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {11, 2, 3}},
        {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 0}, {0, 90, 0}, {2, 1, 3}, {0, 0, 1}, {3, 0, 0}},  // scale first: z grows before it turns
        {{5, 5, 5}, {90, 0, 0}, {1, 2, 1}, {0, 0, 2}, {5, 3, 5}},
        {{1, 2, 3}, {0, 180, 0}, {-1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        const Quaternion r = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, r, c.scale);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(c.point), c.expected, 1e-5f)) << test::Text(c.point);
        EXPECT_TRUE(Near(m.MultiplyPoint(c.point), c.expected, 1e-5f));
        // Directions ignore translation, so the position is taken off the expected point.
        EXPECT_TRUE(Near(m.MultiplyVector(c.point), c.expected - c.position, 1e-5f));
        // A rotation has determinant 1 and a translation does not change it, which leaves the
        // product of the scales. The mirrored row gives -1.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-5f);
        // The rightmost factor acts first, so the product reads backwards: scale, rotate, move.
        EXPECT_TRUE(NearMatrix(
            m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(c.scale), 1e-6f));
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    // The perspective matrix has a bottom row other than (0, 0, 0, 1), so a shortcut meant for
    // affine matrices alone would fail on it.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3(3, -4, 5), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 0.5f)),
        Matrix4x4::TRS(Vector3(10, 0, -25), Quaternion::Euler(-80, 170, 5), Vector3(0.1f, 0.1f, 0.1f)),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.1f, 100),
    };
    for (const Matrix4x4& m : matrices) {
        // The inverse is tried on both sides, once through the member and once through the static
        // form.
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(m) * m, Matrix4x4::identity(), 1e-4f));
    }
    const Matrix4x4 m = matrices[0];
    const Vector3 p(7, 8, 9);
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));
    // A zero scale (an object popping in from nothing) has no inverse: zero, without fuss.
    const Matrix4x4 flat = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 30, 0), Vector3(1, 0, 1));
    // The y scale of 0 makes the determinant 0. The zero matrix comes back in place of infinities
    // or NaN.
    EXPECT_TRUE(flat.inverse().Equals(Matrix4x4::zero()));
}

TEST(Matrix4x4, PerspectiveProjectsKnownPoints) {
    // 90 degrees, square: the frustum edges are the planes |x| = |y| = -z.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
    // Depth d in front of the camera lands at (f + n - 2fn / d) / (f - n) in clip space.
    const auto ndcZ = [](float d) { return (101.0f - 200.0f / d) / 99.0f; };
    // View space looks down negative z, while clip depth runs from -1 at the near plane to 1 at
    // the far plane. At depth 2 the point (2, 1) is divided by 2 to give (1, 0.5), and its depth
    // is (101 - 100) / 99, about 0.01.
    const struct {
        Vector3 view, ndc;
    } cases[] = {
        {{0, 0, -1}, {0, 0, -1}},   // centre of the near plane
        {{0, 0, -100}, {0, 0, 1}},  // centre of the far plane
        {{1, 0, -1}, {1, 0, -1}},   // right edge at the near plane
        {{2, 1, -2}, {1, 0.5f, ndcZ(2)}}, {{-5, 5, -10}, {-0.5f, 0.5f, ndcZ(10)}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-5f)) << test::Text(c.view);
    const Matrix4x4 wide = Matrix4x4::Perspective(60, 2, 0.5f, 50);
    const float f = 1.0f / std::tan(30.0f * Mathf::Deg2Rad);
    // The angle is vertical, so y is scaled by f, about 1.732, and x by f divided by the aspect of
    // 2.
    EXPECT_TRUE(Near(wide.MultiplyPoint(Vector3(1, 1, -1)),
                     Vector3(f / 2, f, wide.MultiplyPoint(Vector3(0, 0, -1)).z)));
    // Multiplying a Vector4 keeps the result undivided, so w still holds the distance 3.
    // MultiplyPoint is the form that divides by w.
    EXPECT_TRUE(Near(wide * Vector4(0, 0, -3, 1), Vector4(0, 0, -3 * wide(2, 2) + wide(2, 3), 3)));

    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    // An orthographic view has no division by depth: the near plane at 0.1 maps to -1 and the far
    // plane at 10 to 1.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2, 1, -0.1f)), Vector3(1, 1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-2, 0, -10)), Vector3(-1, 0, 1)));

    // These settings are static and outlive the test. Clearing comes before the calls so that the
    // count covers only their messages.
    Debug::SetQuiet(true);
    Debug::SetCapture(true);
    Debug::ClearCaptured();
    // Each call has an empty extent that would lead to a division by zero: no viewing angle, near
    // equal to far, then left equal to right. The result is the identity and one message each,
    // which makes the three counted below.
    EXPECT_TRUE(Matrix4x4::Perspective(0, 1, 1, 100).isIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(60, 1, 5, 5).isIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1).isIdentity());
    EXPECT_EQ(Debug::Captured().size(), 3u);
    Debug::SetCapture(false);
    Debug::SetQuiet(false);
}

TEST(Matrix4x4, LookAtPlacesAndAimsAnObject) {
    // The matrix places an object, unlike a view matrix, which would map the world into the
    // viewer's space. The first target lies along positive x, so local forward must come out as
    // right.
    const Vector3 from(1, 2, 3), to(1, 2, 10);
    const Matrix4x4 m = Matrix4x4::LookAt(from, Vector3(5, 2, 3), Vector3::up());
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero()), from));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), from + Vector3::right()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
    // This target lies straight along positive z, so there is no turn and only the translation
    // remains.
    EXPECT_TRUE(NearMatrix(Matrix4x4::LookAt(from, to, Vector3::up()), Matrix4x4::Translate(from), 1e-6f));
}

}  // namespace
