#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "character/Character.h"
#include "character/Elephant.h"
#include "character/Running.h"
#include "character/TraversingCity.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Text.h"
#include "online/NetworkConnect.h"
#include "platform/SimulatedDevice.h"
#include "play/MoveReader.h"
#include "play/PlayFixture.h"
#include "play/PlayLog.h"
#include "play/PlayOptions.h"
#include "play/PlaySession.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/RaceManager.h"
#include "run/RacePlayer.h"
#include "run/Record.h"
#include "run/SaveMeButton.h"
#include "run/SaveMePopup.h"
#include "support/EngineTest.h"
#include "support/GameServer.h"
#include "support/LargestAllocation.h"
#include "support/ResourceFolder.h"
#include "support/UiProbe.h"
#include "track/Bridge.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "track/Tunnel.h"
#include "track/objects/BoundJumpCoins.h"
#include "track/objects/Coin.h"
#include "track/objects/ObjectJumpCurve.h"
#include "track/objects/SpawnObject.h"
#include "ui/framework/UIScreenController.h"

namespace {

using playtest::Options;
using playtest::PlayTest;
using playtest::Read;
using playtest::ReturningTest;

// Each run starts a fresh engine on its own new data folder, as a fresh install would.
RunSummary PlayOnce(uint32_t seed, const std::string& trace = "") {
    testsupport::TempDir data;
    PlayOptions options = Options(seed, data.path());
    options.trace = trace;
    PlaySession session(options, nullptr, nullptr);
    RunSummary summary = session.Play();
    EXPECT_EQ(session.error(), "");
    return summary;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST_F(PlayTest, TheSameSeedPlaysTheSameRunAndOtherSeedsDiffer) {
    const RunSummary first = PlayOnce(2);
    const RunSummary again = PlayOnce(2);
    EXPECT_GT(first.distance, 0) << first.Text();
    EXPECT_EQ(first.Text(), again.Text());

    const RunSummary other = PlayOnce(4);
    EXPECT_GT(other.distance, 0) << other.Text();
    EXPECT_NE(first.Text(), other.Text());
}

TEST_F(PlayTest, AFreshRunEndsAtTheTopMenuPaidAndARestartReadsItBack) {
    testsupport::TempDir data;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    RunSummary first;
    {
        PlaySession session(Options(9, data.path(), 20000), nullptr, out);
        first = session.Play();
        EXPECT_EQ(session.error(), "");
    }
    // The game-over screen counted up, paid the run's coins, took the claim and went home.
    ASSERT_TRUE(first.gameOver) << first.Text();
    EXPECT_TRUE(first.backAtTopMenu) << first.Text();
    EXPECT_EQ(first.coinsGranted, first.coins);
    EXPECT_GE(first.finalScore, first.score);
    EXPECT_EQ(first.bestScore, first.finalScore);
    EXPECT_EQ(first.runs, 1);
    const std::string shown = Read(out);
    EXPECT_NE(shown.find("profile read: best score 0, runs 0,"), std::string::npos) << shown;
    EXPECT_NE(first.Text().find("coins granted: " + std::to_string(first.coins) + "\n"), std::string::npos);

    // A restart on that folder reads the best score, the runs and the balance back.
    std::FILE* again = std::tmpfile();
    ASSERT_NE(again, nullptr);
    {
        PlaySession session(Options(9, data.path(), 60), nullptr, again);
        session.Play();
    }
    const std::string read = Read(again);
    char expected[128];
    std::snprintf(expected, sizeof expected, "profile read: best score %d, runs %d, coins %d\n",
                  first.bestScore, first.runs, first.balance);
    EXPECT_NE(read.find(expected), std::string::npos) << read;
    std::fclose(out);
    std::fclose(again);
}

TEST_F(PlayTest, WithAGameServerTheGameLogsInAndPlaysTheSameRunAsOffline) {
    const RunSummary offline = PlayOnce(2);
    EXPECT_EQ(offline.Text().find("online"), std::string::npos);
    testsupport::GameServer server(Network::NetworkConnect::Setting("tokenSalt"));
    ASSERT_TRUE(server.ok());
    server.SetTime(1773230400);
    testsupport::TempDir data;
    PlayOptions options = Options(2, data.path());
    options.server = server.Url();
    PlaySession session(options, nullptr, nullptr);
    const RunSummary online = session.Play();
    EXPECT_EQ(session.error(), "");
    const auto logins = server.Calls("/User/myid");
    ASSERT_FALSE(logins.empty());
    ASSERT_TRUE(online.onlineUserId);
    EXPECT_EQ(*online.onlineUserId, server.GuestId(logins.front().Field("uuid")));
    EXPECT_NE(online.Text().find("online: logged in as " + *online.onlineUserId + "\n"), std::string::npos);
    EXPECT_EQ(online.score, offline.score);
    EXPECT_EQ(online.coins, offline.coins);
    EXPECT_EQ(online.distance, offline.distance);
    EXPECT_EQ(online.frames, offline.frames);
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
        {{"--server", "ftp://127.0.0.1"}, "--server takes an http or https address, not 'ftp://127.0.0.1'"},
        {{"--server", "https://"}, "--server takes an http or https address, not 'https://'"},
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
                                    "--revive", "--trace", "t", "--verbose", "--help"},
                                   options, error));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.frames, 90);
    EXPECT_EQ(options.data, "d");
    EXPECT_FALSE(options.autopilot);
    EXPECT_TRUE(options.revive);
    EXPECT_EQ(options.trace, "t");
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.server, "");
    ASSERT_TRUE(PlayOptions::Parse({"--server", "http://127.0.0.1:8080/"}, options, error));
    EXPECT_EQ(options.server, "http://127.0.0.1:8080");
    // The help says how moves are read and what is still taken for the player.
    const std::string usage = PlayOptions::Usage();
    for (const char* part : {"one per line", "never waits", "input ends", "the save-me answer", "tubrail.log",
                             "takes 12 frames", "as fast as it plays", "on a fresh profile"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

TEST(MoveReaderTest, ADescriptorIsReadWithoutWaitingAndItsEndEndsTheMoves) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    MoveReader reader(fds[0]);
    // A pipe brings its moves as they are typed; a regular file's are all there.
    EXPECT_TRUE(reader.paced());
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(MoveReader(::fileno(file)).paced());
    std::fclose(file);
    std::string line;
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Waiting);
    ASSERT_EQ(::write(fds[1], "up\nle", 5), 5);
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Line);
    EXPECT_EQ(line, "up");
    // Half a line is not a move yet.
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Waiting);
    ASSERT_EQ(::write(fds[1], "ft\n\nrig", 7), 7);
    ::close(fds[1]);
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Line);
    EXPECT_EQ(line, "left");
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Line);
    EXPECT_EQ(line, "");
    // The last line counts without its line end; then the input has ended, for good.
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Line);
    EXPECT_EQ(line, "rig");
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Ended);
    EXPECT_EQ(reader.Next(line), MoveReader::Status::Ended);
    EXPECT_TRUE(reader.ended());
    ::close(fds[0]);
}

