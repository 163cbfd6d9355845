/*
 * Keeps the player's profile in memory and moves it to and from the saved copies on disk. Instance
 * builds the single profile and loads it at once; Load walks the copies from newest to older,
 * ReadCopy parses one into a SavedCopy, and ApplyCopy moves that into the members, while InitNew
 * supplies starting values when no copy can be used. Save goes the other way: SaveKey turns
 * members into text entries, which are written after a format number and followed by the stock and
 * token tables. The character catalogue has to be loaded before the first Instance call, because
 * the constructor sizes an array from it and Save refuses to write without it. Changes reach the
 * disk when SaveIfDirty finds the dirty flag set, and a start that could not read an existing copy
 * blocks saving so that copy is not overwritten.
 */
#include "core/profile/GameDataInfo.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string_view>

#include "core/store/FileUtil.h"
#include "core/store/Globals.h"
#include "core/store/PlayerPrefsDict.h"
#include "core/store/SaveSecret.h"
#include "core/util/EnumLookup.h"
#include "decoration/DataBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/BinaryReader.h"
#include "engine/lang/BinaryWriter.h"
#include "engine/lang/Format.h"
#include "engine/lang/Parse.h"
#include "meta/Achievements.h"
#include "meta/CelebrationReward.h"
#include "meta/TasksManager.h"
#include "meta/UIGuildNotify.h"

using Brantle::Common::FileUtil;
using engine::Clock;
using engine::DateTime;
using engine::Debug;
using Key = GameDataInfo::Key;

namespace {

// Save writes this number first and ReadCopy reads past it without comparing it. Raising it alone
// therefore changes nothing on load; a new layout also needs ReadCopy to branch on the value it
// reads.
constexpr int kFormatNumber = 1;
constexpr int kRedundancy = 1;
constexpr int kSlots = 5;

// The order in which a save writes the key table, and the order of the single values on load; the
// side effects of loading depend on the second.
constexpr GameDataInfo::Key kSaveOrder[] = {Key::AmountOfCoins,
                                            Key::HighestScore,
                                            Key::RaceHighestScore,
                                            Key::TopRunHadUp,
                                            Key::DailyLandingPayedOut,
                                            Key::CurrentCharacter,
                                            Key::CurrentMissionSet,
                                            Key::CurrentSideMissionSet,
                                            Key::CurrentTaskShowedSet,
                                            Key::SliverChestContainerCount,
                                            Key::AmountOfSliverChestsOpened,
                                            Key::OpenAppCount,
                                            Key::OpenAppCountDaily,
                                            Key::LastSliverOpenTime,
                                            Key::SliverChestOpenTime,
                                            Key::WatchLockCharTime,
                                            Key::WatchLockHelmTime,
                                            Key::BoxVideoWatchTime,
                                            Key::NotEnoughWatchTime,
                                            Key::NotEnoughBuildWatchTime,
                                            Key::RemoveADWatchTime,
                                            Key::LastPlayTime,
                                            Key::UpdateDateTime,
                                            Key::Version,
                                            Key::PlayTimes,
                                            Key::PlayOnceTimes,
                                            Key::PlayDailyTimes,
                                            Key::LivingRoomBuildAmount,
                                            Key::BedRoomBuildAmount,
                                            Key::DiningRoomBuildAmount,
                                            Key::BathRoomBuildAmount,
                                            Key::AmountOfSuperMysteryBoxesOpened,
                                            Key::AmountOfClickDayFreeCoins,
                                            Key::NewPlayerBuildProgress,
                                            Key::CollectPopupClick,
                                            Key::IsFirstOpenKey,
                                            Key::CopperChestOpenTime,
                                            Key::CopperChestNextTime,
                                            Key::CopperChestCountInday,
                                            Key::ShowRemoveAdOfRunNum,
                                            Key::GameOverDoubleCoinsShowCountOneDay,
                                            Key::GameOverDoubleCoinsShowCountTwoDay,
                                            Key::GameOverDoubleCoinsShowCountLastDay,
                                            Key::WatchDoublePlayerLevel,
                                            Key::LastGameOverDoubleCoinsDateTime,
                                            Key::PlayerLevel,
                                            Key::AutoShowChangePlayerName,
                                            Key::HadShowSpecialTrack,
                                            Key::IsNewPlayer,
                                            Key::ChangeLocalTime,
                                            Key::WatchLockCharNum,
                                            Key::ExchangePlayerPref,
                                            Key::DayFreeVideoGetCoinAmount,
                                            Key::OptionSound,
                                            Key::OptionEffect,
                                            Key::TodyNumClickFreeCoins,
                                            Key::IsTodyBoxVideo,
                                            Key::CollectPopupShow,
                                            Key::TutorialCompleted,
                                            Key::DialogueCompleted,
                                            Key::BoxVideoCoin,
                                            Key::BoxVideoGem,
                                            Key::HasRemoveAds,
                                            Key::HasSubscribed,
                                            Key::TranscendByLeadborad,
                                            Key::HasFacebookLogin,
                                            Key::FirstGameOverNoRemind,
                                            Key::GameOverDoubleConfirnNoRemind,
                                            Key::OneFreeTimeOpenGoldChest,
                                            Key::LastOpenFreeGoldChestDate,
                                            Key::LotteryLastDateTime,
                                            Key::ShowTrialPopupCount,
                                            Key::GameOverLotteryShowCount,
                                            Key::MenuSliderShow,
                                            Key::UpdateRewardIndex,
                                            Key::LotteryRemainCount,
                                            Key::UpdateFromLastApp,
                                            Key::NumberOfRunsSinceLastGuideline,
                                            Key::IsFirstOpenUpdate,
                                            Key::WeeklyHighestScore,
                                            Key::LastSubscriptionDate,
                                            Key::MainScreenShowCount,
                                            Key::GameOverScreenShowCount,
                                            Key::HasRated,
                                            Key::CurrentTrialProgress,
                                            Key::CurrentTrialIndex,
                                            Key::TotalTrialDays,
                                            Key::OpenAppCountPerDay,
                                            Key::LowPerformance,
                                            Key::AttributeFreeViewCount,
                                            Key::LastAttributerFreeViewDate,
                                            Key::GameOverTryShowCount,
                                            Key::LastGameOverTryShowDate,
                                            Key::LastGameOverDoubleCoinViewDate,
                                            Key::GameOverDoubleCoinViewCycleCount,
                                            Key::DonotClickGameOverDoubleCoinViewCount,
                                            Key::DecorateDataBase,
                                            Key::PlayerPrefsDict,
                                            Key::CurrentMissionSetProgress,
                                            Key::CurrentSideMissionSetProgress,
                                            Key::CollectedCharacterTokens,
                                            Key::AchievementProgress,
                                            Key::AchievementReward,
                                            Key::AchievementNotify,
                                            Key::DailyLandingInRow,
                                            Key::DailyLandingLastPayoutDayOfYear,
                                            Key::MissionCompletedSum,
                                            Key::UnlockingHelmetTypes,
                                            Key::UnlockingJigsawStatus,
                                            Key::CurrentHelmet,
                                            Key::CharacterAttribute,
                                            Key::AmountOfKeys,
                                            Key::BirthYear,
                                            Key::CharacterThemesUnlocked,
                                            Key::CharacterLastSelectedThemes,
                                            Key::UnlockedHelmetTypes,
                                            Key::PendingRewards,
                                            Key::NumberOfRuns,
                                            Key::FirstInstallDate,
                                            Key::AmountOfCopperChestsOpened};
// Two dependencies fix this order. CurrentTrialProgress stands before CurrentTrialIndex, because
// the index is checked against the length of the loaded list, and AmountOfSliverChestsOpened
// stands before OpenAppCountDaily, because ApplyCopy tests that amount right after the latter.
// Entries holding lists or tables are mostly read by ApplyCopy itself. A new single value needs a
// line here, a line in kSaveOrder and a case in both SaveKey and LoadScalarKey.
constexpr GameDataInfo::Key kLoadScalarOrder[] = {Key::AmountOfCoins,
                                                  Key::HighestScore,
                                                  Key::RaceHighestScore,
                                                  Key::TopRunHadUp,
                                                  Key::DailyLandingPayedOut,
                                                  Key::CurrentCharacter,
                                                  Key::CurrentMissionSet,
                                                  Key::CurrentSideMissionSet,
                                                  Key::CurrentTaskShowedSet,
                                                  Key::SliverChestContainerCount,
                                                  Key::LotteryRemainCount,
                                                  Key::AmountOfSliverChestsOpened,
                                                  Key::OpenAppCount,
                                                  Key::OpenAppCountDaily,
                                                  Key::LastSliverOpenTime,
                                                  Key::SliverChestOpenTime,
                                                  Key::WatchLockCharTime,
                                                  Key::WatchLockHelmTime,
                                                  Key::BoxVideoWatchTime,
                                                  Key::NotEnoughWatchTime,
                                                  Key::NotEnoughBuildWatchTime,
                                                  Key::RemoveADWatchTime,
                                                  Key::LastPlayTime,
                                                  Key::LotteryLastDateTime,
                                                  Key::UpdateDateTime,
                                                  Key::Version,
                                                  Key::LastGameOverDoubleCoinViewDate,
                                                  Key::GameOverDoubleCoinViewCycleCount,
                                                  Key::DonotClickGameOverDoubleCoinViewCount,
                                                  Key::PlayTimes,
                                                  Key::PlayOnceTimes,
                                                  Key::PlayDailyTimes,
                                                  Key::LivingRoomBuildAmount,
                                                  Key::BedRoomBuildAmount,
                                                  Key::DiningRoomBuildAmount,
                                                  Key::BathRoomBuildAmount,
                                                  Key::IsFirstOpenKey,
                                                  Key::AmountOfSuperMysteryBoxesOpened,
                                                  Key::AmountOfClickDayFreeCoins,
                                                  Key::CollectPopupClick,
                                                  Key::NewPlayerBuildProgress,
                                                  Key::AmountOfCopperChestsOpened,
                                                  Key::CopperChestOpenTime,
                                                  Key::CopperChestNextTime,
                                                  Key::CopperChestCountInday,
                                                  Key::HadShowSpecialTrack,
                                                  Key::IsNewPlayer,
                                                  Key::AutoShowChangePlayerName,
                                                  Key::ChangeLocalTime,
                                                  Key::OptionSound,
                                                  Key::OptionEffect,
                                                  Key::TranscendByLeadborad,
                                                  Key::HasFacebookLogin,
                                                  Key::FirstGameOverNoRemind,
                                                  Key::GameOverDoubleConfirnNoRemind,
                                                  Key::WatchLockCharNum,
                                                  Key::DayFreeVideoGetCoinAmount,
                                                  Key::ExchangePlayerPref,
                                                  Key::CollectPopupShow,
                                                  Key::IsTodyBoxVideo,
                                                  Key::TodyNumClickFreeCoins,
                                                  Key::TutorialCompleted,
                                                  Key::BoxVideoCoin,
                                                  Key::BoxVideoGem,
                                                  Key::HasRemoveAds,
                                                  Key::DialogueCompleted,
                                                  Key::HasSubscribed,
                                                  Key::OneFreeTimeOpenGoldChest,
                                                  Key::LastOpenFreeGoldChestDate,
                                                  Key::NumberOfRunsSinceLastGuideline,
                                                  Key::IsFirstOpenUpdate,
                                                  Key::WeeklyHighestScore,
                                                  Key::LastSubscriptionDate,
                                                  Key::ShowRemoveAdOfRunNum,
                                                  Key::GameOverDoubleCoinsShowCountOneDay,
                                                  Key::GameOverDoubleCoinsShowCountTwoDay,
                                                  Key::GameOverDoubleCoinsShowCountLastDay,
                                                  Key::WatchDoublePlayerLevel,
                                                  Key::PlayerLevel,
                                                  Key::LastGameOverDoubleCoinsDateTime,
                                                  Key::AmountOfKeys,
                                                  Key::CurrentTrialProgress,
                                                  Key::CurrentTrialIndex,
                                                  Key::TotalTrialDays,
                                                  Key::OpenAppCountPerDay,
                                                  Key::BirthYear,
                                                  Key::MenuSliderShow,
                                                  Key::UpdateRewardIndex,
                                                  Key::UpdateFromLastApp,
                                                  Key::ShowTrialPopupCount,
                                                  Key::GameOverLotteryShowCount,
                                                  Key::PendingRewards,
                                                  Key::MainScreenShowCount,
                                                  Key::GameOverScreenShowCount,
                                                  Key::HasRated,
                                                  Key::LowPerformance,
                                                  Key::AttributeFreeViewCount,
                                                  Key::LastAttributerFreeViewDate,
                                                  Key::GameOverTryShowCount,
                                                  Key::LastGameOverTryShowDate,
                                                  Key::NumberOfRuns,
                                                  Key::FirstInstallDate};

// Owned by this file: Instance creates the profile, and the cleanup it registers deletes it and
// sets the pointer back to null, so a later call would build and load a new one.
GameDataInfo* instance = nullptr;

// Cuts the text at each separator and keeps empty pieces: "1,,2" gives "1", "" and "2", and empty
// text gives one empty piece, not none. The pieces are views into the text, so the text must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Copies the pieces into strings of their own for the Globals converters. Because empty text
// yields one empty piece, the callers test for empty text before they come here.
std::vector<std::string> SplitToStrings(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::string_view piece : Split(text, ','))
        pieces.emplace_back(piece);
    return pieces;
}

