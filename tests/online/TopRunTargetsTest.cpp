#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/Localization.h"
#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "online/ServerManager.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "run/GameStats.h"
#include "support/EngineTest.h"

namespace {

// The run's score, as the in-run screen turns meters into it.
void SetScore(int score) {
    GameStats& stats = GameStats::Instance();
    stats.Reset();
    stats.meters = static_cast<float>(score);
    stats.CalculateScore();
    ASSERT_EQ(stats.score(), score);
}

// Built-in 3000, 2000, 1000 (highest first) and the week's global list 5000 ("g5", rank 1), 4000 ("g4").
struct TopRunTargetsTest : testsupport::EngineTest {
    HighestScoreSystem* system = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        system = HighestScoreSystem::Instance();
        ASSERT_NE(system, nullptr);
        system->topRuns_AI.clear();
        for (int score : {3000, 2000, 1000}) {
            auto ai = std::make_shared<TopRun>("ai" + std::to_string(score));
            ai->highestScore = score;
            system->topRuns_AI.push_back(ai);
        }
        system->Clear();
        for (int score : {5000, 4000}) {
            auto global = std::make_shared<TopRun>("g" + std::to_string(score / 1000));
            global->highestScore = score;
            Network::ServerManager::Instance().AddGlobalTopRun(global);
            system->Add(global->userId);
        }
    }
    static int ScoreOf(const std::shared_ptr<TopRun>& entry) { return entry ? entry->highestScore : -1; }
};

TEST_F(TopRunTargetsTest, NextTakesTheFirstEntryAtLeastTheLeastLeadAboveTheScoreAndCountsThoseBelowAsBeaten) {
    struct Case {
        int score;
        int target;  // -1: none
        int beaten;  // -1: none
    };
    const Case cases[] = {
        // 2000 is passed (below 1950 + 100) but not beaten: it lies above the score.
        {1950, 3000, -1},
        // Exactly the least lead above is taken; one point less is skipped.
        {1900, 2000, -1},
        {1901, 3000, -1},
        // Past the built-in list the walk goes on in the global list from its lowest entry.
        {3950, 5000, 3000},
        {2500, 3000, 2000},
        {3200, 4000, 3000},
        // Past every entry there is no target; the highest one below the score is beaten.
        {9000, -1, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        system->lastBeatenTopRun = nullptr;
        ASSERT_EQ(ScoreOf(system->Init()), 1000);
        SetScore(c.score);
        EXPECT_EQ(ScoreOf(system->Next()), c.target);
        EXPECT_EQ(ScoreOf(system->lastBeatenTopRun), c.beaten);
    }
}

TEST_F(TopRunTargetsTest, WithoutAGlobalListTheWalkEndsAfterTheBuiltInOnes) {
    system->Clear();
    system->Init();
    SetScore(2950);
    EXPECT_EQ(system->Next(), nullptr);
    EXPECT_EQ(ScoreOf(system->lastBeatenTopRun), 2000);
    // A list that arrives later is walked from its lowest entry.
    system->Add("g4");
    SetScore(3000);
    EXPECT_EQ(ScoreOf(system->Next()), 4000);
}

TEST_F(TopRunTargetsTest, EndWalksUpFromTheEntryAboveTheLastBeatenOne) {
    struct Case {
        int finalScore;
        int beaten;
    };
    // In the run, 1000 was passed on the marker; at 1950 Next skipped 2000 and showed 3000.
    const Case cases[] = {
        {1500, 1000},   // nothing more beaten
        {2500, 2000},   // the entry Next passed within the least lead
        {3500, 3000},   // the current target
        {4500, 4000},   // on into the global list
        {99999, 5000},  // the walk stops at the end of the lists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finalScore);
        std::shared_ptr<TopRun> first = system->Init();
        system->lastBeatenTopRun = first;
        SetScore(1950);
        ASSERT_EQ(ScoreOf(system->Next()), 3000);
        system->End(c.finalScore);
        EXPECT_EQ(ScoreOf(system->lastBeatenTopRun), c.beaten);
    }
    // Without a beaten entry the end of a run changes nothing.
    system->Init();
    system->lastBeatenTopRun = nullptr;
    system->End(99999);
    EXPECT_EQ(system->lastBeatenTopRun, nullptr);
}

TEST_F(TopRunTargetsTest, TheBuiltInTargetsAreNamedFallStrictlyAndEachInstanceNamesItsOwnCopies) {
    Localization::Reset();
    const auto tpl = engine::Resources::LoadJson(HighestScoreSystem::kTemplate);
    ASSERT_TRUE(tpl && tpl->is_object());
    const auto& entries = (*tpl)["components"][0]["HighestScoreSystem"]["topRuns_AI"];
    ASSERT_TRUE(entries.is_array());
    ASSERT_FALSE(entries.empty());
    int previous = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string key = entries[i]["userId"];
        const int score = entries[i]["highestScore"];
        SCOPED_TRACE(key);
        EXPECT_TRUE(Localization::Exists(key));
        EXPECT_NE(Localization::Get(key), key);
        EXPECT_GT(score, 0);
        if (i > 0) {
            EXPECT_LT(score, previous);
        }
        previous = score;
    }
    // The game's instance comes from the template with its names in the player's language, and a
    // second instance (after a restart of the engine) names them again, not the names.
    for (int round = 0; round < 2; ++round) {
        engine::Engine::Reset();
        engine::Application::SetPersistentDataPath(data.path());
        HighestScoreSystem* made = HighestScoreSystem::Instance();
        ASSERT_EQ(made->topRuns_AI.size(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(made->topRuns_AI[i]->userId,
                      Localization::Get(entries[i]["userId"].get<std::string>()));
    }
}

}  // namespace
