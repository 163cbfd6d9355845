/*
 * Checks how curves written in scene files become AnimationCurve fields. CurveHolder is registered
 * during static initialisation, and Read wraps a JSON value in a small object description, builds
 * it and hands back the field. Good input must replace the default curve; bad input must be logged
 * and leave the default whole.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/SceneFile.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CurveHolder : public Behaviour {
public:
    // Two keys at a constant 5: the bad-curve test recognises an untouched field by that length
    // and value.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 5.0f, 1.0f, 5.0f);
};

const bool registered = [] {
    ComponentRegistry::Register<CurveHolder>("CurveHolder").Field("curve", &CurveHolder::curve);
    return true;
}();

struct CurveFieldTest : testsupport::EngineTest {
    // The curve a file entry gives the field.
    const AnimationCurve& Read(const char* value) {
        const std::string doc =
            std::string(R"({"name": "C", "components": [{"CurveHolder": {"curve": )") + value + "}}]}";
        std::vector<GameObject*> roots = SceneFile::Build(nlohmann::ordered_json::parse(doc), "curve.json");
        // The reference points into the component, so it holds only as long as the built object
        // lives.
        return roots.at(0)->GetComponent<CurveHolder>()->curve;
    }
};

TEST_F(CurveFieldTest, CurvesAreWrittenAsKeyLists) {
    const AnimationCurve& pairs = Read("[[1, 4], [0, 2]]");
    ASSERT_EQ(pairs.length(), 2);
    EXPECT_FLOAT_EQ(pairs.keys()[0].time, 0.0f) << "keys are sorted by time";
    EXPECT_FLOAT_EQ(pairs.Evaluate(1.0f), 4.0f);

    // Four numbers are time, value, in tangent and out tangent; two are time and value.
    const AnimationCurve& tangents = Read("[[0, 0, 0, 1], [1, 1, 1, 0]]");
    EXPECT_FLOAT_EQ(tangents.keys()[0].outTangent, 1.0f);
    EXPECT_NEAR(tangents.Evaluate(0.5f), 0.5f, 1e-5f) << "the identity with unit tangents";

    const AnimationCurve& named =
        Read(R"({"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3, "inTangent": 1}],
                                          "preWrapMode": "Loop", "postWrapMode": "PingPong"})");
    ASSERT_EQ(named.length(), 2);
    EXPECT_FLOAT_EQ(named.keys()[1].inTangent, 1.0f);
    EXPECT_EQ(named.preWrapMode, WrapMode::Loop);
    EXPECT_EQ(named.postWrapMode, WrapMode::PingPong);
    EXPECT_EQ(Read("[]").length(), 0) << "an empty curve";
}

TEST_F(CurveFieldTest, ABadCurveIsReportedAndTheFieldKeepsItsDefault) {
    // These are valid JSON but not valid curves, so parsing succeeds and the field reader has to
    // refuse them. One wrong entry rejects the whole curve: a length of 0 or 1 would betray a
    // partial read of the two objects with keys.
    const char* bad[] = {R"("fast")",
                         "[[0]]",
                         "[[0, 1, 2]]",
                         R"([{"time": 0}])",
                         R"({"keys": [], "speed": 2})",
                         R"({"keys": [[0, 1]], "postWrapMode": "Sideways"})",
                         R"([["a", 1]])"};
    for (const char* value : bad) {
        // The inputs share the name curve.json, so a message left from an earlier one could
        // satisfy the Logged check. TearDown goes first because SetUp has already run for this
        // test.
        testsupport::EngineTest::TearDown();
        testsupport::EngineTest::SetUp();
        const AnimationCurve& curve = Read(value);
        EXPECT_EQ(curve.length(), 2) << value;
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f) << value;
        EXPECT_TRUE(Logged("curve.json")) << value;
    }
}

}  // namespace
