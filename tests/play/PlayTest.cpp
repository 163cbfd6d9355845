#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "play/PlayOptions.h"
#include "play/PlaySession.h"
#include "support/EngineTest.h"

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

}  // namespace

namespace {

struct TraceLine {
    std::string state;
    float z = 0.0f;
    std::string events;
};

std::vector<TraceLine> ReadTrace(const std::string& path) {
    std::vector<TraceLine> lines;
    std::ifstream in(path);
    const std::regex line(
        R"(^\d+ (\w+) lane=-?\d+ pos=-?[\d.]+,-?[\d.]+,(-?[\d.]+) speed=[\d.]+ events=(.*)$)");
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (std::regex_match(text, m, line)) lines.push_back({m[1].str(), std::stof(m[2].str()), m[3].str()});
    }
    return lines;
}

TEST_F(PlayTest, TheMenusAreTappedThroughAndTheRunnerWalksItsIntoTheRunOnFreshAndUsedData) {
    testsupport::TempDir data;
    for (const char* install : {"fresh", "used"}) {
        testsupport::TempDir folder;
        const std::string path = folder.File("trace.txt");
        PlayOptions options;
        options.seed = 2;
        options.data = data.path();
        options.frames = 6000;
        options.trace = path;
        PlaySession session(options, nullptr, nullptr);
        const RunSummary summary = session.Play();
        EXPECT_EQ(session.error(), "") << install;
        EXPECT_TRUE(summary.gameOver) << install << "\n" << summary.Text();
        const std::vector<TraceLine> lines = ReadTrace(path);
        int menuTaps = 0;
        float introStart = -1.0f;
        float introEnd = 0.0f;
        int introFrames = 0;
        float firstRunningZ = -1.0f;
        for (const TraceLine& l : lines) {
            if (l.state == "menu" && l.events.find("tap") != std::string::npos) ++menuTaps;
            if (l.state == "intro") {
                if (introStart < 0.0f) introStart = l.z;
                introEnd = l.z;
                ++introFrames;
            }
            if (l.state == "running" && firstRunningZ < 0.0f) firstRunningZ = l.z;
        }
        EXPECT_GE(menuTaps, 2) << install << ": the cover, then the start button";
        EXPECT_GT(introFrames, 5) << install;
        EXPECT_LT(introStart, 2.0f) << install << ": the runner sets off from the start line";
        EXPECT_GT(introEnd, introStart + 5.0f) << install << ": and walks its intro";
        EXPECT_GT(firstRunningZ, 10.0f) << install << ": the run takes over past the line";
    }
}

}  // namespace
