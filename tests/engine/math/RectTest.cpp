/*
 * Checks how Rect derives its edges, centre and normalised positions from x, y, width and height.
 * In the first test each setter works on the rect the setter before it left, so those steps must
 * keep their order.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Rect.h"

using namespace engine;
using engine::test::Near;

namespace {

TEST(Rect, EdgesCentreAndSetters) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_TRUE(Near(r.center(), Vector2(3, 5)));
    r.SetXMin(0);  // keeps the right edge
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.SetYMax(10);  // keeps the bottom edge
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    r.SetYMin(4);
    EXPECT_EQ(r, Rect(0, 4, 5, 6));
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-2.5f, -3, 5, 6));
    r.SetSize(Vector2(1, 1));
    EXPECT_TRUE(Near(r.position(), Vector2(-2.5f, -3)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 3, 5), Rect(1, 2, 2, 3));
}

TEST(Rect, ContainsIsHalfOpen) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{0, 0}, true}, {{9.99f, 4.99f}, true}, {{10, 2}, false}, {{5, 5}, false}, {{-0.01f, 2}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    // Width -10 from x = 10 spans 0 to 10, and height -5 from y = 5 spans 0 to 5. The point lies
    // in that area, but counts only when the extra flag admits negative sizes.
    const Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
    EXPECT_TRUE(inverted.Contains(Vector2(5, 2), true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // edges touch only
    // Spans y from -6 to -1, which leaves a gap of 1 below r.
    EXPECT_FALSE(r.Overlaps(Rect(0, -6, 10, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(15, 15, -10, -10)));
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10), true));
}

TEST(Rect, NormalisedCoordinates) {
    const Rect r(10, 20, 100, 50);
    // 10 + 0.5 * 100 = 60 and 20 + 0.2 * 50 = 30.
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.2f)), Vector2(60, 30)));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(110, 20)));  // clamped
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, Vector2(35, 45)), Vector2(0.25f, 0.5f)));
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, Vector2(0, 1000)), Vector2(0, 1)));
}

}  // namespace