std::string KeyName(Key key) {
    return engine::EnumToString(key);
}

// A saved array that does not have its fixed length is padded or cut to it, so later indexing is safe.
void FitLength(std::vector<int>& values, size_t length, int fill, const char* what) {
    // The usual case, a list that already has its length, returns without a log line.
    if (values.size() == length) return;
    Debug::LogWarning(std::string("Player profile: ") + what + " holds " + std::to_string(values.size()) +
                      " values instead of " + std::to_string(length) + "; it is fitted to its length");
    // The leading values keep their places: 2,5 fitted to three with fill 0 becomes 2,5,0, and
    // 1,2,3,4 fitted to three becomes 1,2,3. Values past the length are dropped.
    values.resize(length, fill);
}

// A table about to be saved, without the entries whose key has no name: such a key could not be read
// back, and the file store would refuse the whole save for it.
template <class Map>
Map Nameable(const Map& table, const char* what) {
    // The result is a separate table, so the entry without a name stays in the profile in memory
    // and is left out of the saved bytes alone.
    Map kept;
    for (const auto& [key, value] : table) {
        if (EnumLookup::DeclaredName(key) == nullptr) {
            Debug::LogError(std::string("Player profile: an entry of ") + what + " under " +
                            engine::EnumToString(key) + " has no name; it is not saved");
            continue;
        }
        kept[key] = value;
    }
    return kept;
}

// An enum-to-integer record whose unknown names are skipped (logged) instead of failing the read, so
// one stock the game no longer knows does not cost the player the whole profile. Only a record cut
// short fails.
template <engine::EnumNames E>
std::optional<OrderedDictionary<E, int>> ReadCountedTable(engine::BinaryReader& reader, const char* what) {
    // The record is a 32-bit count followed by that many pairs of a name string and a 32-bit
    // value. Both tables after the key table have this form, so the reader must stand exactly at
    // the count when this is called.
    const int32_t count = reader.ReadInt32();
    // A negative count cannot come from a whole record, so it is handled like a failed read
    // instead of as an empty table.
    if (reader.Failed() || count < 0) return std::nullopt;
    OrderedDictionary<E, int> table;
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = reader.ReadString();
        // The value is read before the name is judged. Skipping an unknown name without reading
        // its number would leave the reader in the middle of a pair and garble the rest of the
        // record.
        const int32_t value = reader.ReadInt32();
        // Checked for each pair, so a count larger than the data ends at the first failed read
        // rather than filling the table with empty names.
        if (reader.Failed()) return std::nullopt;
        E key{};
        if (!EnumLookup::FindByNameIgnoringCase(name, key)) {
            Debug::LogWarning(std::string("Player profile: unknown ") + what + " \"" + name +
                              "\" is skipped");
            continue;
        }
        // A name that occurs twice, or in two spellings that differ only in case, ends with the
        // value of the later pair.
        table[key] = value;
    }
    return table;
}

}  // namespace

// The parsed content of one saved copy, with the key entries still in text form. ReadCopy fills it
// completely before ApplyCopy touches a member, so a copy that breaks off halfway leaves the
// profile unchanged and Load can go on to the next one.
struct GameDataInfo::SavedCopy {
    KeyTable keys;
    OrderedDictionary<PropType, int> stocks;
    OrderedDictionary<AttributeType, int> tokens;
};

// Prepares what a load or a new profile builds on: the zeroed amounts, the length of the
// per-character array and the integrity secret. It reads no saved copy; Instance does that
// afterwards through Load.
GameDataInfo::GameDataInfo() {
    // NOTSET gets no entry. The four real attributes start at 0 so that they are in the table even
    // when a loaded copy does not mention them, since ApplyCopy sets just the entries the copy
    // holds.
    for (AttributeType t : {AttributeType::CM, AttributeType::DM, AttributeType::DC, AttributeType::FP}) {
        _attributeTokenTypeAmounts[t] = 0;
    }
    for (PropType t :
         {PropType::helmet, PropType::headsprint, PropType::sliverChest, PropType::scorebooster}) {
        _upgradeAmounts[t] = 0;
    }
    // Indexed by character type, so it reaches the highest playable type of the catalogue.
    int length = 0;
    // The length is the highest playable type number plus one, not the number of catalogue
    // entries: types 0, 1 and 4 give length 5, with unused places at 2 and 3. Types below 0 or
    // from kPlayableCount upward do not count.
    for (const auto& [type, model] : Characters::characterData) {
        const int n = static_cast<int>(type);
        if (n >= 0 && n < Characters::kPlayableCount) length = std::max(length, n + 1);
    }
    // A length of 0 means that no playable character was found. The flag is set here once and
    // never raised later in this code, so loading the catalogue after the profile was built does
    // not make Save work.
    _catalogueLoaded = length > 0;
    if (!_catalogueLoaded)
        Debug::LogError(
            "Player profile: the character catalogue is not loaded; the profile will not be saved");
    _collectedCharacterPrice.assign(static_cast<size_t>(length), 0);
    // May come back empty. Load and Save both test it: without the secret, Load starts a new
    // profile and Save writes nothing.
    _secret = SaveSecret::Load();
}

GameDataInfo::~GameDataInfo() = default;

// Creates and loads the profile on first use and returns the same one afterwards. The pointer is
// set without a lock, so the first call must not run on two threads at once.
GameDataInfo& GameDataInfo::Instance() {
    if (instance == nullptr) {
        // Stored before loading, so a use during the load finds this profile instead of making another.
        instance = new GameDataInfo();
        // The cleanup frees the profile without writing it, as the destructor does nothing of its
        // own. Changes still pending at shutdown have to go through SaveIfDirty before this runs.
        engine::Singletons::Register([] {
            delete instance;
            instance = nullptr;
        });
        instance->Load();
    }
    return *instance;
}

