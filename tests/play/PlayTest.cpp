#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "character/Character.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "play/PlayOptions.h"
#include "play/PlaySession.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "ui/framework/UIScreenController.h"

namespace {

// Each run starts a fresh engine on its own new data folder, as a fresh install would.
RunSummary PlayOnce(uint32_t seed, const std::string& trace = "") {
    testsupport::TempDir data;
    PlayOptions options;
    options.seed = seed;
    options.data = data.path();
    options.frames = 6000;
    options.trace = trace;
    PlaySession session(options, nullptr, nullptr);
    RunSummary summary = session.Play();
    EXPECT_EQ(session.error(), "");
    return summary;
}

struct PlayTest : ::testing::Test {
    void SetUp() override {
        engine::Debug::SetQuiet(true);
        engine::Debug::SetCapture(false);
    }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(PlayTest, TheSameSeedPlaysTheSameRunAndOtherSeedsDiffer) {
    const RunSummary first = PlayOnce(2);
    const RunSummary again = PlayOnce(2);
    EXPECT_TRUE(first.gameOver) << first.Text();
    EXPECT_FALSE(first.crashedInto.empty());
    EXPECT_GT(first.distance, 0);
    EXPECT_EQ(first.Text(), again.Text());

    const RunSummary other = PlayOnce(4);
    EXPECT_TRUE(other.gameOver) << other.Text();
    EXPECT_NE(first.Text(), other.Text());
}

TEST_F(PlayTest, TheTraceHasOneLinePerFrameWithStateLanePositionSpeedAndEvents) {
    testsupport::TempDir folder;
    const std::string path = folder.File("trace.txt");
    const RunSummary summary = PlayOnce(2, path);
    std::ifstream in(path);
    const std::regex line(
        R"(^(\d+) (loading|menu|idle|intro|running|flypack|springjump|dead) lane=-?\d+ )"
        R"(pos=-?\d+\.\d\d,-?\d+\.\d\d,-?\d+\.\d\d speed=\d+\.\d\d events=(-|[a-z:_A-Z0-9,-]+)$)");
    std::string text;
    int64_t expected = 1;
    std::string all;
    while (std::getline(in, text)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        EXPECT_EQ(std::stoll(m[1]), expected++);
        all += m[3].str() + ",";
    }
    EXPECT_EQ(expected - 1, summary.frames);
    // The start button's tap, the runner's own moves, the crash and the game-over screen are all there.
    for (const char* event : {"tap,", "jump", "crash:", "gameover,"})
        EXPECT_NE(all.find(event), std::string::npos) << event;
}

TEST(PlayOptionsTest, BadOptionsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x1"}, "--seed takes a whole number from 0 to 4294967295, not 'x1'"},
        {{"--seed", "-3"}, "--seed takes a whole number from 0 to 4294967295, not '-3'"},
        {{"--frames", "0"}, "--frames takes a positive whole number, not '0'"},
        {{"--frames", "12abc"}, "--frames takes a positive whole number, not '12abc'"},
        {{"--data", ""}, "--data needs a folder"},
        {{"--trace"}, "--trace needs a value"},
        {{"--fast"}, "unknown option: --fast"},
    };
    for (const Case& c : cases) {
        PlayOptions options;
        std::string error;
        EXPECT_FALSE(PlayOptions::Parse(c.args, options, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
    PlayOptions options;
    std::string error;
    ASSERT_TRUE(PlayOptions::Parse({"--seed", "7", "--frames", "90", "--data", "d", "--no-autopilot",
                                    "--revive", "--trace", "t", "--help"},
                                   options, error));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.frames, 90);
    EXPECT_EQ(options.data, "d");
    EXPECT_FALSE(options.autopilot);
    EXPECT_TRUE(options.revive);
    EXPECT_EQ(options.trace, "t");
    EXPECT_TRUE(options.help);
}

TEST_F(PlayTest, TypedMovesAreReadOnceTheRunIsOnAndUnknownOnesAreNamed) {
    testsupport::TempDir data;
    PlayOptions options;
    options.autopilot = false;
    options.data = data.path();
    options.frames = 400;
    std::istringstream moves("sideways\nleft\n");
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    PlaySession session(options, &moves, out);
    const RunSummary summary = session.Play();
    EXPECT_EQ(session.error(), "");
    EXPECT_EQ(summary.frames, 400);
    EXPECT_TRUE(moves.eof());
    std::rewind(out);
    std::string printed;
    char buf[256];
    while (std::fgets(buf, sizeof buf, out) != nullptr)
        printed += buf;
    std::fclose(out);
    EXPECT_NE(printed.find("loading 100%"), std::string::npos) << printed;
    EXPECT_NE(printed.find("run started at frame"), std::string::npos) << printed;
    EXPECT_NE(printed.find("unknown move 'sideways' (left, right, up, down)"), std::string::npos) << printed;
}

TEST_F(PlayTest, HomeOnThePauseScreenEndsTheRunForTheTopMenuAndTheNextRunStartsClean) {
    testsupport::TempDir data;
    PlayOptions options;
    options.seed = 3;
    options.data = data.path();
    PlaySession session(options, nullptr, nullptr);
    ASSERT_TRUE(session.RunToTopMenu()) << session.error();
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    // The autopilot taps the start button; a second of the run goes by.
    for (int i = 0; i < 600 && !(game->IsInGame.Value() && game->IsIntroEnd()); ++i)
        ASSERT_TRUE(session.Frame()) << session.error();
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(session.Frame()) << session.error();
    ASSERT_TRUE(game->IsInGame.Value());
    ASSERT_FALSE(game->IsDead());
    const float runZ = game->character->z;
    ASSERT_GT(runZ, 50.0f);

    UIScreenController* ui = UIScreenController::Instance();
    testsupport::UiProbe probe;
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/IngameUI/PauseButton"));
    ASSERT_EQ(ui->GetTopScreenName(), "PauseUI");
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Home"));
    probe.Frames(5);
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_EQ(game->characterState, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // No run goes on behind the menu.
    const float menuZ = game->character->z;
    probe.Frames(60);
    EXPECT_EQ(game->character->z, menuZ);
    EXPECT_FALSE(game->IsInGame.Value());

    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/Play"));
    for (int i = 0; i < 600 && !(game->IsInGame.Value() && game->IsIntroEnd()); ++i)
        probe.Frames(1);
    ASSERT_TRUE(game->IsInGame.Value());
    EXPECT_TRUE(game->IsInRunningMode());
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
    // The new run starts from the beginning of a new track.
    EXPECT_LT(game->character->z, 100.0f);
    EXPECT_LT(GameStats::Instance().coins(), 5);
    TrackController* track = TrackController::Instance();
    ASSERT_NE(track, nullptr);
    ASSERT_FALSE(track->ActiveTrackPieces().empty());
    EXPECT_FLOAT_EQ(track->ActiveTrackPieces().front()->transform()->position().z, 0.0f);
    const float startZ = game->character->z;
    probe.Frames(60);
    EXPECT_GT(game->character->z, startZ + 20.0f);
}

}  // namespace
