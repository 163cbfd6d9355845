/*
 * Supplies the profile tests with known save data, the byte layout to write and read it, and the
 * fixture that manages the copies on disk. Encode() and Decode() mirror each other for the plain
 * data; WriteCopy() wraps encoded bytes in a length and digest header and stores them under a slot
 * number, while NewestData() reads through the game's own FileUtil. SetUp() fixes the clock and
 * loads the catalogues, and Restart() resets the engine but keeps the files, so a test can load
 * what it saved before.
 */
#include "ProfileTestUtil.h"

#include <filesystem>
#include <fstream>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "core/store/FileUtil.h"
#include "core/store/SaveSecret.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Digest.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/BinaryReader.h"
#include "engine/lang/BinaryWriter.h"
#include "shop/Helmets.h"

namespace profiletest {

namespace {

// Joins consecutive numbers with commas: Numbers(3, 5) gives "5,6,7", and Numbers(57, 100) runs
// from 100 to 156.
std::string Numbers(int count, int start) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + std::to_string(start + i);
    return text;
}

// Entry i is True when i divides evenly by the step, which must not be 0. Flags(25, 4) sets 0, 4,
// 8 and so on up to 24, and Flags(25, 2) sets all even entries. The second covers the first, which
// matters for the achievements: a load announces every claimed one, so a claimed entry without its
// announcement would not come back unchanged.
std::string Flags(int count, int every) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(i > 0 ? "," : "") + (i % every == 0 ? "True" : "False");
    return text;
}

// Builds one entry per playable character, its enum name, a dash and four numbers, with semicolons
// between entries. The first and last number vary with the index: character 7 gets 7 % 5 = 2 and 7
// % 3 = 1, so its entry ends in "-2,1,2,1". A mix-up between characters or columns therefore
// shows.
std::string Tiers() {
    std::string text;
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        text += (i > 0 ? ";" : "") + engine::EnumToString(static_cast<Characters::CharacterType>(i)) + "-" +
                std::to_string(i % 5) + ",1,2," + std::to_string(i % 3);
    }
    return text;
}

