#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Characters.h"
#include "core/collections/OrderedDictionary.h"
#include "core/profile/AttributeType.h"
#include "core/profile/PropType.h"
#include "engine/core/Event.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/EnumTable.h"
#include "shop/Helmets.h"

class CelebrationReward;

/// The player profile: the one owner of every balance, unlock, counter, timer and flag of the player,
/// saved as one file of rotating copies. Every change goes through its operations, which mark it dirty;
/// `SaveIfDirty` writes it.
class GameDataInfo {
public:
    /// The saved entries. Every number and name is part of the save file and never changes.
    enum class Key {
        AmountOfCoins = 0,
        HighestScore = 1,
        RaceHighestScore = 2,
        TopRunHadUp = 3,
        DailyLandingPayedOut = 4,
        CurrentCharacter = 5,
        CurrentMissionSet = 6,
        SliverChestContainerCount = 7,
        CurrentMissionSetProgress = 8,
        CollectedCharacterTokens = 9,
        AmountOfSliverChestsOpened = 10,
        TutorialCompleted = 11,
        DialogueCompleted = 12,
        AchievementProgress = 13,
        AchievementReward = 14,
        AchievementNotify = 15,
        DailyLandingInRow = 16,
        MissionCompletedSum = 17,
        NumberOfRunsSinceLastGuideline = 18,
        IsFirstOpenUpdate = 19,
        WeeklyHighestScore = 20,
        LastSubscriptionDate = 21,
        DailyLandingLastPayoutDayOfYear = 22,
        AmountOfSuperMysteryBoxesOpened = 23,
        UnlockingHelmetTypes = 24,
        UnlockingJigsawStatus = 25,
        CurrentHelmet = 26,
        CharacterAttribute = 27,
        SliverChestOpenTime = 28,
        LastSliverOpenTime = 29,
        CopperChestOpenTime = 30,
        CopperChestNextTime = 31,
        CopperChestCountInday = 32,
        HadShowSpecialTrack = 33,
        ExchangePlayerPref = 34,
        OptionSound = 35,
        OptionEffect = 36,
        DayFreeVideoGetCoinAmount = 37,
        WatchLockCharNum = 38,
        TodyNumClickFreeCoins = 39,
        IsTodyBoxVideo = 40,
        AmountOfKeys = 41,
        IsFirstOpenKey = 42,
        CharacterThemesUnlocked = 43,
        CharacterLastSelectedThemes = 44,
        PendingRewards = 45,
        NumberOfRuns = 46,
        FirstInstallDate = 47,
        AmountOfCopperChestsOpened = 48,
        MainScreenShowCount = 49,
        GameOverScreenShowCount = 50,
        LastAttributerFreeViewDate = 51,
        HasRated = 52,
        LowPerformance = 53,
        NewTopRunData = 54,
        MenuSliderShow = 55,
        UpdateRewardIndex = 56,
        UpdateFromLastApp = 57,
        AttributeFreeViewCount = 58,
        CurrentTaskShowedSet = 59,
        WatchLockCharTime = 60,
        BoxVideoWatchTime = 61,
        Version = 62,
        UnlockedHelmetTypes = 63,
        WatchLockHelmTime = 64,
        DecorateDataBase = 65,
        PlayerPrefsDict = 66,
        BoxVideoCoin = 67,
        BoxVideoGem = 68,
        HasRemoveAds = 69,
        HasSubscribed = 70,
        OneFreeTimeOpenGoldChest = 71,
        LastOpenFreeGoldChestDate = 72,
        ShowRemoveAdOfRunNum = 73,
        LivingRoomBuildAmount = 74,
        BedRoomBuildAmount = 75,
        AmountOfClickDayFreeCoins = 76,
        NewPlayerBuildProgress = 77,
        NotEnoughWatchTime = 78,
        NotEnoughBuildWatchTime = 79,
        RemoveADWatchTime = 80,
        DiningRoomBuildAmount = 81,
        CurrentSideMissionSet = 82,
        CurrentSideMissionSetProgress = 83,
        BirthYear = 84,
        ChangeLocalTime = 85,
        LastPlayTime = 86,
        BathRoomBuildAmount = 87,
        ShowTrialPopupCount = 88,
        GameOverTryShowCount = 89,
        LastGameOverTryShowDate = 90,
        OpenAppCount = 91,
        OpenAppCountDaily = 92,
        UpdateDateTime = 93,
        FirstGameOverNoRemind = 94,
        GameOverDoubleConfirnNoRemind = 95,
        LotteryLastDateTime = 96,
        LotteryRemainCount = 97,
        PlayTimes = 98,
        PlayOnceTimes = 99,
        PlayDailyTimes = 100,
        GameOverDoubleCoinsShowCountOneDay = 101,
        GameOverDoubleCoinsShowCountTwoDay = 102,
        GameOverDoubleCoinsShowCountLastDay = 103,
        WatchDoublePlayerLevel = 104,
        PlayerLevel = 105,
        LastGameOverDoubleCoinsDateTime = 106,
        LastGameOverDoubleCoinViewDate = 107,
        GameOverDoubleCoinViewCycleCount = 108,
        DonotClickGameOverDoubleCoinViewCount = 109,
        CurrentTrialProgress = 110,
        CurrentTrialIndex = 111,
        TotalTrialDays = 112,
        GameOverLotteryShowCount = 113,
        IsNewPlayer = 114,
        OpenAppCountPerDay = 115,
        HasFacebookLogin = 116,
        TranscendByLeadborad = 117,
        AutoShowChangePlayerName = 118,
        CollectPopupClick = 119,
        CollectPopupShow = 120,
    };

