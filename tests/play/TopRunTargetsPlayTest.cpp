#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/NetworkConnect.h"
#include "online/ui/HighestScoreHelper.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "play/PlayOptions.h"
#include "play/PlaySession.h"
#include "support/EngineTest.h"
#include "support/GameServer.h"

namespace {

PlayOptions Options(uint32_t seed, const std::string& data, const std::string& server = "") {
    PlayOptions options;
    options.seed = seed;
    options.data = data;
    options.frames = 20000;
    options.server = server;
    return options;
}

// A returning player's folder (the first launch's run, through the tutorial), made once; each test
// plays on its own copy.
struct TopRunTargetsPlayTest : ::testing::Test {
    static void SetUpTestSuite() {
        engine::Debug::SetQuiet(true);
        profile = new testsupport::TempDir();
        PlaySession first(Options(1, profile->path()), nullptr, nullptr);
        first.Play();
        engine::Engine::Reset();
    }
    static void TearDownTestSuite() {
        delete profile;
        profile = nullptr;
    }
    void SetUp() override {
        engine::Debug::SetQuiet(true);
        engine::Debug::SetCapture(false);
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void CopyTo(const testsupport::TempDir& to) {
        std::filesystem::copy(
            profile->path(), to.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    static inline testsupport::TempDir* profile = nullptr;
};

TEST_F(TopRunTargetsPlayTest, ARunPassesTheBuiltInThenTheWeeksTargetsAndItsFinalScoreBeatsTheOneShownLast) {
    constexpr uint32_t kSeed = 11;
    // The run offline first: its score at the crash and the final score the game-over screen counts.
    RunSummary offline;
    {
        testsupport::TempDir data;
        CopyTo(data);
        PlaySession session(Options(kSeed, data.path()), nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        ASSERT_TRUE(session.RunToTopMenu()) << session.error();
        GameDataInfo::Instance().ResetHighestScoreTo(0);
        while (session.Frame()) {
        }
        offline = session.Summary();
        engine::Engine::Reset();
    }
    ASSERT_TRUE(offline.gameOver) << offline.Text();
    const int s = offline.score;
    const int f = offline.finalScore;
    ASSERT_GE(s, 1000) << offline.Text();
    ASSERT_GT(f, s + 2) << "the run needs coins for a final score past its score\n" << offline.Text();

    // The week's list: two targets the run passes, the one it shows at its end (beaten only by the
    // final score) and one above that.
    testsupport::GameServer server(Network::NetworkConnect::Setting("tokenSalt"));
    ASSERT_TRUE(server.ok());
    server.SetTime(1773230400);
    const std::string week = "202611";
    const struct {
        const char* id;
        const char* name;
        int score;
    } week_list[] = {{"90004", "Dee", f + 1000},
                     {"90003", "Cee", s + (f - s) / 2},
                     {"90002", "Bee", s * 4 / 5},
                     {"90001", "Ay", s * 3 / 5}};
    for (const auto& entry : week_list) {
        server.SetBest("1", "week", week, entry.id, entry.score);
        server.SetRecord(entry.id, "AURun",
                         {{"playerName", entry.name}, {"country", "FR"}, {"picturlurl", ""}});
    }

    testsupport::TempDir data;
    CopyTo(data);
    PlaySession session(Options(kSeed, data.path(), server.Url()), nullptr, nullptr);
    ASSERT_TRUE(session.Boot()) << session.error();
    ASSERT_TRUE(session.RunToTopMenu()) << session.error();
    // The run is a new best, so that the game-over screen moves the last beaten target on.
    GameDataInfo::Instance().ResetHighestScoreTo(0);
    // A player on the leaderboard: the login asked for the week's list, as it does here.
    GameDataInfo::Instance().SetTranscendByLeadborad(true);
    HighestScoreSystem* system = HighestScoreSystem::Instance();
    system->Request();
    // Built-in targets below the week's, so that the run passes both lists.
    system->topRuns_AI.clear();
    for (int score : {s * 2 / 5, s / 5}) {
        auto ai = std::make_shared<TopRun>("Runner " + std::to_string(score));
        ai->highestScore = score;
        system->topRuns_AI.push_back(ai);
    }
    std::vector<std::string> beaten;  // in the order the marker passed them
    HighestScoreHelper* marker = nullptr;
    while (session.Frame()) {
        if (marker == nullptr) marker = engine::Object::FindObjectOfType<HighestScoreHelper>(true);
        if (marker == nullptr || !session.Running()) continue;
        const std::shared_ptr<TopRun>& last = system->lastBeatenTopRun;
        if (last != nullptr && (beaten.empty() || beaten.back() != last->userId))
            beaten.push_back(last->userId);
    }
    const RunSummary online = session.Summary();
    ASSERT_TRUE(online.gameOver) << online.Text();
    ASSERT_EQ(online.score, s) << "the run online played as offline";
    ASSERT_EQ(online.finalScore, f);
    ASSERT_NE(marker, nullptr);

    const std::vector<std::string> passed = {"Runner " + std::to_string(s / 5),
                                             "Runner " + std::to_string(s * 2 / 5), "90001", "90002"};
    EXPECT_EQ(beaten, passed);
    ASSERT_NE(marker->_topRun, nullptr);
    EXPECT_EQ(marker->_topRun->userId, "90003");
    EXPECT_EQ(marker->_playerName, "Cee");
    // The game-over screen moved the last beaten target on to the one shown last.
    ASSERT_NE(system->lastBeatenTopRun, nullptr);
    EXPECT_EQ(system->lastBeatenTopRun->userId, "90003");
    EXPECT_EQ(GameDataInfo::Instance().highestScore(), f);
}

}  // namespace
