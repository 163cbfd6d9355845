/*
 * Checks race recordings from their text form up to the choice of opponents and the final ranking.
 * The first group works on a bare SingleRaceHandleData, with no folder involved. The second puts a
 * Record in the scene over a folder of recordings: the tests write files there, let the record
 * search it, and recognise the chosen ones by the time in their names. The character tables are
 * static, so they are loaded before each of these tests and cleared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "run/GlobalInit.h"
#include "run/Record.h"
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
    // Position 0 is the opening brace, so finding the key at 1 means it is the first one written.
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
    // Text that is no JSON object at all is logged and leaves the earlier values in place.
    r.Parse("not json at all");
    EXPECT_EQ(r.time, 500);
    EXPECT_TRUE(Logged("not a JSON object"));

    // Each field is judged on its own: "fast" is no number, so time stays 500, and playerName is
    // absent, so it stays too, while themeId is still taken. Of the nodes, type 99 is unknown and
    // "x" is no object, which leaves the one at time 2.
    r.Parse(R"({"time":"fast","nodes":[{"time":1,"type":99},{"time":2,"type":1},"x"],"themeId":3})");
    EXPECT_EQ(r.time, 500);
    EXPECT_EQ(r.playerName, "kept");
    EXPECT_EQ(r.themeId, 3);
    ASSERT_EQ(r.nodes.size(), 1u);
    EXPECT_EQ(r.nodes[0].type, Type::SwipeDown);
}

using testsupport::EngineTest;

// A record in the scene over a "Races" folder of recordings named by the given times.
struct RecordTest : EngineTest {
    Record* record = nullptr;
    std::string folder;

    void SetUp() override {
        EngineTest::SetUp();
        record = engine::GameObject::Create("Record")->AddComponent<Record>();
        record->rankTag = "time1";
        folder = engine::FileSystem::Join(engine::Application::persistentDataPath(), GlobalInit::kRaceFolder);
        engine::FileSystem::CreateDirectories(folder);
        // A fatal failure here makes gtest skip the test body, so no test runs without the
        // character table.
        ASSERT_TRUE(Characters::LoadFile());
    }

    void TearDown() override {
        Characters::characterData.clear();
        Characters::characterOrder.clear();
        EngineTest::TearDown();
    }

    // Writes a valid recording and returns its path. The time stands in the text and also in the
    // name, padded to seven digits: 70000 gives "time1_0070000". The padding makes the order of
    // names the order of times.
    std::string Write(int time, const std::string& tag = "time1") {
        SingleRaceHandleData r;
        r.character = Characters::CharacterType::frank;
        r.time = time;
        r.playerName = "p" + std::to_string(time);
        char name[32];
        std::snprintf(name, sizeof name, "%s_%07d", tag.c_str(), time);
        const std::string path = engine::FileSystem::Join(folder, name);
        engine::FileSystem::WriteAtomic(path, r.ToJson());
        return path;
    }

    // An empty path gives -1, which no expected time equals, so a choice left unset fails the
    // comparison.
    static int TimeOf(const std::string& path) { return path.empty() ? -1 : Record::TimeOfFileName(path); }
};

TEST_F(RecordTest, ANewPlayerMeetsTheTwoSlowestRecordingsMoreThan300msApart) {
    // Written out of order, so the result can't rest on the order in which the files were created.
    for (int t : {70000, 74000, 80000, 80200, 79000})
        Write(t);
    Write(99000, "time2");  // another track's
    PlayerPrefsDict::SetInt("IsNewPlayGame", 1);
    PlayerPrefsDict::SetInt("IsNewPlayRace", 0);
    std::string one, two;
    ASSERT_TRUE(record->GetOtherPlayerData(folder, one, two));
    EXPECT_EQ(TimeOf(one), 80200);
    EXPECT_EQ(TimeOf(two), 79000);  // 80000 is within 300 ms of the slowest
}

// Goes through the selection rules on one record in turn, so each step starts from the counter and
// mark the step before it left.
TEST_F(RecordTest, OpponentChoiceByRacesRunAndTooFewFiles) {
    for (int t : {70000, 74500, 75000, 76000})
        Write(t);
    std::string one, two;
    // Easy opponents: the first listed over tagScore, then the first more than 300 ms from it.
    ASSERT_TRUE(record->GetOtherPlayerData(folder, one, two));
    // 70000 is not over the mark and 74500 is the first that is. 75000 is 500 ms further on,
    // enough to be the second.
    EXPECT_EQ(TimeOf(one), 74500);
    EXPECT_EQ(TimeOf(two), 75000);
    // After more than tagRaceCount races, a random pick and the counter restarts.
    record->raceRunCount = record->tagRaceCount + 1;
    ASSERT_TRUE(record->GetOtherPlayerData(folder, one, two));
    EXPECT_EQ(record->raceRunCount, 0);
    EXPECT_NE(TimeOf(one), 76000);  // never the last listed
    EXPECT_GT(std::abs(TimeOf(one) - TimeOf(two)), record->raceDataDifference);
    // No recording slower than tagScore: the random rule stands in.
    record->tagScore = 90000;
    // The counter is back at 0, so the easy rule applies again, but the slowest file, 76000, is
    // under the new mark. The picks are random, hence only a check that both were made.
    ASSERT_TRUE(record->GetOtherPlayerData(folder, one, two));
    EXPECT_FALSE(one.empty());
    EXPECT_FALSE(two.empty());

    testsupport::TempDir few;
    engine::FileSystem::WriteAtomic(few.File("time1_0070000"), "{}");
    // Two opponents can't come from one file. The strings still hold the paths of the previous
    // search, so only the return value counts here.
    EXPECT_FALSE(record->GetOtherPlayerData(few.path(), one, two));
    EXPECT_TRUE(Logged("the files is not in"));
}

TEST_F(RecordTest, DamagedRecordingsAreSkipped) {
    for (int t : {70000, 75000, 76000})
        Write(t);
    // Each entry fails a different check, and its log text differs from the others, so a message
    // left by an earlier entry can't satisfy a later one. The 73000 file shows that the time
    // inside the text is checked too, and the "abc" file that a good time inside does not make up
    // for a bad name.
    const struct {
        const char* name;
        std::string text;
        const char* log;
    } bad[] = {
        {"time1_0071000", "[1, 2, 3]", "not a JSON object"},
        {"time1_0072000", R"({"character": 4242, "time": 72000})", "unknown character"},
        {"time1_0073000", R"({"character": 2, "time": 0})", "no positive time"},
        {"time1_abc", R"({"character": 2, "time": 100})", "no time in its name"},
        {"time1_0074000", std::string(Record::kMaxFileBytes + 1, ' '), "bytes, over"},
    };
    for (const auto& b : bad) {
        engine::FileSystem::WriteAtomic(engine::FileSystem::Join(folder, b.name), b.text);
        std::string one, two;
        // The three good recordings are still there, so one damaged file must not make the search
        // fail.
        ASSERT_TRUE(record->GetOtherPlayerData(folder, one, two)) << b.name;
        EXPECT_TRUE(Logged(b.log)) << b.name;
        for (const std::string& chosen : {one, two})
            EXPECT_EQ(chosen.find(b.name), std::string::npos) << b.name;
        // Removed so that the next round meets only its own damaged file.
        engine::FileSystem::Remove(engine::FileSystem::Join(folder, b.name));
    }
    // An unknown outfit reads as 0; negative and absurd node times are dropped.
    const std::string path = engine::FileSystem::Join(folder, "time1_0077000");
    // The recording as a whole is still accepted. 1e300 is far beyond what a float can hold, so of
    // the three nodes only the one at 2.5 stays.
    engine::FileSystem::WriteAtomic(
        path, R"({"character":2,"themeId":999,"nodes":[{"time":-1,"type":0},{"time":1e300,"type":1},)"
              R"({"time":2.5,"type":2}],"time":77000})");
    SingleRaceHandleData read;
    ASSERT_TRUE(Record::ReadRecording(path, read));
    EXPECT_EQ(read.themeId, 0);
    ASSERT_EQ(read.nodes.size(), 1u);
    EXPECT_FLOAT_EQ(read.nodes[0].time, 2.5f);
}

TEST_F(RecordTest, AFinishedRaceIsStoredOnceUnderItsRoundedTime) {
    record->InitCurrentRaceData();
    record->rankTag = "time1";
    record->AddHandle(0.25f, Type::SwipeUp);
    // 74.3215 s is 74321.5 ms, which rounds to 74322; cutting it off would give 74321 and another
    // file name.
    record->SetRaceTime(74.3215f);
    record->SaveRaceData();  // a second finish report
    const std::string path = engine::FileSystem::Join(folder, "time1_0074322");
    ASSERT_TRUE(engine::FileSystem::Exists(path));
    EXPECT_EQ(engine::FileSystem::List(folder).size(), 1u);
    SingleRaceHandleData stored;
    ASSERT_TRUE(Record::ReadRecording(path, stored));
    EXPECT_EQ(stored.time, 74322);
    ASSERT_EQ(stored.nodes.size(), 1u);
    EXPECT_EQ(stored.coutryCode, "NOTSET@3x");
    EXPECT_EQ(GameDataInfo::Instance().RaceHighestScore(), 74322);
}

TEST_F(RecordTest, PlacesWithTiesAndAMissingOpponent) {
    auto racer = [](int time) {
        auto r = std::make_shared<SingleRaceHandleData>();
        r->time = time;
        return r;
    };
    const struct {
        int mine, one, two, ranking;
    } cases[] = {{70000, 71000, 72000, 1}, {71000, 70000, 72000, 2}, {73000, 70000, 72000, 3},
                 {70000, 70000, 72000, 1}, {72000, 70000, 72000, 2}, {70000, 70000, 70000, 1}};
    // The place is one more than the number of opponents strictly faster, so a tie goes to the
    // player: 72000 against 70000 and 72000 is second, and three equal times put the player first.
    for (const auto& c : cases) {
        record->Mine().time = c.mine;
        record->SetRaceData1(racer(c.one));
        record->SetRaceData2(racer(c.two));
        EXPECT_EQ(record->ranking(), c.ranking) << c.mine << " " << c.one << " " << c.two;
        // The player is named once, at its place.
        const SingleRaceHandleData* places[] = {record->first(), record->middle(), record->last()};
        int named = 0;
        for (int i = 0; i < 3; ++i) {
            // Compared by address, because in a tie an opponent has the same time as the player.
            if (places[i] == &record->Mine()) {
                ++named;
                EXPECT_EQ(i + 1, c.ranking);
            }
        }
        EXPECT_EQ(named, 1);
    }
    record->Mine().time = 80000;
    record->SetRaceData1(racer(75000));
    // With one opponent missing the others move up and the last place stays null: 80000 against
    // 75000 alone is second.
    record->SetRaceData2(nullptr);
    EXPECT_EQ(record->ranking(), 2);
    EXPECT_EQ(record->middle(), &record->Mine());
    EXPECT_EQ(record->last(), nullptr);
}

TEST_F(RecordTest, AFailedSearchStartsWithoutOpponentsAndNamesUseTheirOwnStream) {
    for (int t : {70000, 75000, 76000})
        Write(t);
    engine::Routine load = record->GetRaceHandleDataFromFile();
    while (!load.Step()) {
    }
    // Opponents must be present after the first load, or the checks after the second could not
    // show that a failed search clears them.
    ASSERT_TRUE(record->RaceData1());
    engine::FileSystem::RemoveAll(folder);
    load = record->GetRaceHandleDataFromFile();
    while (!load.Step()) {
    }
    EXPECT_FALSE(record->RaceData1());
    EXPECT_FALSE(record->RaceData2());

    engine::Random::InitState(7);
    const int expected = engine::Random::Range(0, 1000000);
    // Seeding again with 7 replays the same sequence. If RandomPlayerName drew from this shared
    // generator, the next draw would no longer equal the expected one.
    engine::Random::InitState(7);
    EXPECT_EQ(record->RandomPlayerName().rfind("Player", 0), 0u);
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

// The seed races the game carries: ten per track, each readable and of a known character, their times
// more than 300 ms apart and on both sides of the easy-opponent mark.
TEST_F(RecordTest, TheSeedRacesOfEveryTrackAreReadableAndSpreadAroundTheMark) {
    for (int track = 1; track <= 3; ++track) {
        std::vector<int> times;
        for (int i = 0; i < 10; ++i) {
            char name[16];
            // Track 2 with index 3 gives "time203"; unlike the names of saved recordings, there is
            // no underscore and no time in it.
            std::snprintf(name, sizeof name, "time%d%02d", track, i);
            SingleRaceHandleData seed;
            ASSERT_TRUE(Record::ReadRecording(
                engine::FileSystem::Join(engine::Application::streamingAssetsPath(), name), seed))
                << name;
            EXPECT_FALSE(seed.nodes.empty()) << name;
            times.push_back(seed.time);
        }
        // Once sorted, checking neighbours is enough to prove that every pair is far enough apart.
        std::sort(times.begin(), times.end());
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_GT(times[i] - times[i - 1], record->raceDataDifference) << "track " << track;
        EXPECT_LT(times.front(), record->tagScore) << "track " << track;
        // At least one seed over the mark gives the easy-opponent rule something to find.
        EXPECT_GT(times.back(), record->tagScore) << "track " << track;
    }
}

}  // namespace