    /// The number of achievements the profile keeps.
    static constexpr int kAchievementCount = 25;
    /// The number of jigsaw slots of the helmet being unlocked.
    static constexpr int kJigsawSlotCount = 9;
    /// The number of character-trial slots.
    static constexpr int kTrialSlotCount = 3;
    /// The number of attribute tiers per character, one per attribute type.
    static constexpr int kAttributeCount = 4;

    /// Raised after every write of the coin balance.
    engine::Event<> onCoinsChanged;
    /// Raised after every write of the gem (key) balance.
    engine::Event<> onKeysChanged;
    /// Raised when the score multiplier inputs change.
    engine::Event<> onScoreMultiplierChanged;
    /// Raised when the best score goes up.
    engine::Event<> onHighestScoreChanged;
    /// Raised with "Coin" and the new state when coin doubling switches.
    engine::Event<const std::string&, bool> onSpawnedObjectChanged;
    /// Raised after an outfit theme is unlocked.
    engine::Event<Characters::CharacterType> OnCharacterOutfitUnlocked;
    /// Raised after character tokens are added.
    engine::Event<Characters::CharacterType> OnSymbolCollected;
    /// Raised after a helmet unlock.
    engine::Event<Helmets::HelmType> OnHelmUnlocked;
    /// Declared for letter pickups; nothing raises it.
    engine::Event<> OnPickedUpLetter;
    /// Declared for the daily word; nothing raises it.
    engine::Event<> OnDailyWordInRowChanged;
    /// Raised after a consumable stock changes.
    engine::Event<> onPowerupAmountChanged;
    /// Raised after attribute tokens change.
    engine::Event<AttributeType> OnAttributeTokensAmountChanged;
    /// Raised after an attribute tier goes up.
    engine::Event<Characters::CharacterType, AttributeType> OnCharacterAttributeTiersChanged;
    /// Raised when a silver or copper chest is opened.
    engine::Event<> OnOpenChestEvent;
    /// Raised when the ads-removed flag changes.
    engine::Event<> OnPayAdPurchaseSuccessed;
    /// Raised when the subscription flag changes.
    engine::Event<> OnSubscribed;

    /// Set and cleared by the run controller around screen changes (not saved).
    bool isScreenChange = false;

    /// There is one profile; it is never copied.
    GameDataInfo(const GameDataInfo&) = delete;
    /// There is one profile; it is never assigned.
    GameDataInfo& operator=(const GameDataInfo&) = delete;
    /// Frees the pending rewards.
    ~GameDataInfo();