// A value for every key, each different from its default, in the text form a save writes.
std::vector<std::pair<std::string, std::string>> EveryKey() {
    // Commas separate the fields of a reward, and one also ends it; the semicolon between two
    // rewards is added where PendingRewards joins them.
    const std::string reward1 =
        "CharacterUnlock,character,0,pirate,1,notset,None,flypack,CM,1,0,638455000000000001,";
    const std::string reward2 = "NewHighScore,highscore,0,slick,0,normal,None,_notset,NOTSET,3,12345,42,";
    // The position in this list is the key's number, counted from 0, so a new key belongs at its
    // number and not simply at the end. Some values sit at an edge on purpose of the check: the
    // largest 32-bit integer for BedRoomBuildAmount, a negative PlayDailyTimes and the leap day
    // 02/29/2024. NewTopRunData is listed to keep the numbering whole, although a save leaves it
    // out.
    return {
        {"AmountOfCoins", "123456"},
        {"HighestScore", "98765"},
        {"RaceHighestScore", "4321"},
        {"TopRunHadUp", "True"},
        {"DailyLandingPayedOut", "True"},
        {"CurrentCharacter", "12"},
        {"CurrentMissionSet", "2"},
        {"SliverChestContainerCount", "14"},
        {"CurrentMissionSetProgress", "5,6,7"},
        {"CollectedCharacterTokens", Numbers(57, 100)},
        {"AmountOfSliverChestsOpened", "3"},
        {"TutorialCompleted", "True"},
        {"DialogueCompleted", "True"},
        {"AchievementProgress", Numbers(25, 1)},
        {"AchievementReward", Flags(25, 4)},
        {"AchievementNotify", Flags(25, 2)},
        {"DailyLandingInRow", "4"},
        {"MissionCompletedSum", "9"},
        {"NumberOfRunsSinceLastGuideline", "11"},
        {"IsFirstOpenUpdate", "True"},
        {"WeeklyHighestScore", "5555"},
        {"LastSubscriptionDate", "02/29/2024 00:00:00"},
        {"DailyLandingLastPayoutDayOfYear", "66"},
        {"AmountOfSuperMysteryBoxesOpened", "2"},
        {"UnlockingHelmetTypes", "monster"},
        {"UnlockingJigsawStatus", "1,2,3,0,1,2,3,0,1"},
        {"CurrentHelmet", "snowhelm"},
        {"CharacterAttribute", Tiers()},
        {"SliverChestOpenTime", "03/07/2024 18:05:09"},
        {"LastSliverOpenTime", "03/06/2024 18:05:09"},
        {"CopperChestOpenTime", "03/05/2024 01:02:03"},
        {"CopperChestNextTime", "03/04/2024 04:05:06"},
        {"CopperChestCountInday", "2"},
        {"HadShowSpecialTrack", "False"},
        {"ExchangePlayerPref", "True"},
        {"OptionSound", "False"},
        {"OptionEffect", "False"},
        {"DayFreeVideoGetCoinAmount", "6"},
        {"WatchLockCharNum", "3"},
        {"TodyNumClickFreeCoins", "4"},
        {"IsTodyBoxVideo", "03/01/2024 00:00:00"},
        {"AmountOfKeys", "77"},
        {"IsFirstOpenKey", "True"},
        {"CharacterThemesUnlocked", "pirate-1,2;hero-1"},
        {"CharacterLastSelectedThemes", "pirate,2,hero,1"},
        {"PendingRewards", reward1 + ";" + reward2},
        {"NumberOfRuns", "321"},
        {"FirstInstallDate", "01/15/2023 10:11:12"},
        {"AmountOfCopperChestsOpened", "8"},
        {"MainScreenShowCount", "40"},
        {"GameOverScreenShowCount", "41"},
        {"LastAttributerFreeViewDate", "03/02/2024 00:00:00"},
        {"HasRated", "True"},
        {"LowPerformance", "True"},
        {"NewTopRunData", "never read"},
        {"MenuSliderShow", "True"},
        {"UpdateRewardIndex", "2"},
        {"UpdateFromLastApp", "True"},
        {"AttributeFreeViewCount", "1"},
        {"CurrentTaskShowedSet", "1"},
        {"WatchLockCharTime", "03/07/2024 20:00:00"},
        {"BoxVideoWatchTime", "03/07/2024 20:01:00"},
        {"Version", "7"},
        {"UnlockedHelmetTypes", "raceR,True,Dragon,False"},
        {"WatchLockHelmTime", "03/07/2024 20:02:00"},
        {"DecorateDataBase", "1,0,0,0,0?1001,True,1002,False?1000,1001?1000,3?10001?2?1000,1002"},
        {"PlayerPrefsDict", R"({"Score":0,"DeviceUid":2,"stamp":0})"},
        {"BoxVideoCoin", "False"},
        {"BoxVideoGem", "True"},
        {"HasRemoveAds", "True"},
        {"HasSubscribed", "True"},
        {"OneFreeTimeOpenGoldChest", "0"},
        {"LastOpenFreeGoldChestDate", "03/03/2024 00:00:00"},
        {"ShowRemoveAdOfRunNum", "5"},
        {"LivingRoomBuildAmount", "6"},
        {"BedRoomBuildAmount", "2147483647"},
        {"AmountOfClickDayFreeCoins", "12"},
        {"NewPlayerBuildProgress", "3"},
        {"NotEnoughWatchTime", "03/07/2024 20:03:00"},
        {"NotEnoughBuildWatchTime", "03/07/2024 20:04:00"},
        {"RemoveADWatchTime", "03/07/2024 20:05:00"},
        {"DiningRoomBuildAmount", "4"},
        {"CurrentSideMissionSet", "3"},
        {"CurrentSideMissionSetProgress", "1,0,2"},
        {"BirthYear", "1990"},
        {"ChangeLocalTime", "True"},
        {"LastPlayTime", "03/07/2024 22:00:00"},
        {"BathRoomBuildAmount", "5"},
        {"ShowTrialPopupCount", "2"},
        {"GameOverTryShowCount", "1"},
        {"LastGameOverTryShowDate", "03/07/2024 21:00:00"},
        {"OpenAppCount", "45"},
        {"OpenAppCountDaily", "46"},
        {"UpdateDateTime", "02/01/2024 08:00:00"},
        {"FirstGameOverNoRemind", "False"},
        {"GameOverDoubleConfirnNoRemind", "True"},
        {"LotteryLastDateTime", "03/07/2024 07:00:00"},
        {"LotteryRemainCount", "0"},
        {"PlayTimes", "3600"},
        {"PlayOnceTimes", "120000"},
        {"PlayDailyTimes", "-5"},
        {"GameOverDoubleCoinsShowCountOneDay", "1"},
        {"GameOverDoubleCoinsShowCountTwoDay", "2"},
        {"GameOverDoubleCoinsShowCountLastDay", "3"},
        {"WatchDoublePlayerLevel", "2"},
        {"PlayerLevel", "17"},
        {"LastGameOverDoubleCoinsDateTime", "03/06/2024 06:00:00"},
        {"LastGameOverDoubleCoinViewDate", "03/05/2024 05:00:00"},
        {"GameOverDoubleCoinViewCycleCount", "4"},
        {"DonotClickGameOverDoubleCoinViewCount", "2"},
        {"CurrentTrialProgress", "101,312,0"},
        {"CurrentTrialIndex", "1"},
        {"TotalTrialDays", "9"},
        {"GameOverLotteryShowCount", "3"},
        {"IsNewPlayer", "True"},
        {"OpenAppCountPerDay", "2"},
        {"HasFacebookLogin", "True"},
        {"TranscendByLeadborad", "True"},
        {"AutoShowChangePlayerName", "True"},
        {"CollectPopupClick", "03/06/2024 00:00:00"},
        {"CollectPopupShow", "True"},
    };
}

}  // namespace