// Adds in 64 bits, where two ints cannot overflow, and clamps the sum to the range of int. INT_MAX
// plus 1 stays INT_MAX instead of turning negative, while 5 plus -8 gives -3 as usual.
int GameDataInfo::AddSaturated(int value, int amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// Only marks the profile as changed. The write happens at the next SaveIfDirty, so a run of
// changes in between costs one write.
void GameDataInfo::ImmediatelySave() {
    _dirty = true;
}

// Save clears the flag only after a successful write, so a failed one is tried again at the next
// call.
void GameDataInfo::SaveIfDirty() {
    if (_dirty) Save();
}

// The base path of the profile, not necessarily the name of one file: Load asks FileUtil which
// copies belong to it, and Save hands it over together with the number of slots.
std::string GameDataInfo::GetSavePath() {
    return Globals::GetUserDataPath() + "/playerdata";
}

// Always succeeds and leaves the external path empty; Load goes on with the first path.
bool GameDataInfo::TryGetLoadPaths(std::string& path, std::string& externalPath) {
    path = GetSavePath();
    externalPath.clear();
    return true;
}

// ---- Text forms of single entries ----

const std::string* GameDataInfo::Find(const KeyTable& table, Key key) {
    // Null means that the entry is absent, which the loaders keep apart from an entry that is
    // present but empty. The pointer leads into the table, so it is valid only while the table
    // lives and the entry stays in it.
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// Called for text that is present but cannot be parsed. An absent entry takes its default without
// a log line, since a copy written before a key existed simply does not have it.
void GameDataInfo::LogUnreadable(Key key, const std::string& text) {
    Debug::LogWarning("Player profile: entry " + KeyName(key) + " \"" + text +
                      "\" does not read; it takes its default");
}

// The pattern the single-value loaders share: absent gives the default silently, readable text
// gives its value, and text such as "abc" gives the default and a warning. A bad entry therefore
// costs one value and does not fail the load.
int GameDataInfo::LoadInt(const KeyTable& table, Key key, int defaultValue) {
    const std::string* text = Find(table, key);
    if (text == nullptr) return defaultValue;
    // Parsed into a local, so whatever a failed parse leaves behind is not returned.
    int value = 0;
    if (engine::TryParseInt(*text, value)) return value;
    LogUnreadable(key, *text);
    return defaultValue;
}

bool GameDataInfo::LoadBool(const KeyTable& table, Key key, bool defaultValue) {
    const std::string* text = Find(table, key);
    if (text == nullptr) return defaultValue;
    bool value = false;
    if (engine::TryParseBool(*text, value)) return value;
    LogUnreadable(key, *text);
    return defaultValue;
}

DateTime GameDataInfo::LoadDateTime(const KeyTable& table, Key key, DateTime defaultValue) {
    const std::string* text = Find(table, key);
    // Empty text counts as absent here and gives no warning, unlike in LoadInt, where empty text
    // goes to the parser.
    if (text == nullptr || text->empty()) return defaultValue;
    DateTime value;
    // A parsed date is returned with the kind Unspecified, whether it was saved from a UTC or a
    // local time. The default keeps the kind the caller gave it, so code that uses the kind can
    // meet both.
    if (DateTime::TryParse(*text, value))
        return DateTime::SpecifyKind(value, engine::DateTimeKind::Unspecified);
    LogUnreadable(key, *text);
    return defaultValue;
}

// Returns false and leaves the output alone when the entry is absent, empty or unreadable.
// ApplyCopy depends on this: it keeps the present jigsaw state, or leaves a progress list unset,
// when nothing was read.
bool GameDataInfo::TryLoadIntArray(const KeyTable& table, Key key, std::vector<int>& value) {
    const std::string* text = Find(table, key);
    if (text == nullptr || text->empty()) return false;
    std::optional<std::vector<int>> numbers = Globals::convertAllStringToInt(SplitToStrings(*text));
    // The converter answers for the list as a whole, so a list it rejects is dropped entirely and
    // not loaded in part, which would shift the later values to wrong places.
    if (!numbers) {
        LogUnreadable(key, *text);
        return false;
    }
    value = std::move(*numbers);
    return true;
}

std::vector<int> GameDataInfo::LoadIntArray(const KeyTable& table, Key key,
                                            const std::vector<int>& defaultValue) {
    // Falls back to the whole default list; values from the entry and from the default are never
    // mixed.
    std::vector<int> value;
    return TryLoadIntArray(table, key, value) ? value : defaultValue;
}

// An entry that is present but empty returns empty text, not the default. Nothing is logged,
// because any text is valid at this level and the converters that receive it judge its content.
std::string GameDataInfo::LoadString(const KeyTable& table, Key key, const std::string& defaultValue) {
    const std::string* text = Find(table, key);
    return text == nullptr ? defaultValue : *text;
}

std::vector<bool> GameDataInfo::LoadBoolArray(const KeyTable& table, Key key,
                                              const std::vector<bool>& defaultValue) {
    const std::string* text = Find(table, key);
    // Empty text is what SaveBoolArray writes for an empty list, so it gives the default without a
    // warning.
    if (text == nullptr || text->empty()) return defaultValue;
    std::optional<std::vector<bool>> flags = Globals::convertAllStringToBool(SplitToStrings(*text));
    if (flags) return std::move(*flags);
    LogUnreadable(key, *text);
    return defaultValue;
}

int64_t GameDataInfo::LoadLong(const KeyTable& table, Key key, int64_t defaultValue) {
    const std::string* text = Find(table, key);
    if (text == nullptr) return defaultValue;
    int64_t value = 0;
    if (engine::TryParseInt64(*text, value)) return value;
    LogUnreadable(key, *text);
    return defaultValue;
}

// Loads an enum by its saved name. An absent entry gives the default silently, while text that
// does not parse or names no declared member gives the default and a warning.
template <engine::EnumNames E>
E GameDataInfo::LoadEnum(const KeyTable& table, Key key, E defaultValue) {
    const std::string* text = Find(table, key);
    if (text == nullptr) return defaultValue;
    E value{};
    // A number is accepted only for a named member: an unnamed value would reach catalogue lookups.
    if (engine::TryParseEnum(*text, value) && EnumLookup::DeclaredName(value) != nullptr) return value;
    LogUnreadable(key, *text);
    return defaultValue;
}

void GameDataInfo::SaveInt(KeyTable& table, Key key, int value) {
    table[key] = engine::Format("{0}", value);
}

// The words are fixed here, and LoadBool reads them back through TryParseBool; a change of
// spelling has to suit that parser and the copies already saved.
void GameDataInfo::SaveBool(KeyTable& table, Key key, bool value) {
    table[key] = value ? "True" : "False";
}

// Writes the default text form of the date, which LoadDateTime must be able to parse again. The
// text goes back through SpecifyKind there, so the kind of the value does not survive the round
// trip.
void GameDataInfo::SaveDateTime(KeyTable& table, Key key, DateTime value) {
    table[key] = value.ToString();
}

void GameDataInfo::SaveLong(KeyTable& table, Key key, int64_t value) {
    table[key] = engine::Format("{0}", value);
}

// Joins the numbers with commas and drops the last one: 3, 0 and 7 become "3,0,7". An empty list
// becomes empty text, which TryLoadIntArray reports as absent, so an empty list and no list look
// the same after a load.
void GameDataInfo::SaveIntArray(KeyTable& table, Key key, const std::vector<int>& value) {
    std::string text;
    for (const std::string& piece : Globals::convertAllIntToString(value))
        text += piece + ",";
    if (!text.empty()) text.pop_back();
    table[key] = text;
}

void GameDataInfo::SaveString(KeyTable& table, Key key, const std::string& value) {
    table[key] = value;
}

// The same comma form as for numbers, and again an empty list becomes empty text that loads as the
// default.
void GameDataInfo::SaveBoolArray(KeyTable& table, Key key, const std::vector<bool>& value) {
    std::string text;
    for (const std::string& piece : Globals::convertAllBoolToString(value))
        text += piece + ",";
    if (!text.empty()) text.pop_back();
    table[key] = text;
}

// Writes the member's name, not its number, so reordering or renumbering an enum does not change
// what saved copies mean, while renaming a member does.
template <engine::EnumNames E>
void GameDataInfo::SaveEnum(KeyTable& table, Key key, E value) {
    const char* name = EnumLookup::DeclaredName(value);
    if (name == nullptr) {
        // Skipped rather than failing the save: the entry then loads as its default.
        Debug::LogError("Player profile: entry " + KeyName(key) + " holds " + engine::EnumToString(value) +
                        ", which has no name; it is not saved");
        return;
    }
    table[key] = name;
}

// Joins the rewards with semicolons, the separator GetRewardsFromString splits at, so the text of
// a single reward must not contain one. Null rewards are left out and do not come back on load.
std::string GameDataInfo::GetStringFromRewards(
    const std::vector<std::shared_ptr<CelebrationReward>>& rewards) {
    std::string text;
    for (const std::shared_ptr<CelebrationReward>& reward : rewards) {
        if (reward != nullptr) text += reward->ToString() + ";";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::vector<std::shared_ptr<CelebrationReward>> GameDataInfo::GetRewardsFromString(
    std::string_view rewardsAsString) {
    std::vector<std::shared_ptr<CelebrationReward>> rewards;
    for (std::string_view piece : Split(rewardsAsString, ';')) {
        // Skips the single empty piece that empty text yields, and the gap between two separators,
        // without a warning. An entry with no pending rewards thus gives an empty list.
        if (piece.empty()) continue;
        auto reward = std::make_shared<CelebrationReward>();
        if (!reward->PopulateFromString(piece)) {
            // Only that one is lost: the others are still owed to the player.
            Debug::LogWarning("Player profile: a pending reward \"" + std::string(piece) +
                              "\" does not read; it is skipped");
            continue;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::string GameDataInfo::GetStringFromRewards() const {
    return GetStringFromRewards(_pendingRewards);
}

// Replaces the pending rewards with those in the text; it does not add to them. Rewards that are
// pending at the time of the call are gone afterwards.
void GameDataInfo::SetRewardsFromString(const std::string& rewardsAsString) {
    _pendingRewards = GetRewardsFromString(rewardsAsString);
}

// ---- Save ----

void GameDataInfo::SaveKey(KeyTable& table, Key key) const {
    // Writes the member that belongs to the key into the table, in the form the matching load
    // expects. There is no default case, so a compiler that checks switches over enums can point
    // out a key that has none. An entry that is not written here takes its default on the next
    // load.
    switch (key) {
        case Key::AmountOfCoins:
            SaveInt(table, key, _amountOfCoins);
            break;
        case Key::HighestScore:
            SaveInt(table, key, _highestScore);
            break;
        case Key::RaceHighestScore:
            SaveInt(table, key, _raceHighestScore);
            break;
        case Key::TopRunHadUp:
            SaveBool(table, key, _topRunHadUp);
            break;
        case Key::DailyLandingPayedOut:
            SaveBool(table, key, _dailyLandingPayedOut);
            break;
        case Key::CurrentCharacter:
            SaveInt(table, key, _currentCharacter);
            break;
        // The saved entry name and the member name differ here. LoadScalarKey uses the same pair,
        // and saved copies are looked up by the entry name, so the key must keep its name even
        // when the member is renamed.
        case Key::CurrentMissionSet:
            SaveInt(table, key, _currentTaskSet);
            break;
        case Key::SliverChestContainerCount:
            SaveInt(table, key, _sliverChestContainerCount);
            break;
        case Key::AmountOfSliverChestsOpened:
            SaveInt(table, key, _amountOfSliverChestsOpened);
            break;
        case Key::TutorialCompleted:
            SaveBool(table, key, _tutorialCompleted);
            break;
        case Key::DialogueCompleted:
            SaveBool(table, key, _dialogueCompleted);
            break;
        case Key::DailyLandingInRow:
            SaveInt(table, key, _dailyLandingInRow);
            break;
        case Key::MissionCompletedSum:
            SaveInt(table, key, _taskCompletedSum);
            break;
        case Key::NumberOfRunsSinceLastGuideline:
            SaveInt(table, key, _numberOfRunsSinceLastGuide);
            break;
        case Key::IsFirstOpenUpdate:
            SaveBool(table, key, _isFirstOpenUpdate);
            break;
        case Key::WeeklyHighestScore:
            SaveInt(table, key, _weeklyHighestScore);
            break;
        // This entry carries _lastPlayDate, whatever its name suggests; LoadScalarKey reads it
        // back into the same member.
        case Key::LastSubscriptionDate:
            SaveDateTime(table, key, _lastPlayDate);
            break;
        case Key::DailyLandingLastPayoutDayOfYear:
            SaveInt(table, key, _dailyLandingLastPayoutDayOfYear);
            break;
        // Holds the count of opened gold chests. The entry name is what existing copies contain,
        // so renaming the key would make their value load as 0.
        case Key::AmountOfSuperMysteryBoxesOpened:
            SaveInt(table, key, _amountOfGoldChestsOpened);
            break;
        case Key::SliverChestOpenTime:
            SaveDateTime(table, key, _sliverChestOpenTime);
            break;
        case Key::LastSliverOpenTime:
            SaveDateTime(table, key, _lastOpenSliverTime);
            break;
        case Key::CopperChestOpenTime:
            SaveDateTime(table, key, _copperChestOpenTime);
            break;
        // Holds the time of the last free view, not a time that lies ahead, as the member shows.
        case Key::CopperChestNextTime:
            SaveDateTime(table, key, _copperChestLastFreeViewTime);
            break;
        case Key::CopperChestCountInday:
            SaveInt(table, key, _viewOfCopperChestOpendCountInDay);
            break;
        case Key::HadShowSpecialTrack:
            SaveBool(table, key, _hadShowSpecialTrack);
            break;
        case Key::ExchangePlayerPref:
            SaveBool(table, key, _exchangePlayerPref);
            break;
        case Key::OptionSound:
            SaveBool(table, key, _optionSound);
            break;
        case Key::OptionEffect:
            SaveBool(table, key, _optionEffect);
            break;
        case Key::DayFreeVideoGetCoinAmount:
            SaveInt(table, key, _dayFreeVideoGetCoinAmount);
            break;
        case Key::WatchLockCharNum:
            SaveInt(table, key, _watchLockCharNum);
            break;
        case Key::TodyNumClickFreeCoins:
            SaveInt(table, key, _todyNumClickFreeCoins);
            break;
        case Key::IsTodyBoxVideo:
            SaveDateTime(table, key, _isTodyBoxVideo);
            break;
        case Key::AmountOfKeys:
            SaveInt(table, key, _amountOfKeys);
            break;
        case Key::IsFirstOpenKey:
            SaveBool(table, key, _isFirstOpenKey);
            break;
        case Key::NumberOfRuns:
            SaveInt(table, key, _numberOfRuns);
            break;
        case Key::FirstInstallDate:
            SaveDateTime(table, key, _firstInstallDate);
            break;
        case Key::AmountOfCopperChestsOpened:
            SaveInt(table, key, _amountOfCopperChestsOpened);
            break;
        case Key::MainScreenShowCount:
            SaveInt(table, key, _mainScreenShowCount);
            break;
        case Key::GameOverScreenShowCount:
            SaveInt(table, key, _gameOverScreenShowCount);
            break;
        case Key::LastAttributerFreeViewDate:
            SaveDateTime(table, key, _lastAttributerFreeViewDate);
            break;
        case Key::HasRated:
            SaveBool(table, key, _hasRated);
            break;
        case Key::LowPerformance:
            SaveBool(table, key, _isLowPerformance);
            break;
        case Key::MenuSliderShow:
            SaveBool(table, key, _menuSliderShow);
            break;
        case Key::UpdateRewardIndex:
            SaveInt(table, key, _updateRewardIndex);
            break;
        case Key::UpdateFromLastApp:
            SaveBool(table, key, _updateFromLastApp);
            break;
        case Key::AttributeFreeViewCount:
            SaveInt(table, key, _attributeFreeViewCount);
            break;
        case Key::CurrentTaskShowedSet:
            SaveInt(table, key, _currentTaskShowedSet);
            break;
        case Key::WatchLockCharTime:
            SaveDateTime(table, key, _watchLockCharTime);
            break;
        case Key::BoxVideoWatchTime:
            SaveDateTime(table, key, _boxVideoWatchTime);
            break;
        case Key::Version:
            SaveInt(table, key, _version);
            break;
        case Key::WatchLockHelmTime:
            SaveDateTime(table, key, _watchLockHelmTime);
            break;
        case Key::BoxVideoCoin:
            SaveBool(table, key, _boxVideo_Coin);
            break;
        case Key::BoxVideoGem:
            SaveBool(table, key, _boxVideo_Gem);
            break;
        case Key::HasRemoveAds:
            SaveBool(table, key, _hasRemoveAds);
            break;
        case Key::HasSubscribed:
            SaveBool(table, key, _hasSubscribed);
            break;
        case Key::OneFreeTimeOpenGoldChest:
            SaveInt(table, key, _oneTimeFreeGoldChest);
            break;
        case Key::LastOpenFreeGoldChestDate:
            SaveDateTime(table, key, _lastFreeOpenGoldChestDate);
            break;
        // Stores _gameOverFullAdCount, a counter that starts at 0 both in a new profile and when
        // the entry is absent.
        case Key::ShowRemoveAdOfRunNum:
            SaveInt(table, key, _gameOverFullAdCount);
            break;
        case Key::LivingRoomBuildAmount:
            SaveInt(table, key, _livingRoomBuildAmount);
            break;
        case Key::BedRoomBuildAmount:
            SaveLong(table, key, _bedRoomBuildAmount);
            break;
        case Key::AmountOfClickDayFreeCoins:
            SaveInt(table, key, _amountOfClickDayFreeCoins);
            break;
        case Key::NewPlayerBuildProgress:
            SaveInt(table, key, _newPlayerBuildProgress);
            break;
        case Key::NotEnoughWatchTime:
            SaveDateTime(table, key, _notEnoughWatchTime);
            break;
        case Key::NotEnoughBuildWatchTime:
            SaveDateTime(table, key, _notEnoughBuildWatchTime);
            break;
        case Key::RemoveADWatchTime:
            SaveDateTime(table, key, _removeADWatchTime);
            break;
        case Key::DiningRoomBuildAmount:
            SaveInt(table, key, _diningRoomBuildAmount);
            break;
        case Key::CurrentSideMissionSet:
            SaveInt(table, key, _currentSideMissionSet);
            break;
        case Key::BirthYear:
            SaveInt(table, key, _birthYear);
            break;
        case Key::ChangeLocalTime:
            SaveBool(table, key, _changeLocalTime);
            break;
        case Key::LastPlayTime:
            SaveDateTime(table, key, _lastPlayTime);
            break;
        case Key::BathRoomBuildAmount:
            SaveInt(table, key, _bathRoomBuildAmount);
            break;
        case Key::ShowTrialPopupCount:
            SaveInt(table, key, _showTrialPopupCount);
            break;
        case Key::GameOverTryShowCount:
            SaveInt(table, key, _gameOverTryShowCount);
            break;
        case Key::LastGameOverTryShowDate:
            SaveDateTime(table, key, _lastgameOverTryShowDate);
            break;
        case Key::OpenAppCount:
            SaveInt(table, key, _openAppCount);
            break;
        case Key::OpenAppCountDaily:
            SaveInt(table, key, _openAppCountDaily);
            break;
        case Key::UpdateDateTime:
            SaveDateTime(table, key, _updateDateTime);
            break;
        case Key::FirstGameOverNoRemind:
            SaveBool(table, key, _firstGameOverNoRemind);
            break;
        case Key::GameOverDoubleConfirnNoRemind:
            SaveBool(table, key, _gameOverDoubleConfirmNoRemind);
            break;
        case Key::LotteryLastDateTime:
            SaveDateTime(table, key, _lastLotteryFreeViewDateTime);
            break;
        case Key::LotteryRemainCount:
            SaveInt(table, key, _lotteryWatchViewRemainCount);
            break;
        case Key::PlayTimes:
            SaveInt(table, key, _playTimes);
            break;
        case Key::PlayOnceTimes:
            SaveInt(table, key, _playOnceTimes);
            break;
        case Key::PlayDailyTimes:
            SaveInt(table, key, _playDailyTimes);
            break;
        case Key::GameOverDoubleCoinsShowCountOneDay:
            SaveInt(table, key, _gameOverDoubleCoinsShowCountOneDay);
            break;
        case Key::GameOverDoubleCoinsShowCountTwoDay:
            SaveInt(table, key, _gameOverDoubleCoinsShowCountTwoDay);
            break;
        case Key::GameOverDoubleCoinsShowCountLastDay:
            SaveInt(table, key, _gameOverDoubleCoinsShowCountLastDay);
            break;
        case Key::WatchDoublePlayerLevel:
            SaveInt(table, key, _watchDoublePlayerLevel);
            break;
        case Key::PlayerLevel:
            SaveInt(table, key, _playerLevel);
            break;
        case Key::LastGameOverDoubleCoinsDateTime:
            SaveDateTime(table, key, _lastGameOverDoubleCoinsDateTime);
            break;
        case Key::LastGameOverDoubleCoinViewDate:
            SaveDateTime(table, key, _lastGameOverDoubleCoinViewDate);
            break;
        case Key::GameOverDoubleCoinViewCycleCount:
            SaveInt(table, key, _gameOverDoubleCoinViewCycleCount);
            break;
        case Key::DonotClickGameOverDoubleCoinViewCount:
            SaveInt(table, key, _donotClickGameOverDoubleCoinViewCount);
            break;
        case Key::CurrentTrialIndex:
            SaveInt(table, key, _currentTrialIndex);
            break;
        case Key::TotalTrialDays:
            SaveInt(table, key, _totalTrialDays);
            break;
        case Key::GameOverLotteryShowCount:
            SaveInt(table, key, _gameOverLotteryShowCount);
            break;
        case Key::IsNewPlayer:
            SaveBool(table, key, _isNewPlayer);
            break;
        case Key::OpenAppCountPerDay:
            SaveInt(table, key, _openAppCountPerDay);
            break;
        case Key::HasFacebookLogin:
            SaveBool(table, key, _hasFacebookLogin);
            break;
        case Key::TranscendByLeadborad:
            SaveBool(table, key, _transcendByLeadborad);
            break;
        case Key::AutoShowChangePlayerName:
            SaveBool(table, key, _autoShowChangePlayerName);
            break;
        case Key::CollectPopupClick:
            SaveDateTime(table, key, _collectPopupClick);
            break;
        case Key::CollectPopupShow:
            SaveBool(table, key, _collectPopupShow);
            break;
        case Key::CurrentMissionSetProgress:
            // Without a chosen set, which is -1, no progress entry is written and the list is
            // unset after the next load. With a chosen set but no list yet, empty text is written,
            // which TryLoadIntArray also reports as absent, so the list stays unset in that case
            // too.
            if (_currentTaskSet >= 0)
                SaveIntArray(table, key, _currentTaskProgress.value_or(std::vector<int>()));
            break;
        case Key::CurrentSideMissionSetProgress:
            // The same rule as for the main set: progress is saved only while a side set is
            // chosen.
            if (_currentSideMissionSet >= 0) {
                SaveIntArray(table, key, _currentSideMissionProgress.value_or(std::vector<int>()));
            }
            break;
        // The position in the list is the character's type number, so the saved list stays
        // meaningful only while those numbers do not change.
        case Key::CollectedCharacterTokens:
            SaveIntArray(table, key, _collectedCharacterPrice);
            break;
        case Key::AchievementProgress:
            // The fixed-size array is copied into a vector because SaveIntArray takes one.
            // ApplyCopy accepts a list of another length, so the number of achievements may differ
            // between the saving and the loading game.
            SaveIntArray(table, key,
                         std::vector<int>(_achievementProgress.begin(), _achievementProgress.end()));
            break;
        case Key::AchievementReward:
            SaveBoolArray(table, key,
                          std::vector<bool>(_achievementReward.begin(), _achievementReward.end()));
            break;
        case Key::AchievementNotify:
            SaveBoolArray(table, key,
                          std::vector<bool>(_achievementNotify.begin(), _achievementNotify.end()));
            break;
        case Key::UnlockingHelmetTypes:
            SaveEnum(table, key, _helmetUnlocking);
            break;
        case Key::UnlockingJigsawStatus:
            SaveIntArray(table, key, _helmetJigsawStatus);
            break;
        case Key::CurrentHelmet:
            SaveEnum(table, key, _currentHelmet);
            break;
        // The table is passed through Nameable first, so one character without a declared name
        // costs its own tiers and not the whole save.
        case Key::CharacterAttribute:
            SaveString(table, key,
                       Globals::ConvertEnumAndIntArrayOfDictToString(
                           Nameable(_characterAttributeTiers, "the attribute tiers")));
            break;
        case Key::CharacterThemesUnlocked:
            SaveString(table, key,
                       Globals::ConvertEnumAndIntArrayOfDictToString(
                           Nameable(_characterThemesUnlocked, "the unlocked outfits")));
            break;
        case Key::CharacterLastSelectedThemes:
            SaveString(table, key,
                       Globals::ConvertEnumAndIntDictToString(
                           Nameable(_lastSelectedThemes, "the selected outfits")));
            break;
        case Key::UnlockedHelmetTypes:
            SaveString(
                table, key,
                Globals::ConvertEnumAndBoolDictToString(Nameable(_helmetUnlockStatus, "the helmet unlocks")));
            break;
        case Key::PendingRewards:
            SaveString(table, key, GetStringFromRewards());
            break;
        // The decoration store keeps its own format; its whole state travels inside the profile as
        // one string entry, and ApplyCopy hands that string back to it.
        case Key::DecorateDataBase:
            SaveString(table, key, Cultivate::DataBase::Instance().Save());
            break;
        // Saved as text made by the key-value store itself. ApplyCopy gives it to SimpleParse, and
        // only when the entry exists.
        case Key::PlayerPrefsDict:
            SaveString(table, key, PlayerPrefsDict::ToSimpleJson());
            break;
        case Key::CurrentTrialProgress:
            SaveIntArray(table, key, _currentTrialProgress);
            break;
        // Writes nothing. The key is not in kSaveOrder either, so a saved copy made here does not
        // contain it.
        case Key::NewTopRunData:
            break;
    }
}

// Writes the whole profile as a new saved copy, or nothing at all. The checks at the top protect
// what is already on disk, and each of them leaves the dirty flag as it was.
void GameDataInfo::Save() {
    if (!_secret) {
        Debug::LogError("Error saving player info: the save file's integrity secret is missing");
        return;
    }
    // Without the catalogue the per-character array has length 0, so a save now would write an
    // empty list over the characters the player has collected.
    if (!_catalogueLoaded) {
        Debug::LogError(
            "Error saving player info: the character catalogue was not loaded, so the characters the player "
            "owns are unknown; the saved profile is left as it is");
        return;
    }
    // Load fills this text when a copy exists but could not be read, or when the folder could not
    // be listed. Nothing here clears it, so saving stays off for as long as this profile object
    // lives.
    if (!_unreadableCopies.empty()) {
        Debug::LogError("Error saving player info: " + _unreadableCopies +
                        " at start-up; the saved profile is left as it is");
        return;
    }
    // The content is first built completely in memory. A table that cannot be written is therefore
    // noticed before FileUtil::Save touches a file.
    engine::BinaryWriter writer;
    writer.WriteInt32(kFormatNumber);
    // Filled by SaveKey in the order of kSaveOrder. A key that is missing from that list is not
    // saved, even if SaveKey has a case for it.
    KeyTable table;
    for (Key key : kSaveOrder)
        SaveKey(table, key);
    Brantle::Common::FileError error = FileUtil::WriteEnumStringDictionary(writer, table);
    // From here on each step runs only if the one before it succeeded, so the first error is the
    // one that gets logged and no file is written after it. The order of key table, stocks and
    // tokens must match the one in ReadCopy.
    if (error.ok()) error = FileUtil::WriteEnumToIntOfDict(writer, Nameable(_upgradeAmounts, "the stocks"));
    if (error.ok()) {
        error = FileUtil::WriteEnumToIntOfDict(writer,
                                               Nameable(_attributeTokenTypeAmounts, "the attribute tokens"));
    }
    if (error.ok()) {
        const std::vector<uint8_t>& bytes = writer.Bytes();
        error = FileUtil::Save(GetSavePath(), bytes, *_secret, 0, static_cast<int>(bytes.size()), kRedundancy,
                               kSlots);
    }
    if (!error.ok()) {
        Debug::LogError("Error saving player info: " + error.ToString());
        return;
    }
    // Reached only after the file store reported success; each earlier return keeps the profile
    // marked as changed, so SaveIfDirty tries again.
    _dirty = false;
}

// ---- Load ----

std::optional<GameDataInfo::SavedCopy> GameDataInfo::ReadCopy(std::span<const uint8_t> data,
                                                              std::string& problem) {
    // Reads the parts in the order Save writes them: format number, key table, stocks, tokens. On
    // failure it returns nothing and puts the reason in the problem text for Load to log. It
    // changes no member, which lets the preview overload of Load use it as well.
    engine::BinaryReader reader(data);
    reader.ReadInt32();  // the format number, which no version has changed yet
    auto keys = FileUtil::ReadEnumStringDictionary<Key, KeyTable>(reader);
    if (!keys.ok()) {
        problem = "its key table does not read (" + keys.error.ToString() + ")";
        return std::nullopt;
    }
    // Unknown stock names were already skipped inside this call, so an empty result means that the
    // record itself broke off. The tokens follow directly and could not be found after that, so
    // reading stops here.
    std::optional<OrderedDictionary<PropType, int>> stocks = ReadCountedTable<PropType>(reader, "stock");
    if (!stocks) {
        problem = "its stock table is cut short";
        return std::nullopt;
    }
    std::optional<OrderedDictionary<AttributeType, int>> tokens =
        ReadCountedTable<AttributeType>(reader, "attribute token");
    if (!tokens) {
        problem = "its attribute token table is cut short";
        return std::nullopt;
    }
    return SavedCopy{std::move(keys.value), std::move(*stocks), std::move(*tokens)};
}

std::string GameDataInfo::KeepDamagedCopyAside(const std::string& file) {
    // Names that end in a word, never a number, so the kept copy is not taken for a slot again.
    std::string target = file + ".damaged";
    // Takes the first free name: the file with ".damaged" added, then ".damaged-2", then
    // ".damaged-3". An earlier damaged copy that was kept is thus not replaced by a later one.
    for (int i = 2; engine::FileSystem::Exists(target); ++i)
        target = file + ".damaged-" + std::to_string(i);
    // If the rename fails, the file stays where it was and an empty path is returned. Load carries
    // on with the next copy either way.
    if (!engine::FileSystem::Rename(file, target)) {
        Debug::LogError("Player profile: the damaged copy " + file + " could not be kept aside");
        return std::string();
    }
    Debug::LogWarning("Player profile: the damaged copy " + file + " is kept as " + target);
    return target;
}

// Finds the newest copy that can be used and applies it, or starts a new profile. A damaged copy
// is moved aside and saving goes on, while a copy that exists but cannot be read switches saving
// off, because it may still be good.
void GameDataInfo::Load() {
    std::string path;
    std::string externalPath;
    TryGetLoadPaths(path, externalPath);
    // A bare file name has no parent folder, so the current folder is listed in that case.
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    std::vector<std::string> names;
    std::string listError;
    // A folder that does not exist is not an error: on a first start there is nothing to list, and
    // the code goes on to find no copies. Only an existing folder that refuses to be listed ends
    // here.
    if (engine::FileSystem::IsDirectory(folder) && !engine::FileSystem::TryList(folder, names, listError)) {
        // The copies may all be there: a save now would write over them unseen.
        _unreadableCopies = "the folder " + folder + " cannot be listed";
        Debug::LogError("Player profile: " + _unreadableCopies + " (" + listError +
                        "), so its saved copies cannot be found; a new profile starts and is not saved, " +
                        "leaving the folder as it is");
        InitNew();
        return;
    }
    FileUtil::RemoveLeftoverTemporaries(path);
    // The order matters: the first file is taken as the newest, since loading from any later
    // position is reported as falling back to an older copy.
    const std::vector<std::string> files = FileUtil::GetFilesForPath(path, false);
    if (!_secret) {
        // Without the secret no copy can be told good or bad, so none is touched; nothing is saved either.
        if (!files.empty())
            Debug::LogError(
                "Player profile: the saved copies cannot be checked without the integrity secret");
        Debug::LogError("InitNew");
        InitNew();
        return;
    }
    const std::vector<uint8_t> secretBytes(_secret->begin(), _secret->end());
    int damaged = 0;
    int unreadable = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        std::vector<uint8_t> data;
        std::string problem;
        const FileUtil::CopyState state = FileUtil::ReadSlotFile(file, secretBytes, data, problem);
        // Counts neither as damaged nor as unreadable, so on its own it leads to an ordinary new
        // profile that can be saved.
        if (state == FileUtil::CopyState::Missing) continue;
        if (state == FileUtil::CopyState::Unreadable) {
            // Not damaged: it may hold the newest profile, so it is neither moved nor written over.
            Debug::LogError("Player profile: the copy " + file + " cannot be read (" + problem +
                            "); it is left as it is");
            ++unreadable;
            continue;
        }
        std::optional<SavedCopy> copy;
        // Data is parsed only after its check against the secret succeeded. For any other state
        // the problem text still holds what ReadSlotFile reported, and a copy that passes the
        // check but does not parse is treated as damaged in the same way.
        if (state == FileUtil::CopyState::Verified) copy = ReadCopy(data, problem);
        if (!copy) {
            Debug::LogWarning("Player profile: the copy " + file + " does not read: " + problem);
            // The file is renamed rather than deleted, so its content remains available for a
            // later look.
            KeepDamagedCopyAside(file);
            ++damaged;
            continue;
        }
        if (i > 0) Debug::LogWarning("Player profile: loaded the older copy " + file);
        // The first usable copy wins and the remaining files are not opened.
        ApplyCopy(*copy);
        // Files counted so far came before this one in the list, so they are newer. If the first
        // file cannot be read and the second loads, the player goes on with the second, and Save
        // refuses to write because the text now says that 1 newer copy could not be read.
        if (unreadable > 0) {
            _unreadableCopies = std::to_string(unreadable) + " newer cop" + (unreadable == 1 ? "y" : "ies") +
                                " could not be read";
            Debug::LogError("Player profile: " + _unreadableCopies + "; this older one is used and nothing " +
                            "is saved, so the newer ones stay as they are");
        }
        return;
    }
    // Tested before the damaged count because it has the stronger effect. With one unreadable and
    // two damaged copies, the new profile must not be saved; with damaged ones alone it may be.
    if (unreadable > 0) {
        _unreadableCopies =
            std::to_string(unreadable) + " cop" + (unreadable == 1 ? "y" : "ies") + " could not be read";
        Debug::LogError("InitNew: no copy of the player profile could be read (" + _unreadableCopies + ", " +
                        std::to_string(damaged) + " kept aside as damaged); a new profile starts " +
                        "and is not saved, so the saved copies stay as they are");
    } else if (damaged > 0) {
        Debug::LogError("InitNew: no copy of the player profile reads (" + std::to_string(damaged) +
                        " kept aside as damaged); a new profile starts");
    } else {
        Debug::Log("InitNew");
    }
    InitNew();
}

void GameDataInfo::LoadScalarKey(const KeyTable& table, Key key) {
    // The clock is read on each call, so two time entries missing from the same copy can get
    // defaults that differ slightly. Most dates default to UTC; the local day is used just for
    // IsTodyBoxVideo and CollectPopupClick.
    const DateTime utcNow = Clock::UtcNow();
    const DateTime utcToday = utcNow.Date();
    const DateTime localToday = Clock::Today();
    const DateTime localTodayMinus1 = localToday.AddDays(-1);
    const DateTime minimum = DateTime::MinValue();
    switch (key) {
        // The defaults in this switch are for entries that are absent from or unreadable in an
        // existing copy, and they need not equal the values of a new profile: here it is 0, while
        // InitNew gives 500 coins.
        case Key::AmountOfCoins:
            _amountOfCoins = LoadInt(table, key, 0);
            break;
        case Key::HighestScore:
            _highestScore = LoadInt(table, key, 0);
            break;
        case Key::RaceHighestScore:
            // The starting record is 100000, not 0, and InitNew sets the same number.
            _raceHighestScore = LoadInt(table, key, 100000);
            break;
        case Key::TopRunHadUp:
            _topRunHadUp = LoadBool(table, key, false);
            break;
        case Key::DailyLandingPayedOut:
            _dailyLandingPayedOut = LoadBool(table, key, false);
            break;
        case Key::SliverChestContainerCount:
            _sliverChestContainerCount = LoadInt(table, key, 99);
            break;
        case Key::AmountOfSliverChestsOpened:
            _amountOfSliverChestsOpened = LoadInt(table, key, 0);
            break;
        case Key::TutorialCompleted:
            _tutorialCompleted = LoadBool(table, key, false);
            break;
        case Key::DialogueCompleted:
            _dialogueCompleted = LoadBool(table, key, false);
            break;
        case Key::MissionCompletedSum:
            _taskCompletedSum = LoadInt(table, key, 0);
            break;
        case Key::NumberOfRunsSinceLastGuideline:
            _numberOfRunsSinceLastGuide = LoadInt(table, key, 0);
            break;
        case Key::IsFirstOpenUpdate:
            _isFirstOpenUpdate = LoadBool(table, key, false);
            break;
        case Key::WeeklyHighestScore:
            _weeklyHighestScore = LoadInt(table, key, 0);
            break;
        case Key::LastSubscriptionDate:
            _lastPlayDate = LoadDateTime(table, key, utcToday);
            break;
        case Key::DailyLandingLastPayoutDayOfYear:
            _dailyLandingLastPayoutDayOfYear = LoadInt(table, key, 0);
            break;
        case Key::AmountOfSuperMysteryBoxesOpened:
            _amountOfGoldChestsOpened = LoadInt(table, key, 0);
            break;
        case Key::SliverChestOpenTime:
            _sliverChestOpenTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::LastSliverOpenTime:
            _lastOpenSliverTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::CopperChestOpenTime:
            _copperChestOpenTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::CopperChestNextTime:
            _copperChestLastFreeViewTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::CopperChestCountInday:
            _viewOfCopperChestOpendCountInDay = LoadInt(table, key, 0);
            break;
        case Key::HadShowSpecialTrack:
            _hadShowSpecialTrack = LoadBool(table, key, true);
            break;
        case Key::ExchangePlayerPref:
            _exchangePlayerPref = LoadBool(table, key, false);
            break;
        case Key::OptionSound:
            _optionSound = LoadBool(table, key, true);
            break;
        case Key::OptionEffect:
            _optionEffect = LoadBool(table, key, true);
            break;
        case Key::DayFreeVideoGetCoinAmount:
            _dayFreeVideoGetCoinAmount = LoadInt(table, key, 8);
            break;
        case Key::WatchLockCharNum:
            _watchLockCharNum = LoadInt(table, key, 0);
            break;
        case Key::TodyNumClickFreeCoins:
            _todyNumClickFreeCoins = LoadInt(table, key, 0);
            break;
        case Key::IsTodyBoxVideo:
            _isTodyBoxVideo = LoadDateTime(table, key, localToday);
            break;
        case Key::AmountOfKeys:
            // A copy without this entry gives 5 keys here, whereas the preview overload of Load
            // reports 0 for the same copy.
            _amountOfKeys = LoadInt(table, key, 5);
            break;
        case Key::IsFirstOpenKey:
            _isFirstOpenKey = LoadBool(table, key, false);
            break;
        case Key::NumberOfRuns:
            _numberOfRuns = LoadInt(table, key, 0);
            break;
        case Key::FirstInstallDate:
            _firstInstallDate = LoadDateTime(table, key, minimum);
            break;
        case Key::AmountOfCopperChestsOpened:
            _amountOfCopperChestsOpened = LoadInt(table, key, 0);
            break;
        case Key::MainScreenShowCount:
            _mainScreenShowCount = LoadInt(table, key, 0);
            break;
        case Key::GameOverScreenShowCount:
            _gameOverScreenShowCount = LoadInt(table, key, 0);
            break;
        case Key::LastAttributerFreeViewDate:
            _lastAttributerFreeViewDate = LoadDateTime(table, key, utcToday);
            break;
        case Key::HasRated:
            _hasRated = LoadBool(table, key, false);
            break;
        case Key::LowPerformance:
            _isLowPerformance = LoadBool(table, key, false);
            break;
        case Key::MenuSliderShow:
            _menuSliderShow = LoadBool(table, key, true);
            break;
        case Key::UpdateRewardIndex:
            _updateRewardIndex = LoadInt(table, key, 0);
            break;
        case Key::UpdateFromLastApp:
            _updateFromLastApp = LoadBool(table, key, false);
            break;
        case Key::AttributeFreeViewCount:
            _attributeFreeViewCount = LoadInt(table, key, 4);
            break;
        case Key::CurrentTaskShowedSet:
            _currentTaskShowedSet = LoadInt(table, key, 0);
            break;
        case Key::WatchLockCharTime:
            _watchLockCharTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::BoxVideoWatchTime:
            _boxVideoWatchTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::Version:
            _version = LoadInt(table, key, 0);
            break;
        case Key::WatchLockHelmTime:
            _watchLockHelmTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::BoxVideoCoin:
            _boxVideo_Coin = LoadBool(table, key, true);
            break;
        case Key::BoxVideoGem:
            _boxVideo_Gem = LoadBool(table, key, false);
            break;
        case Key::HasRemoveAds:
            _hasRemoveAds = LoadBool(table, key, false);
            break;
        case Key::HasSubscribed:
            _hasSubscribed = LoadBool(table, key, false);
            break;
        case Key::OneFreeTimeOpenGoldChest:
            _oneTimeFreeGoldChest = LoadInt(table, key, 1);
            break;
        case Key::LastOpenFreeGoldChestDate:
            _lastFreeOpenGoldChestDate = LoadDateTime(table, key, utcToday);
            break;
        case Key::ShowRemoveAdOfRunNum:
            _gameOverFullAdCount = LoadInt(table, key, 0);
            break;
        case Key::LivingRoomBuildAmount:
            _livingRoomBuildAmount = LoadInt(table, key, 0);
            break;
        case Key::BedRoomBuildAmount:
            _bedRoomBuildAmount = LoadInt(table, key, 0);
            break;
        case Key::AmountOfClickDayFreeCoins:
            _amountOfClickDayFreeCoins = LoadInt(table, key, 0);
            break;
        case Key::NewPlayerBuildProgress:
            _newPlayerBuildProgress = LoadInt(table, key, 0);
            break;
        case Key::NotEnoughWatchTime:
            _notEnoughWatchTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::NotEnoughBuildWatchTime:
            _notEnoughBuildWatchTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::RemoveADWatchTime:
            _removeADWatchTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::DiningRoomBuildAmount:
            _diningRoomBuildAmount = LoadInt(table, key, 0);
            break;
        case Key::BirthYear:
            _birthYear = LoadInt(table, key, 0);
            break;
        case Key::ChangeLocalTime:
            _changeLocalTime = LoadBool(table, key, false);
            break;
        case Key::LastPlayTime:
            _lastPlayTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::BathRoomBuildAmount:
            _bathRoomBuildAmount = LoadInt(table, key, 0);
            break;
        case Key::ShowTrialPopupCount:
            _showTrialPopupCount = LoadInt(table, key, 0);
            break;
        case Key::GameOverTryShowCount:
            _gameOverTryShowCount = LoadInt(table, key, 3);
            break;
        case Key::LastGameOverTryShowDate:
            _lastgameOverTryShowDate = LoadDateTime(table, key, utcToday);
            break;
        case Key::OpenAppCount:
            _openAppCount = LoadInt(table, key, 0);
            break;
        case Key::OpenAppCountDaily:
            _openAppCountDaily = LoadInt(table, key, 0);
            break;
        case Key::UpdateDateTime:
            _updateDateTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::FirstGameOverNoRemind:
            _firstGameOverNoRemind = LoadBool(table, key, true);
            break;
        case Key::GameOverDoubleConfirnNoRemind:
            _gameOverDoubleConfirmNoRemind = LoadBool(table, key, false);
            break;
        case Key::LotteryLastDateTime:
            _lastLotteryFreeViewDateTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::LotteryRemainCount:
            _lotteryWatchViewRemainCount = LoadInt(table, key, 2);
            break;
        case Key::PlayTimes:
            _playTimes = LoadInt(table, key, 0);
            break;
        case Key::PlayOnceTimes:
            _playOnceTimes = LoadInt(table, key, 0);
            break;
        case Key::PlayDailyTimes:
            _playDailyTimes = LoadInt(table, key, 0);
            break;
        case Key::GameOverDoubleCoinsShowCountOneDay:
            _gameOverDoubleCoinsShowCountOneDay = LoadInt(table, key, 0);
            break;
        case Key::GameOverDoubleCoinsShowCountTwoDay:
            _gameOverDoubleCoinsShowCountTwoDay = LoadInt(table, key, 0);
            break;
        case Key::GameOverDoubleCoinsShowCountLastDay:
            _gameOverDoubleCoinsShowCountLastDay = LoadInt(table, key, 0);
            break;
        case Key::WatchDoublePlayerLevel:
            _watchDoublePlayerLevel = LoadInt(table, key, 0);
            break;
        case Key::PlayerLevel:
            _playerLevel = LoadInt(table, key, 0);
            break;
        case Key::LastGameOverDoubleCoinsDateTime:
            _lastGameOverDoubleCoinsDateTime = LoadDateTime(table, key, utcNow);
            break;
        case Key::LastGameOverDoubleCoinViewDate:
            _lastGameOverDoubleCoinViewDate = LoadDateTime(table, key, utcNow);
            break;
        case Key::GameOverDoubleCoinViewCycleCount:
            _gameOverDoubleCoinViewCycleCount = LoadInt(table, key, 0);
            break;
        case Key::DonotClickGameOverDoubleCoinViewCount:
            _donotClickGameOverDoubleCoinViewCount = LoadInt(table, key, 0);
            break;
        case Key::TotalTrialDays:
            _totalTrialDays = LoadInt(table, key, 0);
            break;
        case Key::GameOverLotteryShowCount:
            _gameOverLotteryShowCount = LoadInt(table, key, 0);
            break;
        case Key::IsNewPlayer:
            _isNewPlayer = LoadBool(table, key, false);
            break;
        case Key::OpenAppCountPerDay:
            _openAppCountPerDay = LoadInt(table, key, 0);
            break;
        case Key::HasFacebookLogin:
            _hasFacebookLogin = LoadBool(table, key, false);
            break;
        case Key::TranscendByLeadborad:
            _transcendByLeadborad = LoadBool(table, key, false);
            break;
        case Key::AutoShowChangePlayerName:
            _autoShowChangePlayerName = LoadBool(table, key, false);
            break;
        case Key::CollectPopupClick:
            _collectPopupClick = LoadDateTime(table, key, localTodayMinus1);
            break;
        case Key::CollectPopupShow:
            _collectPopupShow = LoadBool(table, key, false);
            break;
        // The number must lie inside the per-character array and belong to a catalogue entry,
        // because it is used as an index and as a character type. Either test failing, as for -1
        // or for a character that was removed, chooses character 0. The array length comes from
        // the constructor, so this works before the collected tokens are loaded.
        case Key::CurrentCharacter: {
            const int character = LoadInt(table, key, 0);
            const bool known = character >= 0 &&
                               character < static_cast<int>(_collectedCharacterPrice.size()) &&
                               Characters::Find(static_cast<CharacterType>(character)) != nullptr;
            if (!known)
                Debug::LogWarning("Player profile: the current character " + std::to_string(character) +
                                  " is not in the catalogue; character 0 is chosen");
            _currentCharacter = known ? character : 0;
            break;
        }
        case Key::CurrentMissionSet:
            // -1 stands for no chosen set, and any lower number is raised to it, so -7 loads as
            // -1. SaveKey relies on the sign to decide whether there is progress to write.
            _currentTaskSet = std::max(-1, LoadInt(table, key, -1));
            break;
        case Key::CurrentSideMissionSet:
            _currentSideMissionSet = std::max(-1, LoadInt(table, key, -1));
            break;
        case Key::DailyLandingInRow:
            // A negative streak is raised to 0.
            _dailyLandingInRow = std::max(0, LoadInt(table, key, 0));
            break;
        case Key::CurrentTrialProgress:
            // After these two steps the list has exactly kTrialSlotCount values, whatever the
            // entry held: an absent one gives zeros, a short one is padded and a long one is cut.
            // The check of CurrentTrialIndex builds on that length.
            _currentTrialProgress = LoadIntArray(table, key, std::vector<int>(kTrialSlotCount, 0));
            FitLength(_currentTrialProgress, kTrialSlotCount, 0, "the trial progress");
            break;
        case Key::CurrentTrialIndex: {
            const int index = LoadInt(table, key, -1);
            // -1 means that no slot is chosen; otherwise the index must point into the progress
            // list. With n slots, -1 to n-1 are kept and n becomes -1. Checked before the list is
            // loaded, a good index could be rejected.
            const bool valid = index >= -1 && index < static_cast<int>(_currentTrialProgress.size());
            if (!valid)
                Debug::LogWarning("Player profile: the trial slot " + std::to_string(index) +
                                  " does not exist");
            _currentTrialIndex = valid ? index : -1;
            break;
        }
        case Key::PendingRewards:
            // Each reward is read on its own, so an unreadable one is skipped and the others are
            // kept.
            SetRewardsFromString(LoadString(table, key, std::string()));
            break;
        // Keys whose entries are lists or tables come from ApplyCopy and do nothing here. A new
        // single value added to the load order without a case of its own would also end here and
        // silently keep the value the member had.
        default:
            break;
    }
}

void GameDataInfo::FillMissingAttributeTiers() {
    // Afterwards each playable type has an entry with kAttributeCount tiers. Tiers of the right
    // length are left as they are, even where they lie below the catalogue's minimum.
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        const auto type = static_cast<CharacterType>(i);
        const Characters::Model* model = Characters::Find(type);
        if (model == nullptr) {
            // A catalogue without the character is a data error; tiers of 0 keep the table whole.
            if (_characterAttributeTiers.count(type) == 0) {
                // Logged only when there is no saved entry either. If the saved tiers of the
                // character exist, they are kept and nothing needs to be made up.
                Debug::LogError("Player profile: character " + engine::EnumToString(type) +
                                " is missing from the catalogue");
            }
        }
        // The catalogue's minimum tiers, with 0 for an attribute the catalogue does not list and 0
        // throughout for a character it does not know. They serve both as a complete new entry and
        // as padding for a short one.
        std::vector<int> mins(kAttributeCount, 0);
        if (model != nullptr) {
            // Bounded by both lengths, so a catalogue entry with more or fewer attributes than
            // expected is neither overread nor written past the end.
            for (size_t a = 0; a < model->attributes.size() && a < mins.size(); ++a)
                mins[a] = model->attributes[a].min;
        }
        auto it = _characterAttributeTiers.find(type);
        if (it == _characterAttributeTiers.end()) {
            _characterAttributeTiers[type] = mins;
        } else if (it->second.size() != static_cast<size_t>(kAttributeCount)) {
            Debug::LogWarning("Player profile: the attribute tiers of " + engine::EnumToString(type) +
                              " are fitted to four");
            // Keeps the saved tiers and takes just the missing ones from the minimums: saved 3,1
            // with minimums 1,1,2,2 becomes 3,1,2,2.
            for (size_t a = it->second.size(); a < mins.size(); ++a)
                it->second.push_back(mins[a]);
            // Cuts a list that was too long to its first values; after padding it changes nothing.
            it->second.resize(kAttributeCount);
        }
    }
}

void GameDataInfo::ApplyCopy(const SavedCopy& copy) {
    // Moves a parsed copy into the members in an order that later steps need: single values first,
    // then lists, helmets, character tables, stocks and tokens, and the two other stores at the
    // end. Unreadable entries take defaults on the way, so this step itself does not fail.
    const KeyTable& table = copy.keys;
    // May be null, so each use below tests it. The values load in the same way without it; only
    // the notifications are left out.
    UIGuildNotify* guide = UIGuildNotify::Instance();
    for (Key key : kLoadScalarOrder) {
        LoadScalarKey(table, key);
        // The opened chest amount was loaded two places earlier in the order, so it is current at
        // this moment. Notification 1 ended here can be started again further down, if the loaded
        // stock still has a silver chest.
        if (key == Key::OpenAppCountDaily && _amountOfSliverChestsOpened > 0 && guide != nullptr) {
            guide->OnEnd(UIGuildNotify::Type::Once, 1, 1);
            guide->OnEnd(UIGuildNotify::Type::Once, 4, 1);
        }
    }

    // Cleared before reading, so a copy without the entry leaves the progress unset instead of
    // keeping the previous one.
    _currentTaskProgress.reset();
    std::vector<int> progress;
    if (TryLoadIntArray(table, Key::CurrentMissionSetProgress, progress))
        _currentTaskProgress = std::move(progress);
    _currentSideMissionProgress.reset();
    // The vector was possibly moved from just above, which does no harm: on success the loader
    // assigns it anew, and on failure it is not used.
    if (TryLoadIntArray(table, Key::CurrentSideMissionSetProgress, progress)) {
        _currentSideMissionProgress = std::move(progress);
    }

    const std::vector<int> collected = LoadIntArray(table, Key::CollectedCharacterTokens, {});
    // Clearing and then copying the shorter of the two lengths keeps the array at its catalogue
    // size. A saved list of 3 in an array of 5 fills the first three places and leaves 0 in the
    // rest; a longer list loses its tail.
    std::fill(_collectedCharacterPrice.begin(), _collectedCharacterPrice.end(), 0);
    std::copy_n(collected.begin(), std::min(collected.size(), _collectedCharacterPrice.size()),
                _collectedCharacterPrice.begin());
    const std::vector<int> achieved = LoadIntArray(table, Key::AchievementProgress, {});
    // The achievement arrays have a fixed length and follow the same rule: positions the copy does
    // not have start at 0 or false, and positions beyond kAchievementCount are ignored.
    _achievementProgress.fill(0);
    std::copy_n(achieved.begin(), std::min<size_t>(achieved.size(), kAchievementCount),
                _achievementProgress.begin());
    const std::vector<bool> rewarded = LoadBoolArray(table, Key::AchievementReward, {});
    _achievementReward.fill(false);
    std::copy_n(rewarded.begin(), std::min<size_t>(rewarded.size(), kAchievementCount),
                _achievementReward.begin());
    const std::vector<bool> notified = LoadBoolArray(table, Key::AchievementNotify, {});
    _achievementNotify.fill(false);
    std::copy_n(notified.begin(), std::min<size_t>(notified.size(), kAchievementCount),
                _achievementNotify.begin());
    // An achievement whose reward was already taken counts as notified, even if the copy says
    // otherwise or has no such entry, so a later notification does not announce it again.
    for (int i = 0; i < kAchievementCount; ++i) {
        if (_achievementReward[static_cast<size_t>(i)]) _achievementNotify[static_cast<size_t>(i)] = true;
    }

    _helmetUnlockStatus =
        Globals::ConvertStringToEnumToBoolOfDict<HelmType>(LoadString(table, Key::UnlockedHelmetTypes, {}));
    // These three are single values that are not in kLoadScalarOrder; without these calls they
    // would be saved but never loaded.
    LoadScalarKey(table, Key::DailyLandingInRow);
    LoadScalarKey(table, Key::DailyLandingLastPayoutDayOfYear);
    LoadScalarKey(table, Key::MissionCompletedSum);

    // Has to be known before the worn helmet is settled below, which depends on it.
    _helmetUnlocking = LoadEnum(table, Key::UnlockingHelmetTypes, HelmType::normal);
    std::vector<int> jigsaw;
    // The state is replaced only when the entry could be read; otherwise the member keeps what it
    // had. The list is fitted to its length before it is stored, so the member does not hold one
    // of the wrong size from here.
    if (TryLoadIntArray(table, Key::UnlockingJigsawStatus, jigsaw)) {
        FitLength(jigsaw, kJigsawSlotCount, 0, "the jigsaw");
        _helmetJigsawStatus = std::move(jigsaw);
    }
    _currentHelmet = LoadEnum(table, Key::CurrentHelmet, HelmType::notset);
    // While the helmet being unlocked is the normal one, no helmet is worn, whatever the copy
    // says.
    if (_helmetUnlocking == HelmType::normal) _currentHelmet = HelmType::notset;
    if (guide != nullptr) {
        // Notification 0 ends once a helmet is worn, and it starts when a helmet other than the
        // normal one is being unlocked and none is worn. The two conditions exclude each other, so
        // at most one of the calls happens.
        if (_currentHelmet != HelmType::notset) guide->OnEnd(UIGuildNotify::Type::Once, 0, 1);
        if (_helmetUnlocking != HelmType::normal && _currentHelmet == HelmType::notset) {
            guide->OnStart(UIGuildNotify::Type::Once, 0);
        }
    }

    _characterAttributeTiers = Globals::ConvertStringToEnumToIntArrayOfDict<CharacterType>(
        LoadString(table, Key::CharacterAttribute, {}));
    // Has to follow the conversion directly above, since it looks for characters that the saved
    // table lacks. It covers copies written before a character was added as well as an unreadable
    // entry.
    FillMissingAttributeTiers();
    _characterThemesUnlocked = Globals::ConvertStringToEnumToIntArrayOfDict<CharacterType>(
        LoadString(table, Key::CharacterThemesUnlocked, {}));
    _lastSelectedThemes = Globals::ConvertStringToEnumToIntOfDict<CharacterType>(
        LoadString(table, Key::CharacterLastSelectedThemes, {}));

    // Sets the stocks the copy names and leaves the others as they are, so the entries made in the
    // constructor remain in the table even when an older copy does not list them.
    for (const auto& [type, amount] : copy.stocks)
        _upgradeAmounts[type] = amount;
    // Looked up after the loop, so the amount comes from the copy. A player who still has at least
    // one silver chest gets notification 1.
    auto silver = _upgradeAmounts.find(PropType::sliverChest);
    if (silver != _upgradeAmounts.end() && silver->second > 0 && guide != nullptr) {
        guide->OnStart(UIGuildNotify::Type::Once, 1);
    }
    // Merged in the same way as the stocks; an attribute the copy does not name keeps its present
    // amount.
    for (const auto& [type, amount] : copy.tokens)
        _attributeTokenTypeAmounts[type] = amount;

    Cultivate::DataBase::Instance().Load(LoadString(table, Key::DecorateDataBase, {}));
    // Without the entry the key-value store is not touched at all. If the text reads only in part,
    // that is logged and the load still counts as successful.
    if (const std::string* types = Find(table, Key::PlayerPrefsDict)) {
        if (!PlayerPrefsDict::SimpleParse(*types)) {
            Debug::LogWarning(
                "Player profile: the key-value store's types do not all read; the rest is kept");
        }
    }
    // The members now match what is on disk, so there is nothing to write. It stands last so that
    // a change marked by a step above does not cause a save straight after loading.
    _dirty = false;
}

bool GameDataInfo::Load(std::span<const uint8_t> buffer, int& coins, int& keys, int& level) {
    // Previews a copy, such as one to be compared with the running game, without touching this
    // profile. The buffer must have the layout Save writes. The outputs are set first, so a copy
    // that does not read returns false with 0 coins, 0 keys and level 1.
    coins = 0;
    keys = 0;
    level = 1;
    std::string problem;
    std::optional<SavedCopy> copy = ReadCopy(buffer, problem);
    if (!copy) return false;
    coins = LoadInt(copy->keys, Key::AmountOfCoins, 0);
    keys = LoadInt(copy->keys, Key::AmountOfKeys, 0);
    // Takes the level from the decoration text through a function of the class, not through the
    // shared instance, so the decorations of the running game stay as they are.
    level = Cultivate::DataBase::LoadLevel(LoadString(copy->keys, Key::DecorateDataBase, {}));
    return true;
}

// ---- New profile and start ----

void GameDataInfo::InitNew() {
    // Sets the starting values of a new player. It does not mark the profile as changed; Init does
    // that, so a new profile is first written at a SaveIfDirty after the start-up. Called by Load
    // when no copy could be used.
    const DateTime utcNow = Clock::UtcNow();
    const DateTime utcToday = utcNow.Date();
    const DateTime localToday = Clock::Today();
    const DateTime localTodayMinus1 = localToday.AddDays(-1);
    const DateTime minimum = DateTime::MinValue();
    // The starting gift of coins. It applies to a new profile only; a loaded copy that lacks the
    // entry gets 0.
    _amountOfCoins = 500;
    _highestScore = 0;
    _raceHighestScore = 100000;
    _topRunHadUp = false;
    _dailyLandingPayedOut = false;
    _currentCharacter = 0;
    // No set is chosen yet, so no progress is saved until the number becomes 0 or more.
    _currentTaskSet = -1;
    _sliverChestContainerCount = 99;
    _amountOfSliverChestsOpened = 0;
    _tutorialCompleted = false;
    _dialogueCompleted = false;
    _dailyLandingInRow = 0;
    _taskCompletedSum = 0;
    _numberOfRunsSinceLastGuide = 0;
    _isFirstOpenUpdate = false;
    _weeklyHighestScore = 0;
    _lastPlayDate = utcToday;
    _dailyLandingLastPayoutDayOfYear = 0;
    _amountOfGoldChestsOpened = 0;
    _sliverChestOpenTime = utcNow;
    _lastOpenSliverTime = utcNow;
    _copperChestOpenTime = utcNow;
    _copperChestLastFreeViewTime = utcNow;
    _viewOfCopperChestOpendCountInDay = 0;
    _hadShowSpecialTrack = true;
    _exchangePlayerPref = false;
    _optionSound = true;
    _optionEffect = true;
    _dayFreeVideoGetCoinAmount = 8;
    _watchLockCharNum = 0;
    _todyNumClickFreeCoins = 0;
    _isTodyBoxVideo = localToday;
    _amountOfKeys = 5;
    // False marks a profile that has never been started. Init tests it, runs its first-start
    // branch and sets it to true.
    _isFirstOpenKey = false;
    _numberOfRuns = 0;
    // A placeholder; Init replaces it with the current time on the first start.
    _firstInstallDate = minimum;
    _amountOfCopperChestsOpened = 0;
    _mainScreenShowCount = 0;
    _gameOverScreenShowCount = 0;
    _lastAttributerFreeViewDate = utcToday;
    _hasRated = false;
    _isLowPerformance = false;
    _menuSliderShow = false;
    _updateRewardIndex = 0;
    _updateFromLastApp = false;
    _attributeFreeViewCount = 4;
    _currentTaskShowedSet = 0;
    _watchLockCharTime = utcNow;
    _boxVideoWatchTime = utcNow;
    _version = 0;
    _watchLockHelmTime = utcNow;
    _boxVideo_Coin = true;
    _boxVideo_Gem = false;
    _hasRemoveAds = false;
    _hasSubscribed = false;
    _oneTimeFreeGoldChest = 1;
    _lastFreeOpenGoldChestDate = utcToday;
    _gameOverFullAdCount = 0;
    _livingRoomBuildAmount = 0;
    _bedRoomBuildAmount = 0;
    _amountOfClickDayFreeCoins = 0;
    _newPlayerBuildProgress = 0;
    _notEnoughWatchTime = utcNow;
    _notEnoughBuildWatchTime = utcNow;
    _removeADWatchTime = utcNow;
    _diningRoomBuildAmount = 0;
    _currentSideMissionSet = -1;
    _birthYear = 0;
    _changeLocalTime = false;
    _lastPlayTime = utcNow;
    _bathRoomBuildAmount = 0;
    _showTrialPopupCount = 0;
    _gameOverTryShowCount = 3;
    _lastgameOverTryShowDate = utcToday;
    _openAppCount = 0;
    _openAppCountDaily = 0;
    _updateDateTime = utcNow;
    _firstGameOverNoRemind = true;
    _gameOverDoubleConfirmNoRemind = false;
    _lastLotteryFreeViewDateTime = utcNow;
    _lotteryWatchViewRemainCount = 2;
    _playTimes = 0;
    _playOnceTimes = 0;
    _playDailyTimes = 0;
    _gameOverDoubleCoinsShowCountOneDay = 0;
    _gameOverDoubleCoinsShowCountTwoDay = 0;
    _gameOverDoubleCoinsShowCountLastDay = 0;
    _watchDoublePlayerLevel = 0;
    _playerLevel = 0;
    _lastGameOverDoubleCoinsDateTime = utcNow;
    _lastGameOverDoubleCoinViewDate = utcNow;
    _gameOverDoubleCoinViewCycleCount = 0;
    _donotClickGameOverDoubleCoinViewCount = 0;
    _currentTrialIndex = -1;
    _totalTrialDays = 0;
    _gameOverLotteryShowCount = 0;
    _isNewPlayer = false;
    _openAppCountPerDay = 0;
    _hasFacebookLogin = false;
    _transcendByLeadborad = false;
    _autoShowChangePlayerName = false;
    _collectPopupClick = localTodayMinus1;
    _collectPopupShow = false;
    // Unset, not empty: the two progress lists are optional, and unset is also what a load without
    // these entries produces.
    _currentTaskProgress.reset();
    _currentSideMissionProgress.reset();
    // The list must have its full length from the beginning, because a trial slot number is used
    // as an index into it.
    _currentTrialProgress.assign(kTrialSlotCount, 0);

    // Only the values are cleared. The length was fixed in the constructor from the catalogue and
    // must stay.
    std::fill(_collectedCharacterPrice.begin(), _collectedCharacterPrice.end(), 0);
    _achievementProgress.fill(0);
    _achievementReward.fill(false);
    _achievementNotify.fill(false);
    // Sets the amounts to 0 but keeps the entries, so the stocks named in the constructor can
    // still be found in the table.
    for (auto& [type, amount] : _upgradeAmounts)
        amount = 0;

    // Taking the first element of an empty list is undefined, so the missing helmet order is
    // handled before that. The normal helmet then stands in, the same value a load uses as its
    // default.
    if (Helmets::helmOrder.empty()) {
        Debug::LogError(
            "Player profile: the helmet order is not loaded; the new profile unlocks the normal helmet");
        _helmetUnlocking = HelmType::normal;
    } else {
        _helmetUnlocking = Helmets::helmOrder.front();
    }
    _helmetJigsawStatus.assign(kJigsawSlotCount, 0);
    _currentHelmet = HelmType::notset;

    _characterAttributeTiers.clear();
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        const auto type = static_cast<CharacterType>(i);
        const Characters::Model* model = Characters::Find(type);
        // A character the catalogue does not have gets no entry here, so a reader of the table has
        // to expect that one may be missing.
        if (model == nullptr) continue;
        std::vector<int> tiers(kAttributeCount, 0);
        // A new character starts at the catalogue's minimum tier for each attribute; attributes
        // the catalogue does not list stay at 0.
        for (size_t a = 0; a < model->attributes.size() && a < tiers.size(); ++a)
            tiers[a] = model->attributes[a].min;
        _characterAttributeTiers[type] = tiers;
    }

    _characterThemesUnlocked.clear();
    _lastSelectedThemes.clear();
    _pendingRewards.clear();
    _helmetUnlockStatus.clear();

    // These two flags have no entry in the saved key table, so they last only as long as the
    // profile is in memory.
    _doubleCoins = false;
    _doubleScore = false;
    // The decorations are part of the profile's saved data, so they are reset together with it;
    // otherwise the next save would store old decorations in a new profile.
    Cultivate::DataBase::Instance().InitNew();
}

void GameDataInfo::Init() {
    // Meant to run once per game start, after the profile is loaded, because each call counts as
    // one opening of the game. The flag separates a returning player from a first start.
    if (_isFirstOpenKey) {
        Achievements::RefreshAchievement();
        // Marks the dialogue as done for a player whose decorations show a purchase in this
        // category, even if the saved flag says otherwise. The flag is only ever raised here,
        // never cleared.
        if (!_dialogueCompleted && Cultivate::DataBase::Instance().HasFurnitureCatecogyPurchased(1000)) {
            _dialogueCompleted = true;
        }
    } else {
        // Set together with the other first-start values, so the branch does not run again once
        // the profile has been saved. If that save never happens, the next start is a first start
        // again.
        _isFirstOpenKey = true;
        _isFirstOpenUpdate = true;
        _firstInstallDate = Clock::UtcNow();
        _exchangePlayerPref = true;
        _isNewPlayer = true;
        // Reports to the tasks that the player has a character. It belongs to the first start,
        // since the player begins with character 0 without having obtained it in play.
        TasksManager::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1, -1);
    }
    // Stays at the largest int instead of wrapping to a negative number, however often the game is
    // opened.
    _openAppCountPerDay = AddSaturated(_openAppCountPerDay, 1);
    _openAppCount = AddSaturated(_openAppCount, 1);
    // The counters changed in either branch, so there is always something to write after a start.
    // Nothing is written here; the next SaveIfDirty does it.
    _dirty = true;
}