    /// The single profile. The first use builds its tables and loads the save file, so the catalogues
    /// (characters, helmets, decoration) must be loaded before it.
    static GameDataInfo& Instance();

    /// Writes the whole profile now; a failure is logged and leaves the profile dirty.
    void Save();
    /// Saves when the profile has changes not yet written.
    void SaveIfDirty();
    /// Only marks the profile dirty, so the next `SaveIfDirty` writes (the decoration data calls it).
    void ImmediatelySave();
    /// Whether the profile has changes not yet written.
    bool IsDirty() const { return _dirty; }
    /// Resets every saved value to a new player's; leaves the attribute tokens, the key-value store,
    /// the dirty flag and the not-saved popup flags as they are.
    void InitNew();
    /// The once-per-start bookkeeping: first-start values or the later-start refresh, and the start
    /// counters. Always leaves the profile dirty, so the first `SaveIfDirty` writes it.
    void Init();

    /// Reads the coins, the gems and the decoration level of a saved profile's data bytes without
    /// touching the profile; false (outputs 0, 0, 1) when the bytes do not read.
    static bool Load(std::span<const uint8_t> buffer, int& coins, int& keys, int& level);
    /// The save file's path: the persistent data folder and "/playerdata".
    static std::string GetSavePath();
    /// The path to load from and the alternate path (none).
    static bool TryGetLoadPaths(std::string& path, std::string& externalPath);

    /// Adds without overflowing: a sum beyond the 32-bit range stops at its end. Counted amounts with no
    /// upper limit (balances, tokens, counters) add through it.
    static int AddSaturated(int value, int amount);

private:
    // Tests reach the fields through this to plant values no operation can make yet.
    friend struct GameDataInfoTestAccess;

    using CharacterType = Characters::CharacterType;
    using HelmType = Helmets::HelmType;
    /// The key table of a save: (key, value text) pairs in writing order.
    using KeyTable = OrderedDictionary<Key, std::string>;
    struct SavedCopy;

    GameDataInfo();

    // The four kinds of write. Each returns whether the value was taken.
    /// Marks on change: stores and marks dirty only when the value differs.
    template <class T>
    bool WriteMarksOnChange(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        _dirty = true;
        return true;
    }
    /// Marks always: stores and marks dirty every time.
    template <class T>
    bool WriteMarksAlways(T& field, const T& value) {
        field = value;
        _dirty = true;
        return true;
    }
    /// Raise only: takes a value above the stored one, and marks dirty.
    template <class T>
    bool WriteRaiseOnly(T& field, const T& value) {
        if (!(field < value)) return false;
        field = value;
        _dirty = true;
        return true;
    }
    /// Lower only: takes a value below the stored one, and marks dirty.
    template <class T>
    bool WriteLowerOnly(T& field, const T& value) {
        if (!(value < field)) return false;
        field = value;
        _dirty = true;
        return true;
    }
    /// Unmarked: stores without touching the dirty flag.
    template <class T>
    bool WriteUnmarked(T& field, const T& value) {
        field = value;
        return true;
    }

    void Load();
    void ApplyCopy(const SavedCopy& copy);
    void LoadScalarKey(const KeyTable& table, Key key);
    void SaveKey(KeyTable& table, Key key) const;
    void FillMissingAttributeTiers();
    static std::optional<SavedCopy> ReadCopy(std::span<const uint8_t> data, std::string& problem);
    static std::string KeepDamagedCopyAside(const std::string& file);

    /// Reads an integer entry, or gives the default.
    static int LoadInt(const KeyTable& table, Key key, int defaultValue);
    /// Reads a flag entry, or gives the default.
    static bool LoadBool(const KeyTable& table, Key key, bool defaultValue);
    /// Reads a date-time entry (kind unspecified), or gives the default.
    static engine::DateTime LoadDateTime(const KeyTable& table, Key key, engine::DateTime defaultValue);
    /// Reads an integer list entry, or gives the default.
    static std::vector<int> LoadIntArray(const KeyTable& table, Key key,
                                         const std::vector<int>& defaultValue);
    /// Reads a text entry, or gives the default.
    static std::string LoadString(const KeyTable& table, Key key, const std::string& defaultValue);
    /// Reads a flag list entry, or gives the default.
    static std::vector<bool> LoadBoolArray(const KeyTable& table, Key key,
                                           const std::vector<bool>& defaultValue);
    /// Reads a 64-bit integer entry, or gives the default.
    static int64_t LoadLong(const KeyTable& table, Key key, int64_t defaultValue);
    /// Reads an enum entry by name (or a named member's number), or gives the default.
    template <engine::EnumNames E>
    static E LoadEnum(const KeyTable& table, Key key, E defaultValue);
    static bool TryLoadIntArray(const KeyTable& table, Key key, std::vector<int>& value);
    static const std::string* Find(const KeyTable& table, Key key);
    static void LogUnreadable(Key key, const std::string& text);

