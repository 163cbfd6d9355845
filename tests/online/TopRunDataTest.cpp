/*
 * Checks that a TopRunData takes its random name from a stream of its own and that its JSON
 * survives a round trip.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Random.h"
#include "online/ui/TopRunData.h"
#include "support/EngineTest.h"

namespace {

using TopRunDataTest = testsupport::EngineTest;

TEST_F(TopRunDataTest, ItDrawsItsNameFromItsOwnStreamAndLeavesTheGamesAlone) {
    engine::Random::InitState(7);
    // The first value of a stream seeded with 7. Had the constructor drawn from the shared stream,
    // value() below would already return a later one.
    const float expected = engine::RandomStream(7).value();
    const TopRunData made;
    EXPECT_EQ(engine::Random::value(), expected) << "the shared stream goes on as seeded";
    EXPECT_TRUE(std::regex_match(made.playerName, std::regex("Player[1-9][0-9]{3}[1-9][0-9]")))
        << made.playerName;
    // The name follows the seed alone.
    EXPECT_EQ(TopRunData(42).playerName, TopRunData(42).playerName);
    EXPECT_NE(TopRunData(42).playerName, TopRunData(43).playerName);
    EXPECT_EQ(made.country, "NOTSET");
    EXPECT_EQ(made.weekstring, "2419_201917_week");
}

TEST_F(TopRunDataTest, ItsJsonReadsBackAndABadTextChangesNothing) {
    TopRunData data(1);
    data.country = "DE";
    data.hasSliverMedal = true;
    TopRunData read(2);
    read.Parse(data.ToJson());
    EXPECT_EQ(read.playerName, data.playerName);
    EXPECT_EQ(read.country, "DE");
    EXPECT_TRUE(read.hasSliverMedal);
    EXPECT_FALSE(read.hasGoldMedal);
    read.Parse("[1,2]");
    // Valid JSON with the wrong types: 7 is no text and "yes" no boolean, so both fields keep what
    // they had.
    read.Parse(R"({"country":7,"hasGoldMedal":"yes"})");
    EXPECT_EQ(read.country, "DE");
    EXPECT_FALSE(read.hasGoldMedal);
}

}  // namespace