TEST(MoveReaderTest, AnInputThatNeverEndsALineHoldsNoFrameAndNoMoreThanALine) {
    engine::Debug::SetCapture(true);
    engine::Debug::ClearCaptured();
    // A line too long to be a move is skipped, logged; the moves around it still come.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string typed = "left\n" + std::string(3000, 'x') + "\nright\n" + std::string(1100, 'y');
    ASSERT_EQ(::write(fds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    ::close(fds[1]);
    {
        MoveReader reader(fds[0]);
        std::vector<std::string> lines;
        std::string line;
        while (reader.Next(line) == MoveReader::Status::Line)
            lines.push_back(line);
        ASSERT_EQ(lines, (std::vector<std::string>{"left", "right"}));
    }
    ::close(fds[0]);
    EXPECT_TRUE(engine::Debug::CapturedContains("is no move; skipped", engine::LogType::Warning));

    // A device that never ends a line: each call reads a bounded piece, and keeps none of it.
    const int zero = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    {
        MoveReader reader(zero);
        testsupport::LargestAllocation largest;
        std::string line;
        for (int call = 0; call < 40; ++call)
            ASSERT_EQ(reader.Next(line), MoveReader::Status::Waiting) << call;
        if (testsupport::LargestAllocation::available()) {
            EXPECT_LE(largest.bytes(), 2 * MoveReader::kMaxLine);
        }
    }
    ::close(zero);
    engine::Debug::SetCapture(false);
}

TEST_F(PlayTest, MovesFromAnOpenPipeThatSendsNothingArePlayedInRealTimeAndAFilesAsFastAsItPlays) {
    for (bool pipe : {true, false}) {
        testsupport::TempDir data;
        // Past the title screen and the menu, with a second of the run left.
        PlayOptions options = Options(1, data.path(), 180);
        options.autopilot = false;
        int fds[2] = {-1, -1};
        std::FILE* file = nullptr;
        if (pipe) {
            ASSERT_EQ(::pipe(fds), 0);
        } else {
            file = std::tmpfile();
            ASSERT_NE(file, nullptr);
            std::fputs("up\n", file);
            std::fflush(file);
            std::rewind(file);
        }
        MoveReader moves(pipe ? fds[0] : ::fileno(file));
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        PlaySession session(options, &moves, out);
        const RunSummary summary = session.Play();
        EXPECT_EQ(session.error(), "");
        const std::string printed = Read(out);
        std::fclose(out);
        const size_t started = printed.find("run started at frame ");
        ASSERT_NE(started, std::string::npos) << printed;
        const int64_t startFrame = std::stoll(printed.substr(started + std::strlen("run started at frame ")));
        // Every frame of the run (from the start button's tap on) waits for its 1/60 s while the pipe
        // is open; a file's moves never make the game wait.
        if (pipe) {
            EXPECT_EQ(summary.frames, 180);
            EXPECT_EQ(session.pacedFrames(), summary.frames - startFrame) << summary.Text();
            EXPECT_GT(session.pacedFrames(), 60) << summary.Text();
        } else {
            EXPECT_EQ(session.pacedFrames(), 0) << summary.Text();
        }
        if (pipe) {
            ::close(fds[0]);
            ::close(fds[1]);
        } else {
            std::fclose(file);
        }
    }
}

TEST(PlayLogTest, TheFileGetsEverythingTheTerminalWarningsAndErrorsEachOnce) {
    testsupport::TempDir folder;
    for (bool verbose : {false, true}) {
        std::FILE* terminal = std::tmpfile();
        ASSERT_NE(terminal, nullptr);
        PlayLog log;
        ASSERT_TRUE(log.Open(folder.File("tubrail.log"), terminal, verbose));
        engine::Debug::Log("InitNew");
        for (int frame = 0; frame < 50; ++frame)
            engine::Debug::LogError("Cannot write /data/playerprefs.json.tmp");
        engine::Debug::LogWarning("could not write the race file /data/Races/time1_0062213");
        engine::Debug::LogWarning("could not write the race file /data/Races/time1_0065394");
        engine::Debug::LogWarning("seed races copied 0 of 10");
        // A quoted name is a thing of its own: two damaged files are two lines, the same one again none.
        for (const char* name : {"time1_0071350", "time1_0081517", "time1_0071350"})
            engine::Debug::LogWarning(std::string("race recording \"/data/Races/") + name + "\" is damaged");
        EXPECT_EQ(log.errors(), 50);
        log.Close();
        engine::Debug::LogError("after the close");
        const std::string shown = Read(terminal);
        std::fclose(terminal);
        EXPECT_EQ(Count(shown, "error: Cannot write /data/playerprefs.json.tmp\n"), 1) << shown;
        EXPECT_EQ(Count(shown, "warning: could not write the race file"), 1) << shown;
        EXPECT_EQ(Count(shown, "seed races copied 0 of 10"), 1) << shown;
        for (const char* name : {"time1_0071350", "time1_0081517"})
            EXPECT_EQ(
                Count(shown, std::string("warning: race recording \"/data/Races/") + name + "\" is damaged"),
                1)
                << shown;
        EXPECT_EQ(Count(shown, "InitNew"), verbose ? 1 : 0) << shown;
        EXPECT_EQ(shown.find("after the close"), std::string::npos);
        const std::string file = engine::FileSystem::ReadText(folder.File("tubrail.log")).value_or("");
        EXPECT_EQ(Count(file, "InitNew\n"), 1) << file;
        EXPECT_EQ(Count(file, "error: Cannot write /data/playerprefs.json.tmp\n"), 1) << file;
        EXPECT_EQ(Count(file, "error: 50 times in all: Cannot write /data/playerprefs.json.tmp\n"), 1)
            << file;
        EXPECT_EQ(Count(file, "warning: 2 times in all: could not write the race file"), 1) << file;
    }
}

TEST_F(PlayTest, AFreshInstallAsksForTheTutorialsSwipesAndStopsWhenTheMovesEndBeforeOne) {
    testsupport::TempDir data;
    PlayOptions options = Options(1, data.path(), 20000);
    options.autopilot = false;
    std::istringstream typed("sideways\n");
    MoveReader moves(typed);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    PlaySession session(options, &moves, out);
    const RunSummary summary = session.Play();
    const std::string printed = Read(out);
    std::fclose(out);
    EXPECT_EQ(session.error(), "");
    EXPECT_NE(printed.find("loading 100%"), std::string::npos) << printed;
    EXPECT_NE(printed.find("run started at frame"), std::string::npos) << printed;
    EXPECT_NE(printed.find("unknown move 'sideways' (left, right, up, down, sprint)"), std::string::npos)
        << printed;
    // The tutorial's first zone asks for a jump; with no moves left the run cannot go on.
    EXPECT_NE(printed.find("swipe up to jump"), std::string::npos) << printed;
    EXPECT_FALSE(summary.gameOver);
    EXPECT_EQ(summary.stopped, "the moves ended while the tutorial waits for a swipe up");
    EXPECT_LT(summary.frames, 2000);
    EXPECT_NE(summary.Text().find("the run was stopped before the game-over screen: the moves ended"),
              std::string::npos);
}

// What a race showed frame by frame: how low each ghost got before the finish, the race time at which
// each passed `finishZ`, and where the runner stood when it finished.
struct RaceWatch {
    float finishZ = 0.0f;
    float lowestGhost[2] = {1e9f, 1e9f};
    float ghostAtFinish[2] = {-1.0f, -1.0f};
    float playerFinishZ = -1.0f;
    std::set<std::string> tracks;
};

// A race played frame by frame as `Play` would, watched after each frame.
RunSummary Race(PlayOptions options, RaceWatch& watch, std::string& error) {
    options.race = true;
    PlaySession session(options, nullptr, nullptr);
    if (!session.Boot()) {
        error = session.error();
        return {};
    }
    while (session.Frame()) {
        const RaceManager* race = RaceManager::Instance();
        const Game* game = Game::Instance();
        const Record* record = Record::Instance();
        if (race == nullptr || game == nullptr || record == nullptr || !race->IsClockStarted() ||
            !game->IsInGame.Value())
            continue;
        watch.tracks.insert(record->rankTag);
        if (race->IsFinished() && watch.playerFinishZ < 0.0f) watch.playerFinishZ = game->character->z;
        const RacePlayer* ghosts[] = {race->Character1(), race->Character2()};
        for (int i = 0; i < 2; ++i) {
            if (ghosts[i] == nullptr) continue;
            // Past the finish the track ends; before it a ghost never drops below the track's surface.
            if (ghosts[i]->z < static_cast<float>(record->raceLength) - 100.0f)
                watch.lowestGhost[i] = std::min(watch.lowestGhost[i], ghosts[i]->transform()->position().y);
            if (watch.finishZ > 0.0f && watch.ghostAtFinish[i] < 0.0f && ghosts[i]->z >= watch.finishZ)
                watch.ghostAtFinish[i] = race->GetFixedDuration();
        }
    }
    RunSummary summary = session.Play();
    error = session.error();
    return summary;
}

TEST_F(PlayTest, ARaceFromAFreshFolderRacesTheSeedsOnTheTrackAndStoresItsRecording) {
    auto race = [](uint32_t seed, const std::string& folder) {
        RaceWatch watch;
        std::string error;
        const RunSummary summary = Race(Options(seed, folder, 12000), watch, error);
        EXPECT_EQ(error, "");
        for (float lowest : watch.lowestGhost)
            EXPECT_GT(lowest, -1.0f) << "a ghost fell off the track";
        return summary;
    };
    testsupport::TempDir data;
    const RunSummary summary = race(1, data.path());
    ASSERT_TRUE(summary.gameOver) << summary.Text();
    EXPECT_TRUE(summary.race);
    EXPECT_GE(summary.place, 1);
    EXPECT_LE(summary.place, 3);
    EXPECT_EQ(summary.prize, 700 - 200 * summary.place);
    EXPECT_EQ(summary.opponents.size(), 2u);
    // 70 to 80 s of racing at the race band, less with a sprint.
    EXPECT_GT(summary.raceTime, 55000);
    EXPECT_LT(summary.raceTime, 90000);
    const std::string text = summary.Text();
    for (const char* part : {"race place: ", "race time: ", "prize: ", "opponent: "})
        EXPECT_NE(text.find(part), std::string::npos) << text;
    // Its own recording is stored under its time (the autopilot's clean race may match a seed's time,
    // which it then replaces).
    int recordings = 0;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%07d", summary.raceTime);
    for (const auto& entry : std::filesystem::directory_iterator(data.path() + "/Races"))
        recordings += entry.path().filename().string().find(suffix) != std::string::npos;
    EXPECT_GE(recordings, 1);
    // The same seed races the same race.
    testsupport::TempDir again;
    EXPECT_EQ(race(1, again.path()).Text(), text);
}

TEST_F(PlayTest, ThePlayersRecordingRacedByBothGhostsFinishesWithinAQuarterSecondOfItsTime) {
    testsupport::TempDir first;
    RaceWatch own;
    std::string error;
    const RunSummary mine = Race(Options(1, first.path(), 12000), own, error);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(mine.gameOver) << mine.Text();
    ASSERT_EQ(own.tracks.size(), 1u);
    ASSERT_GT(own.playerFinishZ, 0.0f);
    const std::string tag = *own.tracks.begin();
    char name[32];
    std::snprintf(name, sizeof name, "%s_%07d", tag.c_str(), mine.raceTime);
    const std::filesystem::path recording = std::filesystem::path(first.path()) / "Races" / name;
    ASSERT_TRUE(std::filesystem::exists(recording)) << recording;

    // A folder whose only recordings of that track are this one, three times, named with times 400 ms
    // apart above the easy-opponent mark so that every rule of the choice picks two of them; the other
    // tracks' seeds and the copy marker as they were.
    testsupport::TempDir second;
    const std::filesystem::path races = std::filesystem::path(second.path()) / "Races";
    std::filesystem::create_directories(races);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(first.path()) / "Races"))
        if (entry.path().filename().string().rfind(tag + "_", 0) != 0)
            std::filesystem::copy(entry.path(), races / entry.path().filename());
    for (int later : {0, 400, 800}) {
        std::snprintf(name, sizeof name, "%s_%07d", tag.c_str(), 80000 + later);
        std::filesystem::copy(recording, races / name);
    }
    // The same seed races the same track; without the autopilot the runner keeps its lane and takes
    // every halo in it, so the ghosts finish first, hundreds of units ahead of it: the track must lie
    // ahead of them too.
    RaceWatch replay;
    replay.finishZ = own.playerFinishZ;
    PlayOptions options = Options(1, second.path(), 12000);
    options.autopilot = false;
    const RunSummary theirs = Race(options, replay, error);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(theirs.gameOver) << theirs.Text();
    ASSERT_EQ(replay.tracks, own.tracks);
    ASSERT_EQ(theirs.opponents.size(), 2u) << theirs.Text();
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(replay.lowestGhost[i], -1.0f) << "ghost " << i << " fell off the track";
        ASSERT_GT(replay.ghostAtFinish[i], 0.0f) << "ghost " << i << " did not finish before the runner";
        EXPECT_NEAR(replay.ghostAtFinish[i], static_cast<float>(mine.raceTime) / 1000.0f, 0.25f)
            << "ghost " << i;
    }
}

