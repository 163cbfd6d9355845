/*
 * Checks the static Localization table: how it loads, picks a language, falls back, notifies
 * listeners and merges further tables. The first Get after Reset loads the data, and the language
 * it starts in comes from the "Language" entry in PlayerPrefs. Because that state is shared, a
 * test must store its settings and resource files before the first lookup. Direct calls to LoadCSV
 * replace or extend the table without going through the resource folder.
 */
#include "core/text/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/ILocalize.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "support/ResourceFolder.h"

namespace {

using engine::PlayerPrefs;

// Each row serves a case: "bye" has no French text, "quoted" holds commas, doubled quotes and a
// line break, one row has no key and the last has no text cells.
constexpr const char* kTable =
    "KEY,English,French\n"
    "hello,Hi,Salut\n"
    "bye,Bye,\n"
    "quoted,\"Hi, \"\"you\"\"\",\"Salut,\ntoi\"\n"
    ",skipped,row\n"
    "single\n";

class LocalizationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Written before any lookup of the test, since the table is loaded on demand.
        resources.Write("Localization.csv", kTable);
    }
    testsupport::ResourceFolder resources;
};

// Stands in for a component that wants to hear about language changes, and counts how often it is
// told.
struct Counter : ILocalize {
    int calls = 0;
    void OnLocalize() override { ++calls; }
};

TEST_F(LocalizationTest, PicksTheStoredLanguageAndFallsBackToTheFirst) {
    struct Case {
        const char* stored;  // "Language" in the settings store, null when absent
        const char* key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"French", "hello", "Salut"},
        {nullptr, "hello", "Hi"},
        {"French", "bye", "Bye"},                  // empty cell: the first language's text
        {"French", "quoted", "Salut,\ntoi"},       // quoted cell with comma and line break
        {"English", "quoted", "Hi, \"you\""},      // doubled quotes read as one
        {"French", "unknown.key", "unknown.key"},  // an unknown key is its own text
        {"French", "single", "single"},            // a row of one cell is skipped
        {"German", "hello", "Hi"},                 // a language the table lacks: the first column
    };
    for (const Case& c : cases) {
        // Order matters: the table is dropped, the settings are cleared and the language is stored
        // before Get loads again. Without the Reset, the language of the previous case would
        // remain in use.
        Localization::Reset();
        PlayerPrefs::DeleteAll();
        if (c.stored != nullptr) PlayerPrefs::SetString("Language", c.stored);
        EXPECT_EQ(Localization::Get(c.key), c.expected) << (c.stored ? c.stored : "(none)") << " " << c.key;
    }
    // German is the last case, so the language checked below is the one chosen after a stored name
    // was not found.
    EXPECT_TRUE(Logged("Language not found: German"));
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(LocalizationTest, SettingAnUnknownLanguageKeepsTheTexts) {
    Localization::SetLanguage("French");
    ASSERT_EQ(Localization::Get("hello"), "Salut");
    // A refused language changes neither the texts nor the stored setting, so the next start still
    // finds French.
    Localization::SetLanguage("Klingon");
    EXPECT_TRUE(Logged("Language not found: Klingon"));
    EXPECT_EQ(Localization::language(), "French");
    EXPECT_EQ(Localization::Get("hello"), "Salut");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "French");
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English", "French"}));
}

TEST_F(LocalizationTest, SelectingALanguagePersistsAndNotifies) {
    Counter registered;
    int notified = 0;
    Localization::onLocalize.Add(&notified, [&notified] { ++notified; });
    Localization::RegisterLocalize(&registered);
    Localization::RegisterLocalize(&registered);  // once only
    // This first lookup loads the table, and that may already raise onLocalize. The count is
    // therefore taken afterwards and compared by difference.
    ASSERT_EQ(Localization::Get("hello"), "Hi");
    const int afterLoad = notified;
    Localization::SetLanguage("French");
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "French");
    // One call in total shows two things: registering twice has no extra effect, and the load
    // above did not reach registered listeners.
    EXPECT_EQ(registered.calls, 1);
    EXPECT_EQ(notified, afterLoad + 1);
    Localization::SetLanguage("French");  // unchanged: nothing happens
    EXPECT_EQ(registered.calls, 1);
    // The listener is a local variable, so it has to leave the list before the test returns.
    Localization::UnregisterLocalize(&registered);
    Localization::SetLanguage("English");
    EXPECT_EQ(registered.calls, 1);
}

TEST_F(LocalizationTest, OverridesExistenceAndFormatting) {
    Localization::ReplaceKey("hello", "Yo");
    EXPECT_EQ(Localization::Get("hello"), "Yo");
    // An override stands above the languages: "Yo" stays even though French has its own text,
    // until the last ReplaceKey takes the override away and "Salut" shows again.
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("hello"), "Yo");
    Localization::ReplaceKey("hello", "");
    EXPECT_EQ(Localization::Get("hello"), "Salut");

    Localization::LoadCSV(std::string_view("KEY,English\nplay Mobile,Tap\ncount,{0} of {1}\n"));
    // The row's key is "play Mobile", and it makes the plain key "play" exist.
    EXPECT_TRUE(Localization::Exists("play"));
    EXPECT_FALSE(Localization::Exists("hello"));  // the new table replaced the old one
    EXPECT_EQ(Localization::Format("count", 3, 7), "3 of 7");
}

TEST_F(LocalizationTest, DuplicateKeysAndMerging) {
    // Both rows have the key "a". The second is reported as a duplicate and still replaces the
    // first, so "One" becomes "Uno".
    ASSERT_TRUE(Localization::LoadCSV(std::string_view("KEY,English,French\na,One,Un\na,Uno,\n")));
    EXPECT_TRUE(Logged("Localization key 'a' is already present"));
    EXPECT_EQ(Localization::Get("a"), "Uno");

    // A merged language starts as a copy of the first; its own rows then fill its column.
    ASSERT_TRUE(Localization::LoadCSV(std::string_view("KEY,Spanish\nb,Dos\n"), true));
    // A merge keeps the existing languages in place and adds the new one at the end.
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English", "French", "Spanish"}));
    Localization::SetLanguage("Spanish");
    // The merged table has no row for "a", so Spanish shows the text copied from the English
    // column.
    EXPECT_EQ(Localization::Get("a"), "Uno");
    EXPECT_EQ(Localization::Get("b"), "Dos");
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("b"), "");  // the key is known, but its first column is empty
}

TEST_F(LocalizationTest, WithoutDataGivesNothingButFallsBackToAKeyValueFile) {
    // While this second folder exists, the table the fixture wrote is not found.
    testsupport::ResourceFolder empty;
    Localization::Reset();
    EXPECT_EQ(Localization::Get("hello"), "");
    EXPECT_TRUE(engine::Debug::CapturedContains("No localization data present", engine::LogType::Error));

    empty.Write("English.txt", "// the single-language form\nhello = Howdy\n");
    // The failed load has to be forgotten before the new file can be picked up.
    Localization::Reset();
    EXPECT_EQ(Localization::Get("hello"), "Howdy");
    // Once data is present, an unknown key reads as itself again, unlike the lookup without data
    // above.
    EXPECT_EQ(Localization::Get("other"), "other");
    EXPECT_FALSE(
        Localization::LoadCSV(std::string_view("KEYONLY\nx\n")));  // a header of one cell is unusable
}

}  // namespace