    /// Sets an integer entry.
    static void SaveInt(KeyTable& table, Key key, int value);
    /// Sets a flag entry ("True"/"False").
    static void SaveBool(KeyTable& table, Key key, bool value);
    /// Sets a date-time entry in the invariant general form.
    static void SaveDateTime(KeyTable& table, Key key, engine::DateTime value);
    /// Sets a 64-bit integer entry.
    static void SaveLong(KeyTable& table, Key key, int64_t value);
    /// Sets an integer list entry.
    static void SaveIntArray(KeyTable& table, Key key, const std::vector<int>& value);
    /// Sets a text entry.
    static void SaveString(KeyTable& table, Key key, const std::string& value);
    /// Sets a flag list entry.
    static void SaveBoolArray(KeyTable& table, Key key, const std::vector<bool>& value);
    /// Sets an enum entry by its name; a value without a name is skipped with an error.
    template <engine::EnumNames E>
    static void SaveEnum(KeyTable& table, Key key, E value);

    std::string GetStringFromRewards() const;
    void SetRewardsFromString(const std::string& rewardsAsString);

    int _openAppCount = 0;
    int _openAppCountDaily = 0;
    engine::DateTime _lastPlayTime;
    engine::DateTime _firstInstallDate;
    bool _isFirstOpenKey = false;
    bool _isFirstOpenUpdate = false;
    int _version = 0;
    int _playTimes = 0;
    int _playOnceTimes = 0;
    int _playDailyTimes = 0;
    engine::DateTime _updateDateTime;
    int _openAppCountPerDay = 0;
    std::vector<int> _currentTrialProgress = std::vector<int>(kTrialSlotCount, 0);
    int _currentTrialIndex = -1;
    int _totalTrialDays = 0;
    bool _exchangePlayerPref = false;
    bool _optionSound = false;
    bool _optionEffect = false;
    int _dayFreeVideoGetCoinAmount = 0;
    int _watchLockCharNum = 0;
    int _todyNumClickFreeCoins = 0;
    engine::DateTime _isTodyBoxVideo;
    bool _collectPopupShow = false;
    std::array<int, kAchievementCount> _achievementProgress{};
    std::array<bool, kAchievementCount> _achievementNotify{};
    std::array<bool, kAchievementCount> _achievementReward{};
    int _amountOfCopperChestsOpened = 0;
    int _amountOfSliverChestsOpened = 0;
    int _amountOfGoldChestsOpened = 0;
    int _amountOfClickDayFreeCoins = 0;
    int _livingRoomBuildAmount = 0;
    int _bedRoomBuildAmount = 0;
    int _diningRoomBuildAmount = 0;
    int _bathRoomBuildAmount = 0;
    int _newPlayerBuildProgress = 0;
    engine::DateTime _collectPopupClick;
    int _sliverChestContainerCount = 0;
    engine::DateTime _sliverChestOpenTime;
    engine::DateTime _lastOpenSliverTime;
    engine::DateTime _copperChestOpenTime;
    engine::DateTime _copperChestLastFreeViewTime;
    engine::DateTime _watchLockCharTime;
    engine::DateTime _watchLockHelmTime;
    engine::DateTime _boxVideoWatchTime;
    engine::DateTime _notEnoughWatchTime;
    engine::DateTime _notEnoughBuildWatchTime;
    engine::DateTime _removeADWatchTime;
    bool _hadShowSpecialTrack = false;
    bool _isNewPlayer = false;
    bool _autoShowChangePlayerName = false;
    bool _changeLocalTime = false;
    int _viewOfCopperChestOpendCountInDay = 0;
    OrderedDictionary<CharacterType, std::vector<int>> _characterThemesUnlocked;
    OrderedDictionary<CharacterType, std::vector<int>> _characterAttributeTiers;
    OrderedDictionary<CharacterType, int> _lastSelectedThemes;
    HelmType _helmetUnlocking = HelmType::notset;
    std::vector<int> _helmetJigsawStatus = std::vector<int>(kJigsawSlotCount, 0);
    std::vector<int> _collectedCharacterPrice;
    OrderedDictionary<PropType, int> _upgradeAmounts;
    int _currentCharacter = 0;
    HelmType _currentHelmet = HelmType::notset;
    std::optional<std::vector<int>> _currentTaskProgress;
    int _currentTaskSet = -1;
    int _dailyLandingInRow = 0;
    int _dailyLandingLastPayoutDayOfYear = 0;
    bool _dailyLandingPayedOut = false;
    std::optional<std::vector<int>> _currentSideMissionProgress;
    int _currentSideMissionSet = -1;
    engine::DateTime _lastGameOverDoubleCoinViewDate;
    int _gameOverDoubleCoinViewCycleCount = 0;
    int _donotClickGameOverDoubleCoinViewCount = 0;
    bool _transcendByLeadborad = false;
    bool _isLowPerformance = false;
    bool _hasRated = false;
    int _mainScreenShowCount = 0;
    int _gameOverScreenShowCount = 0;
    int _attributeFreeViewCount = 0;
    engine::DateTime _lastAttributerFreeViewDate;
    engine::DateTime _lastLotteryFreeViewDateTime;
    int _gameOverTryShowCount = 0;
    engine::DateTime _lastgameOverTryShowDate;
    int _gameOverFullAdCount = 0;
    engine::DateTime _lastPlayDate;
    int _gameOverDoubleCoinsShowCountLastDay = 0;
    int _gameOverDoubleCoinsShowCountOneDay = 0;
    int _gameOverDoubleCoinsShowCountTwoDay = 0;
    engine::DateTime _lastGameOverDoubleCoinsDateTime;
    int _watchDoublePlayerLevel = 0;
    int _playerLevel = 0;
    bool _hasFacebookLogin = false;
    bool _shouldShowDailyLandingPopup = false;
    bool _hasShowDailyLandingPopup = false;
    bool _hasShowCharacterSpectialsPopup = false;
    bool _tutorialCompleted = false;
    bool _dialogueCompleted = false;
    bool _boxVideo_Coin = false;
    bool _boxVideo_Gem = false;
    bool _hasRemoveAds = false;
    bool _hasSubscribed = false;
    int _oneTimeFreeGoldChest = 0;
    engine::DateTime _lastFreeOpenGoldChestDate;
    int _raceHighestScore = 0;
    int _highestScore = 0;
    int _taskCompletedSum = 0;
    int _numberOfRuns = 0;
    int _weeklyHighestScore = 0;
    int _lotteryWatchViewRemainCount = 0;
    std::vector<std::shared_ptr<CelebrationReward>> _pendingRewards;
    int _amountOfCoins = 0;
    int _amountOfKeys = 0;
    OrderedDictionary<AttributeType, int> _attributeTokenTypeAmounts;
    int _birthYear = 0;
    bool _doubleScore = false;
    bool _doubleCoins = false;
    bool _topRunHadUp = false;
    bool _firstGameOverNoRemind = false;
    bool _gameOverDoubleConfirmNoRemind = false;
    int _numberOfRunsSinceLastGuide = 0;
    bool _menuSliderShow = false;
    int _updateRewardIndex = 0;
    bool _updateFromLastApp = false;
    int _showTrialPopupCount = 0;
    int _currentTaskShowedSet = 0;
    OrderedDictionary<HelmType, bool> _helmetUnlockStatus;
    std::shared_ptr<CelebrationReward> _lastAddedReward;
    int _weeklyHighestScoreTmp = 0;
    int _gameOverLotteryShowCount = 0;
    bool _dirty = false;
    /// The integrity secret of the save file; without it the profile neither reads nor writes copies.
    std::optional<std::string> _secret;
};