TEST_F(PlayTest, ARaceIsWatchedForStallsAndTracedAsRunningOnceItsClockRuns) {
    testsupport::TempDir data;
    PlayOptions options = Options(4, data.path(), 6000);
    options.race = true;
    PlaySession session(options, nullptr, nullptr);
    ASSERT_TRUE(session.Boot());
    const RaceManager* race = nullptr;
    // Two seconds into the race, a wall across the track that no runner gets past.
    while (session.Frame()) {
        race = RaceManager::Instance();
        if (race != nullptr && race->IsClockStarted() && race->GetFixedDuration() > 2.0f) break;
    }
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(race->IsClockStarted()) << session.error();
    EXPECT_NE(session.TraceLine().find(" running "), std::string::npos) << session.TraceLine();
    Character* runner = Game::Instance()->character;
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition(engine::Vector3(0.0f, 50.0f, runner->z + 30.0f));
    wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(200.0f, 100.0f, 10.0f));
    engine::Physics::SyncTransforms();
    const int64_t placed = session.frames();
    while (session.Frame() && session.frames() < placed + 900) {
    }
    EXPECT_NE(session.error().find("the run no longer moves"), std::string::npos) << session.error();
    EXPECT_LT(session.frames(), placed + 900);
}

TEST_F(PlayTest, ATypedSprintInARaceTapsTheSprintButtonOnceTheEnergyBarIsFull) {
    testsupport::TempDir data;
    PlayOptions options = Options(3, data.path(), 6000);
    options.race = true;
    options.autopilot = false;
    std::string typed;
    for (int i = 0; i < 80; ++i)
        typed += "sprint\n";
    std::istringstream lines(typed);
    MoveReader moves(lines);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    PlaySession session(options, &moves, out);
    ASSERT_TRUE(session.Boot()) << session.error();
    const RaceManager* race = nullptr;
    auto sprinted = [] {
        const Record* record = Record::Instance();
        if (record == nullptr) return false;
        for (const SingleRaceHandleData::Node& node : record->Mine().nodes)
            if (node.type == SingleRaceHandleData::Type::StartSprint) return true;
        return false;
    };
    // Three seconds into the race the bar is full, as if the runner had picked up its energy.
    bool filled = false;
    while (session.Frame() && !sprinted()) {
        race = RaceManager::Instance();
        if (race == nullptr || !race->IsClockStarted()) continue;
        if (!filled && race->GetFixedDuration() > 3.0f) {
            filled = true;
            GameStats::Instance().SetEnergy(Record::Instance()->energyMax);
        }
        if (race->GetFixedDuration() > 10.0f) break;
    }
    EXPECT_TRUE(sprinted()) << session.error();
    // The taps before found no button to tap; the first after it took the sprint.
    ASSERT_NE(race, nullptr);
    EXPECT_GT(race->GetFixedDuration(), 3.0f);
    EXPECT_LT(race->GetFixedDuration(), 3.5f);
    std::fflush(out);
    EXPECT_NE(Read(out).find("no sprint to take: the energy bar is not full"), std::string::npos);
    std::fclose(out);
}