// Gives the names in the order a save writes them, which is not the order of EveryKey():
// CurrentMissionSetProgress has number 8 but comes after PlayerPrefsDict. NewTopRunData does not
// appear, since it is never written.
std::vector<std::string> SaveOrder() {
    // Numbers 0, 1, 2, 3, 4, 5, 6, 82, 59, 7, 10, 91, ... as the file format fixes them.
    return {"AmountOfCoins",
            "HighestScore",
            "RaceHighestScore",
            "TopRunHadUp",
            "DailyLandingPayedOut",
            "CurrentCharacter",
            "CurrentMissionSet",
            "CurrentSideMissionSet",
            "CurrentTaskShowedSet",
            "SliverChestContainerCount",
            "AmountOfSliverChestsOpened",
            "OpenAppCount",
            "OpenAppCountDaily",
            "LastSliverOpenTime",
            "SliverChestOpenTime",
            "WatchLockCharTime",
            "WatchLockHelmTime",
            "BoxVideoWatchTime",
            "NotEnoughWatchTime",
            "NotEnoughBuildWatchTime",
            "RemoveADWatchTime",
            "LastPlayTime",
            "UpdateDateTime",
            "Version",
            "PlayTimes",
            "PlayOnceTimes",
            "PlayDailyTimes",
            "LivingRoomBuildAmount",
            "BedRoomBuildAmount",
            "DiningRoomBuildAmount",
            "BathRoomBuildAmount",
            "AmountOfSuperMysteryBoxesOpened",
            "AmountOfClickDayFreeCoins",
            "NewPlayerBuildProgress",
            "CollectPopupClick",
            "IsFirstOpenKey",
            "CopperChestOpenTime",
            "CopperChestNextTime",
            "CopperChestCountInday",
            "ShowRemoveAdOfRunNum",
            "GameOverDoubleCoinsShowCountOneDay",
            "GameOverDoubleCoinsShowCountTwoDay",
            "GameOverDoubleCoinsShowCountLastDay",
            "WatchDoublePlayerLevel",
            "LastGameOverDoubleCoinsDateTime",
            "PlayerLevel",
            "AutoShowChangePlayerName",
            "HadShowSpecialTrack",
            "IsNewPlayer",
            "ChangeLocalTime",
            "WatchLockCharNum",
            "ExchangePlayerPref",
            "DayFreeVideoGetCoinAmount",
            "OptionSound",
            "OptionEffect",
            "TodyNumClickFreeCoins",
            "IsTodyBoxVideo",
            "CollectPopupShow",
            "TutorialCompleted",
            "DialogueCompleted",
            "BoxVideoCoin",
            "BoxVideoGem",
            "HasRemoveAds",
            "HasSubscribed",
            "TranscendByLeadborad",
            "HasFacebookLogin",
            "FirstGameOverNoRemind",
            "GameOverDoubleConfirnNoRemind",
            "OneFreeTimeOpenGoldChest",
            "LastOpenFreeGoldChestDate",
            "LotteryLastDateTime",
            "ShowTrialPopupCount",
            "GameOverLotteryShowCount",
            "MenuSliderShow",
            "UpdateRewardIndex",
            "LotteryRemainCount",
            "UpdateFromLastApp",
            "NumberOfRunsSinceLastGuideline",
            "IsFirstOpenUpdate",
            "WeeklyHighestScore",
            "LastSubscriptionDate",
            "MainScreenShowCount",
            "GameOverScreenShowCount",
            "HasRated",
            "CurrentTrialProgress",
            "CurrentTrialIndex",
            "TotalTrialDays",
            "OpenAppCountPerDay",
            "LowPerformance",
            "AttributeFreeViewCount",
            "LastAttributerFreeViewDate",
            "GameOverTryShowCount",
            "LastGameOverTryShowDate",
            "LastGameOverDoubleCoinViewDate",
            "GameOverDoubleCoinViewCycleCount",
            "DonotClickGameOverDoubleCoinViewCount",
            "DecorateDataBase",
            "PlayerPrefsDict",
            "CurrentMissionSetProgress",
            "CurrentSideMissionSetProgress",
            "CollectedCharacterTokens",
            "AchievementProgress",
            "AchievementReward",
            "AchievementNotify",
            "DailyLandingInRow",
            "DailyLandingLastPayoutDayOfYear",
            "MissionCompletedSum",
            "UnlockingHelmetTypes",
            "UnlockingJigsawStatus",
            "CurrentHelmet",
            "CharacterAttribute",
            "AmountOfKeys",
            "BirthYear",
            "CharacterThemesUnlocked",
            "CharacterLastSelectedThemes",
            "UnlockedHelmetTypes",
            "PendingRewards",
            "NumberOfRuns",
            "FirstInstallDate",
            "AmountOfCopperChestsOpened"};
}

