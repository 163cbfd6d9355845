#include <gtest/gtest.h>

#include "run/SingleRaceHandleData.h"
#include "support/EngineTest.h"

namespace {

using Type = SingleRaceHandleData::Type;

struct RaceRecordingTest : testsupport::EngineTest {};

TEST_F(RaceRecordingTest, ARecordingReadsBackFromItsFileForm) {
    SingleRaceHandleData r;
    r.character = Characters::CharacterType::frank;
    r.themeId = 2;
    r.AddNode(0.5f, Type::SwipeLeft);
    r.AddNode(1.25f, Type::OnHalo);
    r.playerName = "Player123456";
    r.coutryCode = "NOTSET@3x";
    r.time = 74322;
    const std::string json = r.ToJson();
    EXPECT_EQ(json.find("\"character\""), 1u);  // keys in file order

    SingleRaceHandleData back;
    back.Parse(json);
    EXPECT_EQ(back.character, r.character);
    EXPECT_EQ(back.themeId, 2);
    ASSERT_EQ(back.nodes.size(), 2u);
    EXPECT_FLOAT_EQ(back.nodes[1].time, 1.25f);
    EXPECT_EQ(back.nodes[1].type, Type::OnHalo);
    EXPECT_EQ(back.playerName, "Player123456");
    EXPECT_EQ(back.coutryCode, "NOTSET@3x");
    EXPECT_EQ(back.time, 74322);
}

TEST_F(RaceRecordingTest, DamagedTextKeepsTheFieldsItCannotRead) {
    SingleRaceHandleData r;
    r.time = 500;
    r.playerName = "kept";
    r.Parse("not json at all");
    EXPECT_EQ(r.time, 500);
    EXPECT_TRUE(Logged("not a JSON object"));

    r.Parse(R"({"time":"fast","nodes":[{"time":1,"type":99},{"time":2,"type":1},"x"],"themeId":3})");
    EXPECT_EQ(r.time, 500);
    EXPECT_EQ(r.playerName, "kept");
    EXPECT_EQ(r.themeId, 3);
    ASSERT_EQ(r.nodes.size(), 1u);
    EXPECT_EQ(r.nodes[0].type, Type::SwipeDown);
}

}  // namespace