TEST_F(PlayTest, EachDamagedRaceRecordingHasItsOwnLineOnTheTerminal) {
    // Two recordings on every track damaged alike, named alike but for their digits.
    testsupport::TempDir data;
    const std::filesystem::path races = std::filesystem::path(data.path()) / "Races";
    std::filesystem::create_directories(races);
    const char* damaged[] = {"0070001", "0070002"};
    for (int track = 1; track <= 3; ++track)
        for (const char* time : damaged)
            std::ofstream(races / ("time" + std::to_string(track) + "_" + time)) << "[1, 2, 3]";
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    PlayOptions options = Options(2, data.path(), 6000);
    options.race = true;
    {
        PlaySession session(options, nullptr, nullptr, terminal);
        ASSERT_TRUE(session.Boot()) << session.error();
        const RaceManager* race = nullptr;
        while (session.Frame()) {
            race = RaceManager::Instance();
            if (race != nullptr && race->IsClockStarted()) break;
        }
        ASSERT_NE(race, nullptr);
        ASSERT_TRUE(race->IsClockStarted()) << session.error();
        const std::string tag = Record::Instance()->rankTag;
        std::fflush(terminal);
        const std::string shown = Read(terminal);
        for (const char* time : damaged) {
            const std::string name = tag + "_" + time;
            EXPECT_EQ(Count(shown, "warning: race recording \"" + (races / name).string() +
                                       "\" is not a JSON object"),
                      1)
                << name << "\n"
                << shown;
        }
        // The seeds of the track are still there to race.
        EXPECT_EQ(shown.find("error: "), std::string::npos) << shown;
    }
    std::fclose(terminal);
}

TEST_F(PlayTest, TheTutorialAsksForEachSwipeInTurnOnTheTerminal) {
    struct Prompt {
        const char* asked;
        const char* typed;
    };
    const Prompt prompts[] = {{"swipe up to jump (type: up)\n", "up\n"},
                              {"swipe down to roll (type: down)\n", "down\n"},
                              {"swipe left to change lane (type: left)\n", "left\n"},
                              {"swipe right to change lane (type: right)\n", "right\n"}};
    testsupport::TempDir data;
    PlayOptions options = Options(1, data.path(), 6000);
    options.autopilot = false;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    MoveReader moves(fds[0]);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    PlaySession session(options, &moves, out);
    ASSERT_TRUE(session.Boot()) << session.error();
    // A player who types the swipe asked each time a prompt shows.
    size_t next = 0;
    while (next < std::size(prompts) && session.Frame()) {
        std::fflush(out);
        const std::string printed = Read(out);
        std::fseek(out, 0, SEEK_END);
        if (printed.find(prompts[next].asked) == std::string::npos) continue;
        const std::string right = prompts[next].typed;
        ASSERT_EQ(::write(fds[1], right.data(), right.size()), static_cast<ssize_t>(right.size()));
        ++next;
    }
    EXPECT_EQ(session.error(), "");
    EXPECT_EQ(next, std::size(prompts)) << Read(out);
    ::close(fds[1]);
    while (session.Frame()) {
    }
    std::fclose(out);
    ::close(fds[0]);
    EXPECT_TRUE(GameDataInfo::Instance().tutorialCompleted());
}

TEST_F(ReturningTest, NoRunOfTheFirstFiftySeedsCrashesInItsFirstFiftyMeters) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        testsupport::TempDir data;
        CopyTo(data);
        PlaySession session(Options(seed, data.path(), 20000), nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        bool started = false;
        while (session.Frame()) {
            started = started || session.Running();
            if (started && GameStats::Instance().meters >= 50.0f) break;
        }
        EXPECT_TRUE(started) << "seed " << seed;
        EXPECT_TRUE(session.Running())
            << "seed " << seed << " crashed at " << GameStats::Instance().meters << " m:\n"
            << session.Summary().Text();
        engine::Engine::Reset();
    }
}