SaveData KnownProfile() {
    SaveData known;
    known.format = 1;
    known.keys = EveryKey();
    // The round trip compares these tables as sequences, so their order has to be the one a save
    // writes. The DM entry of 0 shows that a token count of zero is written too and not left out.
    known.stocks = {
        {"helmet", 3}, {"headsprint", 4}, {"sliverChest", 2}, {"scorebooster", 1}, {"flypack", 9}};
    known.tokens = {{"CM", 5}, {"DM", 0}, {"DC", 7}, {"FP", 1}};
    return known;
}

// Searches from the front, so the first of two equal names wins. The pointer leads into keys: it
// is null for a missing name and stops being valid when this object goes or its keys change, so it
// must not be kept from a temporary.
const std::string* SaveData::Find(const std::string& name) const {
    for (const auto& [key, text] : keys) {
        if (key == name) return &text;
    }
    return nullptr;
}

// Returns a copy, which makes it usable on a temporary such as NewestSave(). The marker "<absent>"
// keeps a missing key apart from one stored with empty text.
std::string SaveData::Text(const std::string& name) const {
    const std::string* text = Find(name);
    return text == nullptr ? "<absent>" : *text;
}

// Writes the format number, the key count and the name and text pairs, then the stock table and
// the token table, each led by its own count. Empty tables still write their count: with no keys,
// stocks or tokens the result is four 32-bit integers, 16 bytes. Decode() has to follow any change
// made here.
std::vector<uint8_t> Encode(const SaveData& data) {
    engine::BinaryWriter w;
    w.WriteInt32(data.format);
    w.WriteInt32(static_cast<int32_t>(data.keys.size()));
    for (const auto& [key, text] : data.keys) {
        w.WriteString(key);
        w.WriteString(text);
    }
    // Both tables share one layout, so one loop handles them; stocks must come first, as no label
    // in the data tells the two apart.
    for (const auto* table : {&data.stocks, &data.tokens}) {
        w.WriteInt32(static_cast<int32_t>(table->size()));
        for (const auto& [name, value] : *table) {
            w.WriteString(name);
            w.WriteInt32(value);
        }
    }
    return w.TakeBytes();
}

