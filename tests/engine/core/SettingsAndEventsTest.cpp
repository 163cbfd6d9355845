/*
 * Covers services around the engine core: PlayerPrefs and its file, Event, RandomStream, Resources
 * and Clock. Most tests concern PlayerPrefs, which holds values in memory, marks itself dirty on a
 * change and writes at the end of a frame or on Save, by way of a temporary file. They call Reset
 * to drop the memory, so that the next Get reads the file again, or compare the file's text
 * directly. Write and read failures are staged with real obstacles, such as a folder standing
 * where a file should go.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct SettingsTest : testsupport::EngineTest {};

TEST_F(SettingsTest, ValuesSurviveAReloadAndTypesDoNotMix) {
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Kai \"the\" runner");
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    Frames(1);  // flushed at the end of the frame
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    EXPECT_FALSE(FileSystem::Exists(PlayerPrefs::FilePath() + ".tmp"));
    // Without this the reads below would be answered from memory and say nothing about the file.
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Kai \"the\" runner");
    // The key holds an int, and asking for a float gives the default rather than a converted 42.
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(SettingsTest, DamagedFileIsLoggedAndKeptAside) {
    // The text breaks off inside an object, so it does not parse. It has to be in place before the
    // first Get, which loads the file.
    ASSERT_TRUE(FileSystem::WriteAtomic(PlayerPrefs::FilePath(), "{\"coins\": {\"int\": 4"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_TRUE(Logged("damaged"));
    // The copy is made on loading, before any save could replace the damaged file.
    EXPECT_TRUE(FileSystem::Exists(PlayerPrefs::FilePath() + ".damaged"));
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Save();
    // The damaged copy is still there for a human to look at.
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath() + ".damaged").value(), "{\"coins\": {\"int\": 4");
}

TEST_F(SettingsTest, EntriesThatDoNotReadKeepTheirDefaultAndTheFileIsKeptBeforeTheNextSave) {
    // big is 2^32, which would become 0 if cut to 32 bits, and low is one below INT_MIN; least and
    // most are the limits themselves. 1e39 lies beyond the largest float, about 3.4e38, while edge
    // is exactly that largest value. odd holds a type the store does not know.
    const std::string original =
        R"({"coins": {"int": 4}, "odd": {"bool": true}, "big": {"int": 4294967296},)"
        R"( "low": {"int": -2147483649}, "least": {"int": -2147483648}, "most": {"int": 2147483647},)"
        R"( "huge": {"float": 1e39}, "tiny": {"float": -1e39}, "edge": {"float": 3.4028234663852886e38}})";
    ASSERT_TRUE(FileSystem::WriteAtomic(PlayerPrefs::FilePath(), original));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("least"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("most"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("big", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("low", 7), 7);
    // A bad entry is dropped alone: its neighbours in the same file still read.
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_TRUE(Logged("'odd' is malformed"));
    EXPECT_TRUE(Logged("'big' holds 4294967296, which is no 32-bit integer"));
    // Beyond a float's range a value would read as infinity and be lost at the next save.
    EXPECT_EQ(PlayerPrefs::GetFloat("huge", 2.0f), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny", 2.0f), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("edge"), std::numeric_limits<float>::max());
    EXPECT_TRUE(Logged("'huge' holds 1e+39, which is beyond a float's range"));

    PlayerPrefs::SetInt("coins", 5);
    // Saving writes only the entries that were read, so odd, big, low, huge and tiny would be lost
    // if the old file were not set aside first.
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    // What the save could not carry over is still there, in the file as it was.
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath() + ".damaged").value(), original);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    // An entry that did read is carried into the new file although nothing set it in this run.
    EXPECT_EQ(PlayerPrefs::GetInt("most"), INT_MAX);
    // Once kept, later saves write as usual.
    PlayerPrefs::SetInt("coins", 6);
    PlayerPrefs::Save();
    EXPECT_FALSE(FileSystem::Exists(PlayerPrefs::FilePath() + ".damaged.1"));
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A file that exists but fails every read (here: one whose reads report an I/O error).
    std::filesystem::create_directories(std::filesystem::path(PlayerPrefs::FilePath()).parent_path());
    // On Linux this path opens, but reading from offset 0 fails because nothing is mapped at
    // address 0. The test therefore needs /proc.
    std::filesystem::create_symlink("/proc/self/mem", PlayerPrefs::FilePath());
    ASSERT_TRUE(FileSystem::Exists(PlayerPrefs::FilePath()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_TRUE(Logged("exists but cannot be read"));
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Save();
    Engine::Tick(1.0f / 60.0f);  // the end-of-frame flush does not write it either
    // Renaming a new file onto this path would replace the link with a regular file, so a link
    // still being there shows that nothing was written.
    EXPECT_TRUE(std::filesystem::is_symlink(PlayerPrefs::FilePath()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5) << "the value lives on in memory";
}

TEST_F(SettingsTest, AFailedWriteKeepsTheLastGoodFileWholeAndStaysDirty) {
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::Save();
    const std::string before = FileSystem::ReadText(PlayerPrefs::FilePath()).value();

    // A folder where the temporary file should go makes the write fail before the rename.
    std::filesystem::create_directory(PlayerPrefs::FilePath() + ".tmp");
    PlayerPrefs::SetInt("coins", 7);
    PlayerPrefs::Save();
    EXPECT_TRUE(Logged("Cannot write"));
    // Staying dirty is what lets a later save try again; otherwise the 7 would be lost without
    // another change.
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath()).value(), before);

    std::filesystem::remove(PlayerPrefs::FilePath() + ".tmp");
    // No value is set again before this call: the store still holds 7 from the failed attempt.
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
}

TEST_F(SettingsTest, AFailedWriteAfterEntriesDidNotReadLeavesTheFileWhereItWas) {
    const std::string original = R"({"coins": {"int": 4}, "odd": {"bool": true}})";
    ASSERT_TRUE(FileSystem::WriteAtomic(PlayerPrefs::FilePath(), original));
    // The first Get loads the file and finds the bad entry, so the next save has to keep the
    // original as well as write the new text.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    // The write cannot go through (a full disk, here a folder where the temporary file should go).
    std::filesystem::create_directory(PlayerPrefs::FilePath() + ".tmp");
    PlayerPrefs::SetInt("volume", 3);
    // Two things must happen in the right order here: the new text has to be written before the
    // original is moved aside. The other way round, this failure would leave no file under the
    // normal name.
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath()).value_or("(no file)"), original);
    // Drops the unsaved volume too, which is why it is set again further down.
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4) << "the next start still reads the good values";

    // Once writes go through, the new file replaces it and the old one is kept whole beside it.
    std::filesystem::remove(PlayerPrefs::FilePath() + ".tmp");
    PlayerPrefs::SetInt("volume", 3);
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath() + ".damaged").value_or(""), original);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
}

TEST_F(SettingsTest, AWriteThatKeepsFailingIsToldOnceAndTriedEveryFewSeconds) {
    // Counts reports, not attempts: an attempt that fails without logging an error leaves the
    // number unchanged.
    auto failures = [] {
        int n = 0;
        for (const LogEntry& e : Debug::Captured())
            n += e.type == LogType::Error && e.text.find("Cannot write") != std::string::npos ? 1 : 0;
        return n;
    };
    const std::string temp = PlayerPrefs::FilePath() + ".tmp";
    std::filesystem::create_directories(temp);  // the data folder refuses the write
    // A value that changes every frame, for nine and a half seconds.
    for (int frame = 0; frame < 570; ++frame) {
        // Each new value gives every frame's flush a reason to write. 570 frames at 60 a second
        // are 9.5 s, long enough for several attempts.
        PlayerPrefs::SetInt("frame", frame);
        Frames(1);
    }
    // The retries failed for the same reason as the first attempt, so they add no further message.
    EXPECT_EQ(failures(), 1);
    EXPECT_TRUE(PlayerPrefs::IsDirty());

    // The disk takes writes again: the next try comes a few seconds after the last one, not at once.
    std::filesystem::remove(temp);
    Frames(1);
    EXPECT_FALSE(FileSystem::Exists(PlayerPrefs::FilePath())) << "tried again in the very next frame";
    // Five seconds of frames, longer than the pause between two attempts.
    Frames(5 * 60);
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    EXPECT_TRUE(FileSystem::Exists(PlayerPrefs::FilePath()));

    // After a write went through, a new failure is told again; so is one with another reason.
    std::filesystem::create_directories(temp);
    PlayerPrefs::SetInt("frame", -1);
    // One second is enough for this failure to show, since the last write succeeded and no pause
    // is pending.
    Frames(60);
    EXPECT_EQ(failures(), 2);
    std::filesystem::remove(temp);
    std::filesystem::remove(PlayerPrefs::FilePath());
    // The target is now itself a folder with something in it. The temporary file can be written,
    // but it cannot be renamed onto that folder, so the reason differs from before.
    std::filesystem::create_directories(PlayerPrefs::FilePath() + "/in-the-way");
    PlayerPrefs::Save();  // a save asked for directly tries at once
    EXPECT_EQ(failures(), 3);
    // Also tries at once, but fails for the reason just reported and so stays silent.
    PlayerPrefs::Save();
    EXPECT_EQ(failures(), 3);
}

TEST_F(SettingsTest, AnUnchangedValueDoesNotDirtyTheStore) {
    PlayerPrefs::SetInt("a", 1);
    // Clears the flag left by the first SetInt, so that only the repeated one can set it.
    PlayerPrefs::Save();
    // Setting the same value again must cost no write at the end of the frame.
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(PlayerPrefs::IsDirty());
}

TEST_F(SettingsTest, TheFileHoldsWhatTheJsonLibraryWritesForTheStore) {
    // The store writes its own text; it must be the text the JSON library makes of the same entries,
    // so that files read as they always did.
    const float floats[] = {0.25f,
                            0.1f,
                            -3.0f,
                            1e20f,
                            1e-5f,
                            123456.0f,
                            1e15f,
                            1e16f,
                            3.4e38f,
                            1e-40f,
                            -0.0f,
                            0.0f,
                            0.001f,
                            0.0001f,
                            7.5e-5f,
                            16777216.0f,
                            2.5e-3f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const int ints[] = {0, -1, 42, INT_MIN, INT_MAX};
    // Escapes, control characters, multi-byte text and malformed sequences. When editing, note
    // that a hex escape in C++ takes in every hex digit that follows, so a digit or a letter from
    // a to f cannot stand directly behind one.
    const std::string texts[] = {
        "",
        "Kai \"the\" runner \\ /",
        "tab\tline\nreturn\rback\bfeed\f\x01\x1f\x7f",
        "h\xC3\xA9llo \xE4\xB8\x96 \xF0\x9F\x98\x80",
        "lone \xFF byte, \x80 continuation",
        "cut \xE2\x82",
        "broken \xE2x and \xF0\x9F\x98x",
        "overlong \xC0\xAF \xE0\x80\xAF surrogate \xED\xA0\x80 too high \xF4\x90\x80\x80",
        "\xE2\x82\xAC\xEF\xBF\xBD\xF4\x8F\xBF\xBF end",
        "ends cut \xF0\x9F\x98",
    };
    nlohmann::json doc = nlohmann::json::object();
    for (size_t i = 0; i < std::size(floats); ++i) {
        const std::string key = "float" + std::to_string(i);
        PlayerPrefs::SetFloat(key, floats[i]);
        // The library keeps the float as a double, so 0.1f is dumped as 0.10000000149011612 and
        // not as 0.1. It writes infinity and NaN as null. The store has to do both alike.
        doc[key] = {{"float", floats[i]}};
    }
    for (size_t i = 0; i < std::size(ints); ++i) {
        const std::string key = "int" + std::to_string(i);
        PlayerPrefs::SetInt(key, ints[i]);
        doc[key] = {{"int", ints[i]}};
    }
    for (size_t i = 0; i < std::size(texts); ++i) {
        const std::string key = "text" + std::to_string(i);
        PlayerPrefs::SetString(key, texts[i]);
        doc[key] = {{"string", texts[i]}};
    }
    // Keys go through the same escaping and replacement as values, so one with quotes and a
    // malformed byte is checked too.
    PlayerPrefs::SetInt("key \"quoted\" \xFF", 1);
    doc["key \"quoted\" \xFF"] = {{"int", 1}};
    PlayerPrefs::Save();
    // The dump indents by one space and puts a replacement character for malformed bytes, where
    // the default handler would throw. The library's object sorts its keys, so float10 comes
    // before float2, and the store must write in that order.
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath()).value_or(""),
              doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_EQ(FileSystem::ReadText(PlayerPrefs::FilePath()).value_or(""), "{}");
}

TEST_F(SettingsTest, KeysSetForTheFirstTimeAllKeepTheirValues) {
    // Many new keys at once (a first launch), long and short, some taken away and set again, with
    // frames between them.
    std::map<std::string, int> expected;
    for (int i = 0; i < 60; ++i) {
        // Every seventh key has 70 letters, the others 1 to 20: i = 8 gives nine letters and then
        // 8, i = 14 gives seventy and then 14. The number at the end keeps the keys distinct.
        const std::string key =
            std::string(static_cast<size_t>(i % 7 == 0 ? 70 : 1 + i % 20), 'k') + std::to_string(i);
        PlayerPrefs::SetInt(key, i);
        expected[key] = i;
        // Every third key is taken away again at once, 20 of the 60.
        if (i % 3 == 0) {
            PlayerPrefs::DeleteKey(key);
            expected.erase(key);
        }
        // Flushes after each ten keys, so later keys join a store that has already been written.
        if (i % 10 == 9) Frames(1);
    }
    // Multiples of 6 are also multiples of 3, so these ten keys were all deleted above and now
    // come back with a negative value. The key must be built exactly as in the first loop.
    for (int i = 0; i < 60; i += 6) {
        const std::string key =
            std::string(static_cast<size_t>(i % 7 == 0 ? 70 : 1 + i % 20), 'k') + std::to_string(i);
        PlayerPrefs::SetInt(key, -i);
        expected[key] = -i;
    }
    Frames(1);
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    PlayerPrefs::Reset();
    const nlohmann::json file =
        nlohmann::json::parse(FileSystem::ReadText(PlayerPrefs::FilePath()).value_or(""));
    // 60 keys less 20 deleted plus 10 set again make 50. The file is counted directly, since a
    // deleted key left in it would not show in the lookups below.
    EXPECT_EQ(file.size(), expected.size());
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        // The default of 999 is no stored value, so a missing key cannot pass.
        EXPECT_EQ(PlayerPrefs::GetInt(key, 999), value);
    }
}

// Writes its name before the value, so an entry such as a1 tells both who was called and in which
// round.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(EventTest, AddRemoveDuringInvokeTakeEffectAfterTheCall) {
    std::vector<std::string> log;
    Event<int> ev;
    Listener a{&log, "a"}, b{&log, "b"};
    ev.Add(&a, &Listener::On);
    // A handler is registered under an owner pointer. The lambda has no object of its own, so the
    // address of log serves as its key and is enough to remove it later.
    ev.Add(&log, [&](int) {
        ev.Remove(&a, &Listener::On);
        ev.Add(&b, &Listener::On);
    });
    ev.Invoke(1);
    // b was added while the event was being invoked and must wait for the next call, or b1 would
    // stand here.
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    log.clear();
    // Takes out the lambda, which would otherwise add b once more during the second call.
    ev.Remove(&log);
    ev.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
}

TEST(EventTest, RemoveBeforeAddKeepsOneHandlerAndAbsentRemovalIsHarmless) {
    std::vector<std::string> log;
    Event<int> ev;
    Listener a{&log, "a"};
    // Nothing has been added yet, so this removal must simply do nothing.
    ev.Remove(&a, &Listener::On);
    for (int i = 0; i < 3; ++i) {
        ev.Remove(&a, &Listener::On);
        ev.Add(&a, &Listener::On);
    }
    // Each round removes the handler before adding it, so three rounds leave one; three bare
    // additions would not.
    EXPECT_EQ(ev.Count(), 1);
    ev.Invoke(1);
    EXPECT_EQ(log.size(), 1u);
    // Copying an event gives one without handlers, so copying an object that holds an event does
    // not subscribe its listeners a second time.
    Event<int> copy = ev;  // handlers belong to the instance
    EXPECT_FALSE(copy.HasListeners());
}

TEST(RandomTest, RangesAndSeededStreams) {
    RandomStream s(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = s.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // the maximum is excluded
        // Keeps note of whether 0 came up at all in 2000 draws among three values, so a range that
        // leaves out its minimum is noticed.
        sawMin = sawMin || v == 0;
        const float f = s.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // Unlike the integer range, the float range may return its maximum.
        ASSERT_LE(f, 2.0f);
        // The small margin above 1 allows for rounding in the magnitude.
        ASSERT_LE(s.insideUnitSphere().magnitude(), 1.0001f);
        ASSERT_LE(s.insideUnitCircle().magnitude(), 1.0001f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range, and a reversed one in the next line, give back the first argument.
    EXPECT_EQ(s.Range(5, 5), 5);
    EXPECT_EQ(s.Range(5, 2), 5);
    RandomStream x(123), y(123), z(124);
    EXPECT_EQ(x.NextUInt(), y.NextUInt());
    // x and y have already moved on, so a fresh stream supplies the first number of seed 123 to
    // compare with the first of 124.
    EXPECT_NE(RandomStream(123).NextUInt(), z.NextUInt());
}

struct ResourcesTest : testsupport::EngineTest {};

TEST_F(ResourcesTest, LookupIgnoresCaseAndPrefersJson) {
    testsupport::TempDir root;
    // Both files answer to the same path without an extension; the lookup has to choose the JSON
    // one.
    FileSystem::WriteAtomic(root.File("Text/Characters/data.json"), "[1, 2]");
    FileSystem::WriteAtomic(root.File("Text/Characters/data.txt"), "not this");
    FileSystem::WriteAtomic(root.File("Text/notes.txt"), "hello");
    Resources::SetRoot(root.path());
    EXPECT_EQ(Resources::LoadText("TExt/characters/DATA").value(), "[1, 2]");
    EXPECT_EQ(Resources::LoadJson("Text/Characters/data")->size(), 2u);
    EXPECT_EQ(Resources::LoadText("Text/notes").value(), "hello");
    EXPECT_FALSE(Resources::LoadText("Text/missing").has_value());
    // The file is found, but hello is not JSON, so the result is empty just as for a missing file.
    EXPECT_FALSE(Resources::LoadJson("Text/notes").has_value());
    // The root is shared by the whole program and must not keep pointing to this test's temporary
    // folder.
    Resources::SetRoot("");
}

}  // namespace

#include "engine/core/Clock.h"

namespace {

// 22:30 UTC plus 120 minutes is 00:30 on 1 January 2027 by local time, while UTC is still on 31
// December. Advancing by two hours takes UTC to 00:30 of the new year as well.
TEST(ClockTest, FixedClockWithOffsetCrossesMidnightLocallyFirst) {
    engine::Clock::SetFixedUtc(engine::DateTime(2026, 12, 31, 22, 30, 0));
    engine::Clock::SetTimeZoneOffsetMinutes(120);  // east of UTC
    EXPECT_EQ(engine::Clock::Now().Year(), 2027);
    EXPECT_EQ(engine::Clock::Today().DayOfYear(), 1);
    EXPECT_EQ(engine::Clock::UtcNow().Day(), 31);
    engine::Clock::Advance(engine::TimeSpan::FromHours(2));
    EXPECT_EQ(engine::Clock::UtcNow().Year(), 2027);
    // The clock is static, so a fixed time left behind would reach every test that runs later in
    // the same process.
    engine::Clock::UseSystemClock();
    EXPECT_FALSE(engine::Clock::IsFixed());
}

}  // namespace