TEST_F(ReturningTest, ARunnerComesOutOfACityChangeOnTheStreetInEveryLane) {
    // Seeds whose runner takes the first portal; the first ones that cover the three lanes are enough.
    std::set<int> lanes;
    std::string taken;
    for (uint32_t seed : {49u, 7u, 11u, 6u, 9u}) {
        if (lanes.size() == 3) break;
        testsupport::TempDir data;
        CopyTo(data);
        PlaySession session(Options(seed, data.path(), 9000), nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        int64_t changedAt = -1;
        int lane = -1;
        float arrivedZ = -1.0f;
        float lowest = 1e9f;
        while (session.Frame()) {
            Game* game = Game::Instance();
            if (game == nullptr || game->character == nullptr) continue;
            const bool traversing =
                game->GetCharacterState() == static_cast<CharacterState*>(game->traversingCity);
            const engine::Vector3 p = game->character->transform()->position();
            if (traversing) {
                changedAt = session.frames();
                lane = game->character->trackIndex;
            } else if (changedAt >= 0 && session.Running()) {
                // Over the rest of the arrival piece, which is street in every lane (what comes after
                // it may lead down a stair).
                if (arrivedZ < 0.0f) arrivedZ = p.z;
                if (p.z > arrivedZ + 140.0f) break;
                lowest = std::min(lowest, p.y);
            }
        }
        if (changedAt < 0) {
            taken += " seed " + std::to_string(seed) + " no portal";
            engine::Engine::Reset();
            continue;
        }
        lanes.insert(lane);
        taken += " seed " + std::to_string(seed) + " lane " + std::to_string(lane);
        EXPECT_EQ(session.error(), "") << "seed " << seed;
        EXPECT_GT(lowest, -1.0f) << "seed " << seed
                                 << " fell through the street after the city change in lane " << lane;
        engine::Engine::Reset();
    }
    EXPECT_EQ(lanes.size(), 3u) << taken;
}

TEST_F(ReturningTest, ARunnerFallenOutOfTheWorldStopsTheSessionWithAnError) {
    testsupport::TempDir data;
    CopyTo(data);
    PlaySession session(Options(3, data.path(), 20000), nullptr, nullptr);
    ASSERT_TRUE(session.Boot()) << session.error();
    while (session.Frame() && !(session.Running() && GameStats::Instance().meters > 20.0f)) {
    }
    ASSERT_TRUE(session.Running()) << session.Summary().Text();
    // Far under the street, where nothing can catch the runner and its z still grows.
    engine::Transform* runner = Game::Instance()->character->transform();
    const engine::Vector3 p = runner->position();
    runner->SetPosition(engine::Vector3(p.x, -150.0f, p.z));
    int64_t more = 0;
    while (session.Frame() && ++more < 600) {
    }
    EXPECT_LT(more, 10);
    EXPECT_NE(session.error().find("the runner fell out of the world at "), std::string::npos)
        << session.error();
    EXPECT_NE(
        session.Summary().Text().find("the run was stopped before the game-over screen: the runner fell"),
        std::string::npos);
}

TEST_F(ReturningTest, AnOrdinaryRunOnAFolderNamedRelativelyShowsNoWarning) {
    testsupport::TempDir data;
    CopyTo(data);
    const std::string relative =
        std::filesystem::relative(data.path(), std::filesystem::current_path()).string() + "/";
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    PlaySession session(Options(2, relative, 600), nullptr, nullptr, err);
    session.Play();
    const std::string shown = Read(err);
    std::fclose(err);
    EXPECT_EQ(session.error(), "");
    EXPECT_EQ(session.saveError(), "");
    // The banner the phone shows and the file cache's index read from the folder are no warnings.
    EXPECT_EQ(shown, "");
}

TEST_F(ReturningTest, TheAutopilotPaysTheKeyPriceTheSaveMeOfferShows) {
    // The same crash, with the price the keys button shows left alone and then shown beyond the keys.
    for (const char* shownPrice : {"", "99"}) {
        testsupport::TempDir data;
        CopyTo(data);
        PlayOptions options = Options(8, data.path(), 20000);
        options.revive = true;
        PlaySession session(options, nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        // The phone has no reward video to hand.
        platform::SimulatedDevice::Instance().config().rewardAd.available = false;
        bool offered = false;
        bool rich = false;
        int64_t after = 0;
        while (session.Frame() && after < 120) {
            if (!rich && session.Running()) {
                rich = true;
                GameDataInfo::Instance().SetAmountOfKeys(10);
            }
            UIScreenController* ui = UIScreenController::Instance();
            if (!offered && ui != nullptr && ui->GetCurrentPopupName() == "SaveMePopup") {
                offered = true;
                // Without a video the offer is the keys alone: no video button, no trial face.
                SaveMePopup* popup = engine::Object::FindObjectOfType<SaveMePopup>();
                ASSERT_NE(popup, nullptr);
                EXPECT_FALSE(popup->TryRolePop->activeInHierarchy());
                EXPECT_FALSE(popup->WatchVideoBtn->activeInHierarchy());
                EXPECT_FALSE(popup->freeBtn->activeInHierarchy());
                ASSERT_TRUE(popup->UseKeysBtn->activeInHierarchy());
                for (SaveMeButton* button : engine::Object::FindObjectsOfType<SaveMeButton>())
                    if (button->onClick == SaveMeButton::Action::Keys && *shownPrice != '\0')
                        button->saveMePrice->SetText(shownPrice);
            }
            if (offered) ++after;
        }
        ASSERT_TRUE(offered) << session.Summary().Text();
        EXPECT_EQ(session.Summary().revives, *shownPrice == '\0' ? 1 : 0)
            << "shown price '" << shownPrice << "'";
        engine::Engine::Reset();
    }
}

TEST_F(ReturningTest, AutopilotRunsMeetEveryMovementPowerUpAndPlayOnToGameOver) {
    // Each power-up the pieces carry, by the state (or, for the elephant, the ride) it carries the
    // runner in. (The jetpack is one of the random power-ups; its content run is a track test.)
    const std::set<std::string> kinds = {"springjump", "boundjump", "swing", "speedup", "elephant"};
    std::set<std::string> met;
    std::string seen;
    // Seeds whose runs meet them all; the first that does is enough.
    for (uint32_t seed : {15u, 22u, 33u}) {
        if (met.size() == kinds.size()) break;
        testsupport::TempDir data;
        CopyTo(data);
        PlaySession session(Options(seed, data.path(), 40000), nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        std::set<std::string> pending;  // met, and not yet handed back to running
        std::set<std::string> ran;
        while (session.Frame()) {
            const std::string line = session.TraceLine();
            const size_t from = line.find(' ') + 1;
            const std::string state = line.substr(from, line.find(' ', from) - from);
            if (kinds.count(state) != 0) pending.insert(state);
            if (Elephant::IsActive()) pending.insert("elephant");
            if (state == "running" && !Elephant::IsActive()) {
                ran.insert(pending.begin(), pending.end());
                pending.clear();
            }
        }
        const RunSummary summary = session.Summary();
        EXPECT_EQ(session.error(), "") << "seed " << seed;
        EXPECT_TRUE(summary.gameOver) << "seed " << seed << "\n" << summary.Text();
        seen += "seed " + std::to_string(seed) + ":";
        for (const std::string& kind : ran)
            seen += " " + kind;
        seen += "\n";
        met.insert(ran.begin(), ran.end());
        engine::Engine::Reset();
    }
    for (const std::string& kind : kinds)
        EXPECT_EQ(met.count(kind), 1u) << kind << " was never met and left for running again:\n" << seen;
}

// What an autopilot run did on the stair and roof pieces it met.
struct SceneryWatch {
    int stairPieces = 0;
    float worstOnStairs = 0.0f;  // the runner's height off the stairs' own
    int roofPieces = 0;
    std::set<int> roofHeights;  // heights the runner ran along on a roof piece, rounded
    bool cameDown = false;      // back on the street on a roof piece after running on a roof
    int arcCoinsTaken = 0;      // coins of a bound jump's arc taken on the way up to a roof
    int jumpArcs = 0;           // coin arcs over jumped obstacles, laid on the pieces met
    int bridges = 0;            // bridge pieces met whose checkpoint lies in the lane of the bridge laid
    int wrongBridges = 0;
    std::string trouble;  // stumbles and crashes met on either

    void Frame(Game& game, int64_t frame) {
        Character* runner = game.character;
        TrackPieceEditor* piece = runner != nullptr ? runner->GetOnTrackPiece() : nullptr;
        if (piece == nullptr) return;
        const std::string& name = piece->name();
        const bool stairs = name.find("_Stairs") != std::string::npos;
        const bool roofs = name.find("_Roofs") != std::string::npos;
        if (piece != last) {
            Left();
            last = piece;
            roofRun = false;
            stairPieces += stairs ? 1 : 0;
            roofPieces += roofs ? 1 : 0;
            Entered(*piece, name);
        }
        if (runner != heard) {
            heard = runner;
            runner->OnStumble.Add(this, &SceneryWatch::Stumbled);
        }
        const bool stumbling = runner->IsStumbling();
        if ((stairs || roofs) && stumbling && !wasStumbling)
            trouble += "stumble on " + name + " at frame " + std::to_string(frame) + " z " +
                       std::to_string(runner->z) + " y " + std::to_string(runner->transform()->position().y) +
                       " into " + lastStumble + "\n";
        wasStumbling = stumbling;
        if ((stairs || roofs) && game.IsDead() && !dead)
            trouble += "crash on " + name + " at frame " + std::to_string(frame) + "\n";
        dead = game.IsDead();
        const bool running = game.GetCharacterState() == static_cast<CharacterState*>(game.running);
        const float y = runner->transform()->position().y;
        const bool grounded =
            runner->characterController != nullptr && runner->characterController->isGrounded();
        if (stairs && running && grounded && game.running->inStair && game.running->tunnel != nullptr &&
            OnStairs(*runner)) {
            const Tunnel* t = game.running->tunnel;
            const float from = t->StartMarkerZ();
            // The top and bottom few units, where a stair meets the flat, are left out.
            const float off = std::fabs(y - game.running->GetStairYAtZ());
            if (runner->z > from + 5.0f && runner->z < from + t->tunnelLength - 5.0f && off > worstOnStairs) {
                worstOnStairs = off;
                worstAt = name + " at frame " + std::to_string(frame) + ", z " + std::to_string(runner->z) +
                          ", y " + std::to_string(y);
            }
        }
        if (roofs && running && grounded) {
            if (y > 50.0f) {
                roofRun = true;
                roofHeights.insert(static_cast<int>(std::lround(y)));
            } else if (roofRun && y < 1.0f) {
                cameDown = true;
            }
        }
    }

    std::string worstAt;

private:
    void Entered(TrackPieceEditor& piece, const std::string& name) {
        for (const ObjectJumpCurve* arc : piece.gameObject()->GetComponentsInChildren<ObjectJumpCurve>(false))
            jumpArcs += arc->objs.empty() ? 0 : 1;
        const std::vector<BoundJumpCoins*> arcs =
            piece.gameObject()->GetComponentsInChildren<BoundJumpCoins>(false);
        arcCoins = arcs.empty() ? nullptr : arcs.front();
        if (name.find("_Bridge") == std::string::npos) return;
        const Bridge* bridge = piece.GetComponent<Bridge>();
        if (bridge == nullptr || piece.CheckPoints.empty()) return;
        for (engine::Transform* b : bridge->bridges) {
            if (b == nullptr || !b->gameObject()->activeInHierarchy()) continue;
            // The deck is the bridge's first child; its lane is the checkpoint's.
            const bool same =
                Bridge::LaneOf(b->GetChild(0)->position().x) == piece.CheckPoints.front().TrackNumber;
            bridges += same ? 1 : 0;
            wrongBridges += same ? 0 : 1;
        }
    }
    void Left() {
        if (arcCoins == nullptr) return;
        for (SpawnObject* coin : arcCoins->activeobjs)
            if (const Coin* c = coin->GetComponent<Coin>(); c != nullptr && !c->canPickup) ++arcCoinsTaken;
        arcCoins = nullptr;
    }

    // Whether the street under the whole of the runner's feet is a stair (not, say, the end of a
    // train's roof over it).
    static bool OnStairs(const Character& runner) {
        const engine::Vector3 p = runner.transform()->position();
        for (const engine::Vector3 d :
             {engine::Vector3(-2.0f, 1.0f, -2.0f), engine::Vector3(2.0f, 1.0f, -2.0f),
              engine::Vector3(-2.0f, 1.0f, 2.0f), engine::Vector3(2.0f, 1.0f, 2.0f)}) {
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(p + d, engine::Vector3(0.0f, -1.0f, 0.0f), hit, 200.0f,
                                          engine::Physics::DefaultRaycastLayers,
                                          engine::QueryTriggerInteraction::Ignore) ||
                hit.collider == nullptr || hit.collider->gameObject()->name().rfind("Stair", 0) != 0)
                return false;
        }
        return true;
    }
    void Stumbled(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit h,
                  BasePlayer::StumbleVerticalHit v, const std::string& what) {
        lastStumble = what + " (" + std::to_string(static_cast<int>(h)) + "," +
                      std::to_string(static_cast<int>(v)) + ")";
    }
    Character* heard = nullptr;
    BoundJumpCoins* arcCoins = nullptr;
    std::string lastStumble;
    TrackPieceEditor* last = nullptr;
    bool roofRun = false;
    bool wasStumbling = false;
    bool dead = false;
};

TEST_F(ReturningTest, AutopilotRunsTakeTheStairsAndRunAlongTheRoofsAndComeDown) {
    SceneryWatch watch;
    std::string seen;
    // Seeds whose runs meet both a stair tunnel and a roof piece; the first that does is enough.
    for (uint32_t seed : {1u, 2u, 4u, 5u, 6u}) {
        if (watch.stairPieces > 0 && watch.cameDown && watch.bridges > 0 && watch.arcCoinsTaken > 0 &&
            watch.jumpArcs > 0)
            break;
        testsupport::TempDir data;
        CopyTo(data);
        PlaySession session(Options(seed, data.path(), 30000), nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        while (session.Frame()) {
            if (Game* game = Game::Instance(); game != nullptr && session.Running())
                watch.Frame(*game, session.frames());
        }
        EXPECT_EQ(session.error(), "") << "seed " << seed;
        seen += "seed " + std::to_string(seed) + ": stairs " + std::to_string(watch.stairPieces) +
                ", roofs " + std::to_string(watch.roofPieces) + (watch.cameDown ? ", came down" : "") + "\n";
        engine::Engine::Reset();
    }
    EXPECT_GT(watch.stairPieces, 0) << seen;
    EXPECT_LT(watch.worstOnStairs, 1.0f) << "the runner left the stairs on " << watch.worstAt;
    // Both roofs of a piece, the first 8 above the second, and then the street again.
    bool pair = false;
    for (int h : watch.roofHeights)
        pair = pair || (h > 100 && watch.roofHeights.count(h - 8) != 0);
    std::string heights;
    for (int h : watch.roofHeights)
        heights += std::to_string(h) + " ";
    EXPECT_TRUE(pair) << "heights run along: " << heights << "\n" << seen;
    EXPECT_TRUE(watch.cameDown) << seen;
    EXPECT_EQ(watch.trouble, "");
    // On the way: the coins of a bound jump's arc, coin arcs over jumps, a bridge.
    EXPECT_GT(watch.arcCoinsTaken, 0) << seen;
    EXPECT_GT(watch.jumpArcs, 0) << seen;
    EXPECT_GT(watch.bridges, 0) << seen;
    EXPECT_EQ(watch.wrongBridges, 0);
}

TEST_F(ReturningTest, TypedMovesThatEndEarlyEndInTheGameOverSummary) {
    testsupport::TempDir data;
    CopyTo(data);
    PlayOptions options = Options(3, data.path(), 20000);
    options.autopilot = false;
    // Jumps in the start piece's clear middle lane, so the moves run out before the run ends.
    std::istringstream typed("up\n\nup\n");
    MoveReader moves(typed);
    PlaySession session(options, &moves, nullptr);
    const RunSummary summary = session.Play();
    EXPECT_EQ(session.error(), "");
    EXPECT_TRUE(moves.ended());
    // Without moves the runner goes on until it crashes; the game-over screen ends the run, and the
    // second run's rating offer on it is closed on the way home.
    EXPECT_TRUE(summary.gameOver) << summary.Text();
    EXPECT_TRUE(summary.backAtTopMenu) << summary.Text();
    EXPECT_EQ(summary.runs, 2);
    EXPECT_FALSE(summary.crashedInto.empty());
    EXPECT_NE(summary.Text().find("crash kind: "), std::string::npos);
    EXPECT_LT(summary.frames, 20000);
}

TEST_F(ReturningTest, TheTraceHasOneLinePerFrameWithStateLanePositionSpeedAndEvents) {
    testsupport::TempDir folder;
    const std::string path = folder.File("trace.txt");
    // A returning player's run with one typed jump, once the camera's pan (which takes no swipe) is
    // over: without more moves it ends in a crash.
    testsupport::TempDir data;
    CopyTo(data);
    PlayOptions options = Options(3, data.path(), 20000);
    options.autopilot = false;
    options.trace = path;
    std::istringstream typed("\n\n\n\n\n\nup\n");
    MoveReader moves(typed);
    RunSummary summary;
    {
        PlaySession session(options, &moves, nullptr);  // closes the trace when it goes
        summary = session.Play();
    }
    EXPECT_TRUE(summary.gameOver) << summary.Text();
    std::ifstream in(path);
    const std::regex line(
        R"(^(\d+) (loading|menu|idle|intro|running|flypack|springjump|boundjump|swing|speedup|traversing|outcontrol|dead) lane=-?\d+ )"
        R"(pos=-?\d+\.\d\d,-?\d+\.\d\d,-?\d+\.\d\d speed=\d+\.\d\d clip=[A-Za-z0-9_-]+ )"
        R"(thief=(none|ahead|slowed|window|attacked|escaped|parked):\d+ events=(-|[a-z:_A-Z0-9,-]+)$)");
    std::string text;
    int64_t expected = 1;
    std::string all;
    while (std::getline(in, text)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        EXPECT_EQ(std::stoll(m[1]), expected++);
        all += m[4].str() + ",";
    }
    EXPECT_EQ(expected - 1, summary.frames);
    // The start button's tap, the runner's own moves, the crash and the game-over screen are all there.
    for (const char* event : {"tap,", "jump", "crash:", "gameover,"})
        EXPECT_NE(all.find(event), std::string::npos) << event;
}

TEST_F(ReturningTest, ACrashNamesWhatWasHitNotOnlyItsTag) {
    const std::set<std::string> named = {
        "train",   "movingTrain", "blocker_jump", "blocker_roll", "blocker_standard",
        "station", "swinger",     "roof",         "wallLeft",     "wallRight"};
    int ended = 0;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        testsupport::TempDir data;
        CopyTo(data);
        PlaySession session(Options(seed, data.path(), 20000), nullptr, nullptr);
        const RunSummary summary = session.Play();
        if (!summary.gameOver) continue;
        ++ended;
        EXPECT_EQ(named.count(summary.crashedInto), 1u) << summary.Text();
        EXPECT_NE(
            summary.Text().find("crashed into: " + summary.crashedInto + " (" + summary.crashTag + ")\n"),
            std::string::npos)
            << summary.Text();
    }
    // Without a crash there is nothing to name: the check above must have met one.
    EXPECT_GE(ended, 1);
}

TEST_F(PlayTest, AFolderWhereTheProfileCannotBeWrittenSaysSoOnceAtTheEnd) {
    testsupport::TempDir locked;
    std::filesystem::permissions(locked.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A folder of the kernel's takes no file, whoever runs the test; a folder without write
    // permission takes none unless root runs it.
    for (const std::string& folder : {std::string("/proc/self/fdinfo"), locked.path()}) {
        if (folder == locked.path() && ::geteuid() == 0) continue;
        std::FILE* err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        PlaySession session(Options(1, folder, 300), nullptr, nullptr, err);
        const RunSummary summary = session.Play();
        const std::string shown = Read(err);
        std::fclose(err);
        EXPECT_EQ(session.error(), "") << folder;
        EXPECT_EQ(summary.frames, 300) << folder;
        // Each failed save is no line of its own: the end of the run says it, once.
        EXPECT_EQ(shown, "") << folder;
        EXPECT_EQ(session.saveError().rfind(
                      "the profile could not be saved in " + folder + ": nothing can be written there (", 0),
                  0u)
            << session.saveError();
        EXPECT_EQ(session.saveError().find('\n'), std::string::npos);
    }
    std::filesystem::permissions(locked.path(), std::filesystem::perms::owner_all);
}

TEST_F(PlayTest, AMenuSceneFileThatDoesNotReadEndsTheGameNamingTheScene) {
    const std::string gameResources = engine::Resources::Root();
    testsupport::ResourceFolder resources;
    std::filesystem::copy(gameResources, resources.path(), std::filesystem::copy_options::recursive);
    resources.Write("Scenes/UI.json", "this is no scene {");
    testsupport::TempDir data;
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    PlaySession session(Options(1, data.path(), 3000), nullptr, nullptr, err);
    const RunSummary summary = session.Play();
    const std::string shown = Read(err);
    std::fclose(err);
    EXPECT_EQ(session.error(), "the menus' scene 'Merge_UGUI' did not load") << summary.Text();
    EXPECT_NE(shown.find("Scenes/UI"), std::string::npos) << shown;
    EXPECT_FALSE(summary.gameOver);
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
    // An endless run asks first, then ends on its game-over screen, whose Home leads to the menu.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Home"));
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/PauseUI/Leaving/OK"));
    probe.Frames(5);
    ASSERT_EQ(ui->GetTopScreenName(), "EndlessGameoverUI");
    // As a player takes the screen: the new best's popup closed, the coins claimed, then its close.
    const std::string over = "UIRoot/ScreenCanvas/EndlessGameoverUI/Offers/";
    bool closed = false;
    for (int i = 0; i < 1200 && !closed; ++i) {
        if (ui->GetCurrentPopupName() == "HighScorePopup")
            probe.Click("UIRoot/PopupCanvas/HighScorePopup/Panel/Close");
        else if (ui->GetCurrentPopupName().empty() && probe.IsInteractable(over + "Down/Claim"))
            probe.Click(over + "Down/Claim");
        else if (ui->GetCurrentPopupName().empty() && probe.IsVisible(over + "Close"))
            closed = probe.Click(over + "Close");
        probe.Frames(1);
    }
    ASSERT_TRUE(closed) << "the game-over screen never offered its close";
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
    for (int i = 0; i < 600 && !(game->IsInGame.Value() && game->IsIntroEnd() && game->IsInRunningMode());
         ++i)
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

namespace {

struct TraceLine {
    std::string state;
    float z = 0.0f;
    std::string events;
    std::string thief;
    int stolen = 0;
};

std::vector<TraceLine> ReadTrace(const std::string& path) {
    std::vector<TraceLine> lines;
    std::ifstream in(path);
    const std::regex line(
        R"(^\d+ (\w+) lane=-?\d+ pos=-?[\d.]+,-?[\d.]+,(-?[\d.]+) speed=[\d.]+ clip=\S+ thief=(\w+):(\d+) )"
        R"(events=(.*)$)");
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (std::regex_match(text, m, line))
            lines.push_back(
                {m[1].str(), std::stof(m[2].str()), m[5].str(), m[3].str(), std::stoi(m[4].str())});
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
        // The autopilot may run to the frame cap: the menus and the intro are what is looked at here.
        EXPECT_GT(summary.distance, 0) << install << "\n" << summary.Text();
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

namespace {

TEST_F(PlayTest, ASeededRunMeetsTheThiefWinsItsCoinsBackAndPlaysTheSameTwice) {
    std::vector<std::vector<TraceLine>> runs;
    for (int i = 0; i < 2; ++i) {
        testsupport::TempDir data;
        testsupport::TempDir folder;
        const std::string path = folder.File("trace.txt");
        // The thief piece comes up within the run's first 4000 frames.
        PlayOptions options = Options(1, data.path(), 4000);
        options.trace = path;
        {
            PlaySession session(options, nullptr, nullptr);
            session.Play();
            EXPECT_EQ(session.error(), "");
        }
        runs.push_back(ReadTrace(path));
        engine::Engine::Reset();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].thief, runs[1][i].thief) << "frame " << i;
        EXPECT_EQ(runs[0][i].stolen, runs[1][i].stolen) << "frame " << i;
        EXPECT_EQ(runs[0][i].z, runs[1][i].z) << "frame " << i;
    }
    // The chase starts ahead of the runner, the thief steals along its path, and the chase ends.
    const std::vector<TraceLine>& run = runs[0];
    size_t start = 0;
    while (start < run.size() && run[start].thief != "ahead")
        ++start;
    ASSERT_LT(start, run.size()) << "the run never met the thief";
    int most = 0;
    size_t end = start;
    while (end < run.size() &&
           (run[end].thief == "ahead" || run[end].thief == "slowed" || run[end].thief == "window")) {
        EXPECT_GE(run[end].stolen, most) << "stolen coins only rise during a chase";
        most = std::max(most, run[end].stolen);
        ++end;
    }
    EXPECT_GT(most, 0);
    ASSERT_LT(end, run.size()) << "the chase never ended";
    EXPECT_TRUE(run[end].thief == "attacked" || run[end].thief == "escaped") << run[end].thief;
}

}  // namespace

TEST_F(PlayTest, ThePlayerOpensTheLeaderboardFromTheMenuReadsItAndPlaysOn) {
    testsupport::GameServer server(Network::NetworkConnect::Setting("tokenSalt"));
    ASSERT_TRUE(server.ok());
    server.SetTime(1773230400);
    for (int i = 0; i < 3; ++i) {
        const std::string id = std::to_string(90001 + i);
        server.SetBest("1", "week", "202611", id, 3000 - 1000 * i);
        server.SetRecord(id, "AURun", {{"playerName", "Board " + std::to_string(i + 1)}});
    }
    testsupport::TempDir data;
    PlayOptions options = Options(2, data.path(), 4000);
    options.server = server.Url();
    options.leaderboard = true;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        PlaySession session(options, nullptr, out);
        session.Play();
        EXPECT_EQ(session.error(), "");
    }
    const std::string shown = Read(out);
    EXPECT_NE(shown.find("leaderboard: 3 rows in view;"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  1. Board 1 3000\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("run started"), std::string::npos) << "back on the menu, the run starts";
    std::fclose(out);
}