// Reads the fields in the order Encode() writes them. The loops also stop once the reader has
// failed, so a count larger than the data does not keep them running, and a negative count reads
// no entries.
SaveData Decode(const std::vector<uint8_t>& bytes) {
    SaveData data;
    engine::BinaryReader r(bytes);
    data.format = r.ReadInt32();
    const int32_t count = r.ReadInt32();
    for (int32_t i = 0; i < count && !r.Failed(); ++i) {
        // Name and text are read in separate statements because the order in which function
        // arguments are evaluated is not fixed; read inside the call, the two could be swapped.
        std::string key = r.ReadString();
        std::string text = r.ReadString();
        data.keys.emplace_back(std::move(key), std::move(text));
    }
    for (auto* table : {&data.stocks, &data.tokens}) {
        const int32_t n = r.ReadInt32();
        for (int32_t i = 0; i < n && !r.Failed(); ++i) {
            std::string name = r.ReadString();
            const int32_t value = r.ReadInt32();
            table->emplace_back(std::move(name), value);
        }
    }
    // These checks record a failure but do not stop, so the caller still receives whatever was
    // read.
    EXPECT_FALSE(r.Failed()) << "the save data follows the layout";
    EXPECT_EQ(r.Remaining(), 0u) << "nothing follows the token table";
    return data;
}

void ProfileTest::SetUp() {
    EngineTest::SetUp();
    // 23:30 UTC with the device two hours east: the local day is already the next one.
    engine::Clock::SetFixedUtc(engine::DateTime(2024, 3, 7, 23, 30, 15, engine::DateTimeKind::Utc));
    engine::Clock::SetTimeZoneOffsetMinutes(120);
    // A failed assertion in SetUp() keeps the test body from running, so tests can rely on the
    // three catalogues being filled.
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_TRUE(CharacterThemes::LoadFile());
    ASSERT_TRUE(Helmets::Load());
}

void ProfileTest::TearDown() {
    EngineTest::TearDown();
}

// A secret that cannot be loaded fails the test without throwing, since the result is taken
// through value_or().
std::string ProfileTest::Secret() {
    std::optional<std::string> secret = SaveSecret::Load();
    EXPECT_TRUE(secret.has_value());
    return secret.value_or(std::string());
}

// The name common to all copies; the slot number follows after a dot, as in "playerdata.0".
std::string ProfileTest::SavePath() const {
    return data.File("playerdata");
}

