/*
 * Checks the numeric helpers against values worked out by hand or computed separately: weighted
 * random draws, curves, a damped follower and a 32-bit mask. The random tests run on seeded
 * sources, so a run can be repeated exactly. The damped follower takes its time step from the
 * engine clock, so its test advances a frame before each step that is meant to move the value.
 * Float results are mostly compared with a tolerance, while values that must be hit exactly use
 * plain equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/util/AliasMethod.h"
#include "core/util/EMath.h"
#include "core/util/IntMask.h"
#include "core/util/ObliqueMotion.h"
#include "core/util/RandomSource.h"
#include "core/util/SmoothDampFloat.h"
#include "core/util/pMath.h"
#include "support/EngineTest.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class MathsTest : public testsupport::EngineTest {};

TEST_F(MathsTest, AliasTablesFollowVosesConstruction) {
    RandomSource rand(1);
    struct Case {
        std::vector<double> prob;
        std::vector<double> probability;
        std::vector<int> alias;
    };
    // Weights are multiplied by their count, and a column below 1 is topped up by a larger one,
    // which becomes its alias. For 0.1, 0.2, 0.7 the scaled values are 0.3, 0.6, 2.1. Outcome 2
    // gives 0.7 and then 0.4, ending at 1.0, so columns 0 and 1 both have alias 2. A column that
    // is never topped up keeps alias 0.
    const Case cases[] = {
        {{0.5, 0.5}, {1.0, 1.0}, {0, 0}},
        {{1.0}, {1.0}, {0}},
        {{0.25, 0.75}, {0.5, 1.0}, {1, 0}},
        {{0.1, 0.2, 0.7}, {0.3, 0.6, 1.0}, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        AliasMethod table(c.prob, rand);
        EXPECT_EQ(table.length(), static_cast<int>(c.prob.size()));
        ASSERT_EQ(table.probability().size(), c.probability.size());
        for (size_t i = 0; i < c.probability.size(); ++i)
            EXPECT_NEAR(table.probability()[i], c.probability[i], 1e-12);
        EXPECT_EQ(table.alias(), c.alias);
    }
}

TEST_F(MathsTest, AliasDrawsOnASeededStreamMatchTheirWeights) {
    const std::vector<double> weights = {0.05, 0.15, 0.3, 0.5};
    RandomSource rand(20240615u);
    AliasMethod table(weights, rand);
    const int draws = 200000;
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < draws; ++i) {
        const int outcome = table.next();
        ASSERT_GE(outcome, 0);
        ASSERT_LT(outcome, 4);
        ++counts[static_cast<size_t>(outcome)];
    }
    for (size_t i = 0; i < weights.size(); ++i) {
        // With 200000 draws the standard deviation of a share is at most about 0.0011, so 0.005
        // leaves ample room while still exposing a wrong table.
        EXPECT_NEAR(counts[i] / double(draws), weights[i], 0.005) << "outcome " << i;
    }
    // The same seed gives the same draws.
    RandomSource a(7), b(7);
    AliasMethod ta(weights, a), tb(weights, b);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ta.next(), tb.next());

    RandomSource r(1);
    AliasMethod one({1.0}, r);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(one.next(), 0);
    // An empty table can be built: it logs the problem, and drawing from it gives -1, which is not
    // a usable index.
    AliasMethod empty({}, r);
    EXPECT_TRUE(Logged("Probability vector must be nonempty."));
    EXPECT_EQ(empty.next(), -1);
}

TEST_F(MathsTest, RandomSourceRanges) {
    // Both ranges include the lower end and exclude the upper one. Next(0) has no value to choose
    // from and returns 0.
    RandomSource r(3);
    for (int i = 0; i < 10000; ++i) {
        const int n = r.Next(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(r.Next(0), 0);
}

TEST_F(MathsTest, CurvesAndShapes) {
    const Vector3 s(0, 0, 0), e(10, 2, 4);
    // The point is the straight blend of both ends plus height * 4t(1 - t) on y. At t = 0.5 that
    // factor is 1, giving 1 + 3. Only the blend is clamped, so at t = 2 the factor becomes -8 and
    // still pulls y down.
    const Vector3 mid = EMath::Parabola(s, e, 3.0f, 0.5f);
    EXPECT_NEAR(mid.x, 5.0f, 1e-5f);
    EXPECT_NEAR(mid.y, 1.0f + 3.0f, 1e-5f);
    EXPECT_NEAR(mid.z, 2.0f, 1e-5f);
    const Vector3 past = EMath::Parabola(s, e, 3.0f, 2.0f);  // at the end point, lowered by 8 * height
    EXPECT_NEAR(past.x, 10.0f, 1e-5f);
    EXPECT_NEAR(past.y, 2.0f - 24.0f, 1e-5f);
    const Vector2 flat = EMath::Parabola(Vector2(0, 0), Vector2(4, 0), 1.0f, 0.25f);
    EXPECT_NEAR(flat.x, 1.0f, 1e-5f);
    EXPECT_NEAR(flat.y, 0.75f, 1e-5f);

    const Vector3 b2 = EMath::Bezier_2(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0), 0.5f);
    EXPECT_NEAR(b2.x, 1.0f, 1e-6f);
    EXPECT_NEAR(b2.y, 1.0f, 1e-6f);
    const Vector3 b3 =
        EMath::Bezier_3(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0), 0.5f);
    EXPECT_NEAR(b3.x, 0.5f, 1e-6f);
    EXPECT_NEAR(b3.y, 0.75f, 1e-6f);
    EXPECT_EQ(EMath::Bezier_3(s, s, e, e, 1.0f), e);

    EXPECT_FLOAT_EQ(ObliqueMotion::CalcHeight(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcHeight(0.0f), 0.0f);
    // CalcTA and CalcTB return the later and earlier time at which the arc 4t(1 - t) has the given
    // height. For 0.36 the earlier time is (1 - 0.8) / 2 = 0.1, and 4 * 0.1 * 0.9 leads back to
    // 0.36.
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcTA(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcTB(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcHeight(ObliqueMotion::CalcTB(0.36f)), 0.36f);

    EXPECT_FLOAT_EQ(pMath::Bell(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(pMath::Bell(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(pMath::Bell(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(pMath::Bell(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(pMath::Bell(-3.0f), 0.0f);
    EXPECT_EQ(pMath::Square(2.49f), 0.0f);
    EXPECT_EQ(pMath::Square(2.5f), 1.0f);
    // Only the position within a unit interval counts: -0.25 lies three quarters of the way from
    // -1 to 0, in the upper half, and so gives 1.
    EXPECT_EQ(pMath::Square(-0.25f), 1.0f);
    EXPECT_FLOAT_EQ(pMath::Lerp(0, 10, 5, 100, 200), 150.0f);
    // The input 20 lies beyond the source range 0 to 10, so the result is held at the end of the
    // target range.
    EXPECT_FLOAT_EQ(pMath::Lerp(0, 10, 20, 100, 200), 200.0f);
    EXPECT_FLOAT_EQ(pMath::Lerp(5, 5, 5, 100, 200), 100.0f);  // 0/0 counts as 0
}

TEST_F(MathsTest, SmoothDampFloatTable) {
    // Reference values of the critically damped step, computed apart from the engine.
    SmoothDampFloat f(0.0f, 0.3f);
    f.SetTarget(10.0f);
    const struct {
        int frame;
        float value;
    } table[] = {{1, 0.0559201f}, {2, 0.2104122f},  {3, 0.4421529f},
                 {5, 1.0685679f}, {10, 3.0404327f}, {30, 8.4474860f}};
    int frame = 0;
    for (const auto& row : table) {
        // The frame counter carries over between rows, so the row for frame 5 runs only two more
        // steps after frame 3.
        while (frame < row.frame) {
            Frames(1, 1.0f / 60.0f);
            f.Step();
            ++frame;
        }
        EXPECT_NEAR(f.Value(), row.value, 2e-4f) << "frame " << row.frame;
    }
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        f.Step();
        ASSERT_LE(f.Value(), 10.0f);  // never overshoots
    }
    EXPECT_NEAR(f.Value(), 10.0f, 1e-3f);

    SmoothDampFloat down(5.0f, 1.0f);
    down.SetTarget(-5.0f);
    const float expected[] = {4.8273659f, 4.3894423f, 3.7879510f, 3.0964760f, 2.3673178f};
    for (float v : expected) {
        Frames(1, 0.1f);
        down.Step();
        EXPECT_NEAR(down.Value(), v, 2e-4f);
    }

    SmoothDampFloat idle(2.0f, 0.5f);
    Frames(1);
    idle.Step();
    EXPECT_EQ(idle.Value(), 2.0f);
    EXPECT_EQ(idle.Target(), 2.0f);
    idle.SetTarget(std::nanf(""));
    idle.Step();
    EXPECT_EQ(idle.Value(), 2.0f);  // a result that is not a number is discarded
}

TEST_F(MathsTest, IntMaskBits) {
    IntMask m(0);
    m[3] = true;
    // Indexes wrap modulo 32, so 35 - 32 = 3 sets the same bit again. With bit 31 the mask becomes
    // 0x80000008, and one clear of bit 3 undoes both writes.
    m[35] = true;  // bit 3 again
    m[31] = true;
    EXPECT_TRUE(m[3]);
    EXPECT_TRUE(m[-29]);  // -29 mod 32 is bit 3
    EXPECT_FALSE(m[4]);
    EXPECT_EQ(static_cast<int>(m), static_cast<int>(0x80000008u));
    m[3] = false;
    EXPECT_EQ(static_cast<int>(m), static_cast<int>(0x80000000u));
    // 5 is binary 101, so bits 0 and 2 are set. The mask is const here, which exercises reading by
    // index without writing.
    const IntMask c = 5;
    EXPECT_TRUE(c[0]);
    EXPECT_TRUE(c[2]);
    EXPECT_FALSE(c[1]);
}

}  // namespace