/// Names of the save keys, exactly as the save file writes them.
template <>
struct engine::EnumTable<GameDataInfo::Key> {
    /// Member names.
    static constexpr std::pair<GameDataInfo::Key, const char*> entries[] = {
        {GameDataInfo::Key::AmountOfCoins, "AmountOfCoins"},
        {GameDataInfo::Key::HighestScore, "HighestScore"},
        {GameDataInfo::Key::RaceHighestScore, "RaceHighestScore"},
        {GameDataInfo::Key::TopRunHadUp, "TopRunHadUp"},
        {GameDataInfo::Key::DailyLandingPayedOut, "DailyLandingPayedOut"},
        {GameDataInfo::Key::CurrentCharacter, "CurrentCharacter"},
        {GameDataInfo::Key::CurrentMissionSet, "CurrentMissionSet"},
        {GameDataInfo::Key::SliverChestContainerCount, "SliverChestContainerCount"},
        {GameDataInfo::Key::CurrentMissionSetProgress, "CurrentMissionSetProgress"},
        {GameDataInfo::Key::CollectedCharacterTokens, "CollectedCharacterTokens"},
        {GameDataInfo::Key::AmountOfSliverChestsOpened, "AmountOfSliverChestsOpened"},
        {GameDataInfo::Key::TutorialCompleted, "TutorialCompleted"},
        {GameDataInfo::Key::DialogueCompleted, "DialogueCompleted"},
        {GameDataInfo::Key::AchievementProgress, "AchievementProgress"},
        {GameDataInfo::Key::AchievementReward, "AchievementReward"},
        {GameDataInfo::Key::AchievementNotify, "AchievementNotify"},
        {GameDataInfo::Key::DailyLandingInRow, "DailyLandingInRow"},
        {GameDataInfo::Key::MissionCompletedSum, "MissionCompletedSum"},
        {GameDataInfo::Key::NumberOfRunsSinceLastGuideline, "NumberOfRunsSinceLastGuideline"},
        {GameDataInfo::Key::IsFirstOpenUpdate, "IsFirstOpenUpdate"},
        {GameDataInfo::Key::WeeklyHighestScore, "WeeklyHighestScore"},
        {GameDataInfo::Key::LastSubscriptionDate, "LastSubscriptionDate"},
        {GameDataInfo::Key::DailyLandingLastPayoutDayOfYear, "DailyLandingLastPayoutDayOfYear"},
        {GameDataInfo::Key::AmountOfSuperMysteryBoxesOpened, "AmountOfSuperMysteryBoxesOpened"},
        {GameDataInfo::Key::UnlockingHelmetTypes, "UnlockingHelmetTypes"},
        {GameDataInfo::Key::UnlockingJigsawStatus, "UnlockingJigsawStatus"},
        {GameDataInfo::Key::CurrentHelmet, "CurrentHelmet"},
        {GameDataInfo::Key::CharacterAttribute, "CharacterAttribute"},
        {GameDataInfo::Key::SliverChestOpenTime, "SliverChestOpenTime"},
        {GameDataInfo::Key::LastSliverOpenTime, "LastSliverOpenTime"},
        {GameDataInfo::Key::CopperChestOpenTime, "CopperChestOpenTime"},
        {GameDataInfo::Key::CopperChestNextTime, "CopperChestNextTime"},
        {GameDataInfo::Key::CopperChestCountInday, "CopperChestCountInday"},
        {GameDataInfo::Key::HadShowSpecialTrack, "HadShowSpecialTrack"},
        {GameDataInfo::Key::ExchangePlayerPref, "ExchangePlayerPref"},
        {GameDataInfo::Key::OptionSound, "OptionSound"},
        {GameDataInfo::Key::OptionEffect, "OptionEffect"},
        {GameDataInfo::Key::DayFreeVideoGetCoinAmount, "DayFreeVideoGetCoinAmount"},
        {GameDataInfo::Key::WatchLockCharNum, "WatchLockCharNum"},
        {GameDataInfo::Key::TodyNumClickFreeCoins, "TodyNumClickFreeCoins"},
        {GameDataInfo::Key::IsTodyBoxVideo, "IsTodyBoxVideo"},
        {GameDataInfo::Key::AmountOfKeys, "AmountOfKeys"},
        {GameDataInfo::Key::IsFirstOpenKey, "IsFirstOpenKey"},
        {GameDataInfo::Key::CharacterThemesUnlocked, "CharacterThemesUnlocked"},
        {GameDataInfo::Key::CharacterLastSelectedThemes, "CharacterLastSelectedThemes"},
        {GameDataInfo::Key::PendingRewards, "PendingRewards"},
        {GameDataInfo::Key::NumberOfRuns, "NumberOfRuns"},
        {GameDataInfo::Key::FirstInstallDate, "FirstInstallDate"},
        {GameDataInfo::Key::AmountOfCopperChestsOpened, "AmountOfCopperChestsOpened"},
        {GameDataInfo::Key::MainScreenShowCount, "MainScreenShowCount"},
        {GameDataInfo::Key::GameOverScreenShowCount, "GameOverScreenShowCount"},
        {GameDataInfo::Key::LastAttributerFreeViewDate, "LastAttributerFreeViewDate"},
        {GameDataInfo::Key::HasRated, "HasRated"},
        {GameDataInfo::Key::LowPerformance, "LowPerformance"},
        {GameDataInfo::Key::NewTopRunData, "NewTopRunData"},
        {GameDataInfo::Key::MenuSliderShow, "MenuSliderShow"},
        {GameDataInfo::Key::UpdateRewardIndex, "UpdateRewardIndex"},
        {GameDataInfo::Key::UpdateFromLastApp, "UpdateFromLastApp"},
        {GameDataInfo::Key::AttributeFreeViewCount, "AttributeFreeViewCount"},
        {GameDataInfo::Key::CurrentTaskShowedSet, "CurrentTaskShowedSet"},
        {GameDataInfo::Key::WatchLockCharTime, "WatchLockCharTime"},
        {GameDataInfo::Key::BoxVideoWatchTime, "BoxVideoWatchTime"},
        {GameDataInfo::Key::Version, "Version"},
        {GameDataInfo::Key::UnlockedHelmetTypes, "UnlockedHelmetTypes"},
        {GameDataInfo::Key::WatchLockHelmTime, "WatchLockHelmTime"},
        {GameDataInfo::Key::DecorateDataBase, "DecorateDataBase"},
        {GameDataInfo::Key::PlayerPrefsDict, "PlayerPrefsDict"},
        {GameDataInfo::Key::BoxVideoCoin, "BoxVideoCoin"},
        {GameDataInfo::Key::BoxVideoGem, "BoxVideoGem"},
        {GameDataInfo::Key::HasRemoveAds, "HasRemoveAds"},
        {GameDataInfo::Key::HasSubscribed, "HasSubscribed"},
        {GameDataInfo::Key::OneFreeTimeOpenGoldChest, "OneFreeTimeOpenGoldChest"},
        {GameDataInfo::Key::LastOpenFreeGoldChestDate, "LastOpenFreeGoldChestDate"},
        {GameDataInfo::Key::ShowRemoveAdOfRunNum, "ShowRemoveAdOfRunNum"},
        {GameDataInfo::Key::LivingRoomBuildAmount, "LivingRoomBuildAmount"},
        {GameDataInfo::Key::BedRoomBuildAmount, "BedRoomBuildAmount"},
        {GameDataInfo::Key::AmountOfClickDayFreeCoins, "AmountOfClickDayFreeCoins"},
        {GameDataInfo::Key::NewPlayerBuildProgress, "NewPlayerBuildProgress"},
        {GameDataInfo::Key::NotEnoughWatchTime, "NotEnoughWatchTime"},
        {GameDataInfo::Key::NotEnoughBuildWatchTime, "NotEnoughBuildWatchTime"},
        {GameDataInfo::Key::RemoveADWatchTime, "RemoveADWatchTime"},
        {GameDataInfo::Key::DiningRoomBuildAmount, "DiningRoomBuildAmount"},
        {GameDataInfo::Key::CurrentSideMissionSet, "CurrentSideMissionSet"},
        {GameDataInfo::Key::CurrentSideMissionSetProgress, "CurrentSideMissionSetProgress"},
        {GameDataInfo::Key::BirthYear, "BirthYear"},
        {GameDataInfo::Key::ChangeLocalTime, "ChangeLocalTime"},
        {GameDataInfo::Key::LastPlayTime, "LastPlayTime"},
        {GameDataInfo::Key::BathRoomBuildAmount, "BathRoomBuildAmount"},
        {GameDataInfo::Key::ShowTrialPopupCount, "ShowTrialPopupCount"},
        {GameDataInfo::Key::GameOverTryShowCount, "GameOverTryShowCount"},
        {GameDataInfo::Key::LastGameOverTryShowDate, "LastGameOverTryShowDate"},
        {GameDataInfo::Key::OpenAppCount, "OpenAppCount"},
        {GameDataInfo::Key::OpenAppCountDaily, "OpenAppCountDaily"},
        {GameDataInfo::Key::UpdateDateTime, "UpdateDateTime"},
        {GameDataInfo::Key::FirstGameOverNoRemind, "FirstGameOverNoRemind"},
        {GameDataInfo::Key::GameOverDoubleConfirnNoRemind, "GameOverDoubleConfirnNoRemind"},
        {GameDataInfo::Key::LotteryLastDateTime, "LotteryLastDateTime"},
        {GameDataInfo::Key::LotteryRemainCount, "LotteryRemainCount"},
        {GameDataInfo::Key::PlayTimes, "PlayTimes"},
        {GameDataInfo::Key::PlayOnceTimes, "PlayOnceTimes"},
        {GameDataInfo::Key::PlayDailyTimes, "PlayDailyTimes"},
        {GameDataInfo::Key::GameOverDoubleCoinsShowCountOneDay, "GameOverDoubleCoinsShowCountOneDay"},
        {GameDataInfo::Key::GameOverDoubleCoinsShowCountTwoDay, "GameOverDoubleCoinsShowCountTwoDay"},
        {GameDataInfo::Key::GameOverDoubleCoinsShowCountLastDay, "GameOverDoubleCoinsShowCountLastDay"},
        {GameDataInfo::Key::WatchDoublePlayerLevel, "WatchDoublePlayerLevel"},
        {GameDataInfo::Key::PlayerLevel, "PlayerLevel"},
        {GameDataInfo::Key::LastGameOverDoubleCoinsDateTime, "LastGameOverDoubleCoinsDateTime"},
        {GameDataInfo::Key::LastGameOverDoubleCoinViewDate, "LastGameOverDoubleCoinViewDate"},
        {GameDataInfo::Key::GameOverDoubleCoinViewCycleCount, "GameOverDoubleCoinViewCycleCount"},
        {GameDataInfo::Key::DonotClickGameOverDoubleCoinViewCount, "DonotClickGameOverDoubleCoinViewCount"},
        {GameDataInfo::Key::CurrentTrialProgress, "CurrentTrialProgress"},
        {GameDataInfo::Key::CurrentTrialIndex, "CurrentTrialIndex"},
        {GameDataInfo::Key::TotalTrialDays, "TotalTrialDays"},
        {GameDataInfo::Key::GameOverLotteryShowCount, "GameOverLotteryShowCount"},
        {GameDataInfo::Key::IsNewPlayer, "IsNewPlayer"},
        {GameDataInfo::Key::OpenAppCountPerDay, "OpenAppCountPerDay"},
        {GameDataInfo::Key::HasFacebookLogin, "HasFacebookLogin"},
        {GameDataInfo::Key::TranscendByLeadborad, "TranscendByLeadborad"},
        {GameDataInfo::Key::AutoShowChangePlayerName, "AutoShowChangePlayerName"},
        {GameDataInfo::Key::CollectPopupClick, "CollectPopupClick"},
        {GameDataInfo::Key::CollectPopupShow, "CollectPopupShow"},
    };
};