// The stored file holds the digest's length, the digest, the data's length and the data. With 100
// bytes of data and the 20 bytes of a SHA-1 digest that makes 4 + 20 + 4 + 100 = 128 bytes. The
// digest covers the secret followed by the data, in that order, and neither length.
void ProfileTest::WriteCopy(int slot, const std::vector<uint8_t>& bytes, int minutesAgo) {
    const std::string secret = Secret();
    std::vector<uint8_t> hashed(secret.begin(), secret.end());
    hashed.insert(hashed.end(), bytes.begin(), bytes.end());
    const auto digest = engine::Digest::Sha1(hashed.data(), hashed.size());
    engine::BinaryWriter w;
    w.WriteInt32(static_cast<int32_t>(digest.size()));
    // Taking the bytes out lets the same writer serve again, so that Bytes() below holds the
    // second length and nothing from the first.
    std::vector<uint8_t> file = w.TakeBytes();
    file.insert(file.end(), digest.begin(), digest.end());
    w.WriteInt32(static_cast<int32_t>(bytes.size()));
    const std::vector<uint8_t>& length = w.Bytes();
    file.insert(file.end(), length.begin(), length.end());
    file.insert(file.end(), bytes.begin(), bytes.end());
    const std::string path = SavePath() + "." + std::to_string(slot);
    ASSERT_TRUE(engine::FileSystem::WriteInPlace(path, std::string(file.begin(), file.end())));
    // Set after the write, which would otherwise stamp the file with the system's time. The age
    // counts from the fixed clock: 5 minutes ago gives 23:25:15 in a test that has not moved it.
    const engine::DateTime when = engine::Clock::UtcNow().AddMinutes(-minutesAgo);
    ASSERT_TRUE(Brantle::Common::FileUtil::SetLastWriteTimeUtc(path, when));
}

// Changes the third byte from the end, which belongs to the data part, so the file keeps its size
// and its lengths but no longer matches its digest. XOR with a nonzero value alters any byte, 0x00
// becoming 0x5a for example; a second call on the same slot would undo the first.
void ProfileTest::Damage(int slot) {
    const std::string path = SavePath() + "." + std::to_string(slot);
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f.good()) << path;
    f.seekg(-3, std::ios::end);
    char c = 0;
    f.read(&c, 1);
    // Reading moved the position one byte on, so it has to go back before the write, or the
    // neighbouring byte would be overwritten. A file stream also needs a reposition between
    // reading and writing.
    f.seekp(-3, std::ios::end);
    c = static_cast<char>(c ^ 0x5a);
    f.write(&c, 1);
}

// Takes the path without a slot number and leaves the choice of copy to FileUtil::Load(). A failed
// load is recorded as a test failure and the result's value is returned all the same.
std::vector<uint8_t> ProfileTest::NewestData() const {
    auto result = Brantle::Common::FileUtil::Load(SavePath(), Secret());
    EXPECT_TRUE(result.ok()) << result.error.ToString();
    return result.value;
}

std::vector<std::string> ProfileTest::Files() const {
    std::vector<std::string> names = engine::FileSystem::List(data.path());
    // rfind() with position 0 can match at the start alone, so this keeps the names that begin
    // with "playerdata". Besides the numbered copies that includes leftovers such as a name with
    // ".tmp" added.
    std::erase_if(names, [](const std::string& n) { return n.rfind("playerdata", 0) != 0; });
    return names;
}

void ProfileTest::Restart() {
    // Read before the reset, so the new start continues at the moment the test had reached. The
    // zone is not carried over: it returns to two hours east, whatever the test had set.
    // Catalogues are not loaded here, so a test that needs them afterwards loads them itself.
    const engine::DateTime now = engine::Clock::UtcNow();
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    engine::Clock::SetFixedUtc(now);
    engine::Clock::SetTimeZoneOffsetMinutes(120);
}

// Leaves the stock and token tables empty, so a test can name just the keys it cares about. The
// bytes still need WriteCopy() to become a file.
std::vector<uint8_t> ProfileTest::Keys(const std::vector<std::pair<std::string, std::string>>& keys) {
    SaveData save;
    save.format = 1;
    save.keys = keys;
    return Encode(save);
}

}  // namespace profiletest
