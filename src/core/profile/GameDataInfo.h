#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
#include "engine/lang/TimeSpan.h"
#include "shop/Helmets.h"

class CelebrationReward;
class Reward;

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

    // ---- Currencies, characters, outfits and attributes ----

    /// The coin balance.
    int amountOfCoins() const { return _amountOfCoins; }
    /// Stores the coin balance (a negative value as 0), marks dirty and raises `onCoinsChanged`.
    void SetAmountOfCoins(int value);
    /// The gem (key) balance.
    int amountOfKeys() const { return _amountOfKeys; }
    /// Stores the gem balance (a negative value as 0), marks dirty and raises `onKeysChanged`.
    void SetAmountOfKeys(int value);
    /// Adds one gem, as a write of the gem balance.
    void AddSaveGemToUnlock();
    /// The update compensation: adds both amounts directly (no clamp, no events), records that the update
    /// check is done and falls back to the first character when the current one is not owned.
    void Compensate(int coins, int keys);

    /// The character chosen for play, as a character type number.
    int currentCharacter() const { return _currentCharacter; }
    /// Chooses the character for play (marks on change).
    void SetCurrentCharacter(int value);
    /// Whether the character is owned: free in the catalogue, or its collected amount reached its price.
    bool IsCharacterTypeUnlock(Characters::CharacterType characterType) const;
    /// Adds tokens (or a price) toward a character, without an upper limit.
    void CollectCharacterPrice(Characters::CharacterType characterType, int amount);
    /// Sets the collected amount of a character back to 0.
    void ResetCollectedCharacterPrice(Characters::CharacterType characterType);
    /// The amount collected toward a character.
    int GetCollectedAmount(Characters::CharacterType type) const;
    /// How many characters of the shop order are owned.
    int CharacterUnlockedNumber() const;
    /// Whether some character, or some attribute tier of an owned character, can be bought now.
    bool CanUnlockCharacterOrCTheme();
    /// The unlocked outfits of all characters plus the owned characters of the catalogue.
    int HasUnlockedNumForCharacters() const;
    /// The summed price of every outfit not unlocked yet.
    int GetNeedFragmentsSum() const;

    /// The last selected outfit of the current character.
    int currentThemeIndex() const;
    /// Selects an outfit for the current character.
    void SetCurrentThemeIndex(int value);
    /// Stores a character's selected outfit (0 as no entry) and marks dirty.
    void SetLastSelectedTheme(Characters::CharacterType character, int themeIndex);
    /// The stored outfit of a character; 0 without an entry, without outfits, or beyond its outfit list.
    int GetIndexForLastSelectedTheme(Characters::CharacterType character) const;
    /// Adds an outfit to the character's unlocked outfits (once), marks dirty and raises the event.
    void UnlockCharacterTheme(Characters::CharacterType character, int index);
    /// Whether the outfit is owned; the default outfit 0 always is.
    bool IsThemeUnlockedForCharacter(Characters::CharacterType character, int index) const;

    /// The power-up of an attribute (`_notset` for none).
    static PropType ConvertAttributeTypeToPropType(AttributeType type);
    /// The attribute of a power-up (`NOTSET` for none).
    static AttributeType ConvertPropTypeToAttributeType(PropType type);
    /// A character's tier of an attribute; a missing entry is made at the catalogue's lowest tiers.
    int GetTiersOfCurrentCharacter(Characters::CharacterType character, AttributeType attribute);
    /// The tier of an attribute of the character shown on the character screen.
    int GetTiersOfCurrentShowCharacter(AttributeType attribute);
    /// Stores a tier of a character that has an entry; no event.
    void SetCurrentCharacterAttributeTier(Characters::CharacterType character, AttributeType attribute,
                                          int value);
    /// Raises a tier, marks dirty and raises `OnCharacterAttributeTiersChanged`; logs for a missing entry.
    void IncreaseCurrentCharacterAttributeTier(Characters::CharacterType character, AttributeType attribute,
                                               int amount);
    /// Raises a tier of the character shown on the character screen.
    void IncreaseCurrentShowCharacterAttributeTier(AttributeType attribute, int amount);
    /// Whether every tier of the character is at or above its catalogue maximum.
    bool IsCharacterTypeAttributeFull(Characters::CharacterType characterType) const;
    /// Reports a character whose attributes are all full to the tasks.
    void CheckIfCompleteAllAttributesOfACharacter(Characters::CharacterType type);
    /// How many characters of the shop order have every attribute full.
    int CharacterAttributeFullNumber() const;

    /// Adds attribute tokens; logs for an attribute the table lacks.
    void IncreaseAttributeTokensAmount(AttributeType type, int amount);
    /// Takes attribute tokens (no floor).
    void UseAttributeTokens(AttributeType type, int amount);
    /// Stores the tokens of an attribute the table holds.
    void SetAttributeTokenAmount(AttributeType type, int amount);
    /// The tokens of an attribute; 0 for one the table lacks.
    int GetAttributeTokenAmount(AttributeType type) const;
    /// The tokens of the four attributes together.
    int GetAttributeTokenAmountSum() const;

    // ---- Upgrades, helmets, chests and jigsaw ----

    /// The stock of a consumable; 0 (logged) for one the table lacks.
    int GetUpgradeAmount(PropType type) const;
    /// Stores a stock, adding the consumable if needed (no event).
    void SetUpgradeAmount(PropType type, int num);
    /// Adds to a stock (silver chests stay within 0..1000000), marks dirty and raises
    /// `onPowerupAmountChanged`; logs for a consumable the table lacks.
    void IncreaseUpgradeAmount(PropType type, int amount);
    /// Uses one of a stock (never below 0), marks dirty and raises `onPowerupAmountChanged`.
    void UseUpgrade(PropType type);

    /// A power-up's duration for a character: by its attribute tier for the four attribute power-ups,
    /// the current helmet's duration for the helmet, else the first duration; 0 without an upgrade.
    float GetPowerupDuration(Characters::CharacterType character, PropType type) const;
    /// The same for the current character.
    float GetPowerupDuration(PropType type) const;
    /// Like the two-argument form, but the helmet takes the first duration too; `add` is not used.
    float GetPowerupDuration(Characters::CharacterType character, PropType type, bool add) const;
    /// The upgrade's speed; 0 without an upgrade.
    float GetPowerupSpeed(PropType type) const;
    /// The upgrade's landing speed; 0 without an upgrade.
    float GetPowerupLandSpeed(PropType type) const;
    /// The upgrade's price of tier 0; 0 without an upgrade.
    int GetPowerupPrice(PropType type) const;
    /// Seconds between two helmet uses.
    float GetHelmCoolDown() const { return 5.0f; }

    /// The helmet chosen for runs.
    Helmets::HelmType currentHelmet() const { return _currentHelmet; }
    /// Chooses the helmet for runs (marks on change).
    void SetCurrentHelmet(Helmets::HelmType value);
    /// The helmet whose jigsaw is being collected; `notset` when none.
    Helmets::HelmType HelmetUnlockingType() const { return _helmetUnlocking; }
    /// Records a helmet as owned (bought, won or tried to its aim).
    void UnlockHelmet(Helmets::HelmType helmType);
    /// Whether the helmet was recorded as owned by `UnlockHelmet(helmType)`.
    bool HelmetUnlockRecorded(Helmets::HelmType helmType) const;
    /// Finishes the helmet being assembled and moves on to the next jigsaw helmet of the order.
    void UnlockHelmet();

    /// The 9 jigsaw slots of the helmet being assembled.
    const std::vector<int>& HelmetJigsawStatus() const { return _helmetJigsawStatus; }
    /// Replaces the jigsaw slots (fitted to 9).
    void SetHelmetJigsawStatus(std::vector<int> value);
    /// Adds pieces to a jigsaw slot while a helmet is being assembled.
    void CollectHelmet(int id, int num);
    /// The pieces in a jigsaw slot; 0 outside the slots.
    int GetBlockNum(int id) const;
    /// Whether a slot is complete; every slot is while no helmet is being assembled.
    bool HasCollectedHelmet(int id) const;
    /// How many of the 9 slots are complete.
    int CollectedHelmetJigsawNum() const;
    /// Whether the track may place another jigsaw piece in this run.
    bool CanPickJigsawBlock() const;
    /// A slot that still needs pieces, counting this run's, chosen at random; 0 when none does.
    int GetRandomJigsawBlock() const;
    /// Empties the 9 slots.
    void CleanStatsWhenComplete();

    /// Starts the silver chest's timer: it becomes openable in `minutes`.
    void StartOpenSliverChest(int minutes);
    /// The time until the silver chest becomes openable (negative once it has).
    engine::TimeSpan SliverWaitingTime() const;
    /// Whether the silver chest's timer has run out since the last opening.
    bool CanSliverOpenNow() const;
    /// Records a silver chest opening.
    void OpenSliverChest();
    /// Opens the silver chest without waiting.
    void OpenSliverChestImmediately();
    /// The run number of the last silver chest on the track.
    int SliverChestContainerCount() const { return _sliverChestContainerCount; }
    /// Stores the run number of the last silver chest on the track (marks on change).
    void SetSliverChestContainerCount(int value);

    /// Whether fewer than 3 copper chests were opened today (UTC).
    bool CanOpenCopperChestWithFreeView() const;
    /// Counts a copper opening; the third of a UTC day starts the copper chest's wait.
    void OpenCopperChest();
    /// The time until the copper chest becomes openable (negative once it has).
    engine::TimeSpan CopperWaitingTime() const;

    /// Whether a subscriber's free gold chest of the UTC day is still to be taken.
    bool CanFreeOpenGoldChest();
    /// Takes a subscriber's free gold chest of the day.
    void FreeOpenGoldChest();

    /// Copper chests opened in total.
    int amountOfCopperChestsOpened() const { return _amountOfCopperChestsOpened; }
    /// Stores the copper chests opened (marks on change).
    void SetAmountOfCopperChestsOpened(int value);
    /// Silver chests opened in total.
    int amountOfSliverChestsOpened() const { return _amountOfSliverChestsOpened; }
    /// Stores the silver chests opened (marks on change).
    void SetAmountOfSliverChestsOpened(int value);
    /// Gold chests opened in total.
    int amountOfGoldChestsOpened() const { return _amountOfGoldChestsOpened; }
    /// Stores the gold chests opened (marks on change).
    void SetAmountOfGoldChestsOpened(int value);

    // ---- Daily counters, timers and offer caps ----

    /// Refills the free lottery videos on a new UTC day; whether one is left.
    bool CheckIfLotteryCanWatchFreeView();
    /// Uses one free lottery video.
    void UseLotteryWatchView();
    /// Refills the free attribute videos on a new UTC day; whether one is left.
    bool IsAttributeFreeView();
    /// Uses one free attribute video.
    void OnAttributeFreeViewFinished();
    /// Refills the game-over trial offers on a new UTC day; whether one may show now.
    bool IsGameOverTryCanShow();
    /// Uses one game-over trial offer; the next waits 5 minutes more.
    void OnGameOverTryShow();

    /// The coins a double-coins offer works with: `coins` within 500..3000.
    int CheckGameOverDoubleCoinView(int coins) const;
    /// The player took the double-coins video.
    void ResetGameOverDoubleCoinViewRate();
    /// The player declined the double-coins video.
    void DonotClickDoubleCoinView();
    /// Whole days since the reference time, in UTC dates.
    int UpdateSpanDays() const;
    /// Shifts the three double-coins day slots by one day.
    void UpdateGameOverDoubleCoinsShowCount();
    /// Shifts the three double-coins day slots by the UTC days since the last shift.
    void CheckGameOverDoubleCoinsSpanDays();
    /// The double-coins offers shown over the three day slots.
    int LastThreeDaysGameOverDoubleCoinsCount() const;

    /// Starts the wait of the box video: `timeNum` minutes.
    void StartBoxVideo(int timeNum);
    /// The time left of the box video's wait (negative once over).
    engine::TimeSpan StartBoxVideoTime() const;
    /// Starts the wait of the not-enough-currency video: `timeNum` minutes.
    void StartNotEnoughWatch(int timeNum);
    /// The time left of the not-enough-currency video's wait.
    engine::TimeSpan StartNotEnoughWatchTime() const;
    /// Starts the wait of the decoration's not-enough-currency video: `timeNum` minutes.
    void StartNotEnoughBuild(int timeNum);
    /// The time left of the decoration's not-enough-currency video's wait.
    engine::TimeSpan StartNotEnoughBuildTime() const;
    /// Starts the wait of the remove-ads offer: `timeNum` minutes.
    void StartRemoveADWatch(int timeNum);
    /// The time left of the remove-ads offer's wait.
    engine::TimeSpan StartRemoveADWatchTime() const;
    /// Starts the 2-minute wait after a locked-helmet video.
    void StartWatchLockHelm();
    /// The time left of the locked-helmet video's wait.
    engine::TimeSpan StartWatchLockHelmTime() const;
    /// Counts a locked-character video and starts the 2-minute wait after it.
    void StartWatchLockChar();
    /// The time left of the locked-character video's wait.
    engine::TimeSpan StartWatchLockCharTime() const;

    /// Application starts in total.
    int openAppCount() const { return _openAppCount; }
    /// Stores the application starts (marks on change).
    void SetOpenAppCount(int value);
    /// Application starts today.
    int openAppCountPerDay() const { return _openAppCountPerDay; }
    /// Stores today's application starts (marks on change).
    void SetOpenAppCountPerDay(int value);
    /// The start counter of the daily statistics.
    int openAppCountLastDaily() const { return _openAppCountDaily; }
    /// Stores the start counter of the daily statistics (marks on change).
    void SetOpenAppCountLastDaily(int value);
    /// The profile's data version.
    int Version() const { return _version; }
    /// Stores the data version (marks always).
    void SetVersion(int value);
    /// The play-time counter.
    int playTimes() const { return _playTimes; }
    /// Stores the play-time counter (marks always).
    void SetPlayTimes(int value);
    /// Play time since the application started, in milliseconds.
    int playOnceTimes() const { return _playOnceTimes; }
    /// Stores the play time since the start (marks always).
    void SetPlayOnceTimes(int value);
    /// Play time of the day, in milliseconds.
    int playDailyTimes() const { return _playDailyTimes; }
    /// Stores the play time of the day (marks always).
    void SetPlayDailyTimes(int value);
    /// The last time of play.
    engine::DateTime LastPlayTime() const { return _lastPlayTime; }
    /// Stores the last time of play (marks always).
    void SetLastPlayTime(engine::DateTime value);
    /// The day of the last play.
    engine::DateTime lastPlayDate() const { return _lastPlayDate; }
    /// Stores the day of the last play (marks on change).
    void SetLastPlayDate(engine::DateTime value);
    /// The time of the first start.
    engine::DateTime firstInstallDate() const { return _firstInstallDate; }
    /// Stores the time of the first start (marks always).
    void SetFirstInstallDate(engine::DateTime value);
    /// The day of the last box video.
    engine::DateTime IsTodyBoxVideo() const { return _isTodyBoxVideo; }
    /// Stores the day of the last box video (marks on change).
    void SetIsTodyBoxVideo(engine::DateTime value);
    /// Whether the box video pays coins.
    bool boxVideoCoin() const { return _boxVideo_Coin; }
    /// Stores whether the box video pays coins (marks on change).
    void SetBoxVideoCoin(bool value);
    /// Whether the box video pays gems.
    bool boxVideoGem() const { return _boxVideo_Gem; }
    /// Stores whether the box video pays gems (marks on change).
    void SetBoxVideoGem(bool value);
    /// Free-coin clicks today.
    int TodyNumClickFreeCoins() const { return _todyNumClickFreeCoins; }
    /// Stores today's free-coin clicks (marks on change).
    void SetTodyNumClickFreeCoins(int value);
    /// Free coin videos left today.
    int DayFreeVideoGetCoinAmount() const { return _dayFreeVideoGetCoinAmount; }
    /// Stores the free coin videos left today (marks on change).
    void SetDayFreeVideoGetCoinAmount(int value);
    /// Free-coin claims in total.
    int AmountOfClickDayFreeCoins() const { return _amountOfClickDayFreeCoins; }
    /// Stores the free-coin claims (marks on change).
    void SetAmountOfClickDayFreeCoins(int value);
    /// Videos watched for a locked character.
    int WatchLockCharNum() const { return _watchLockCharNum; }
    /// Stores the videos watched for a locked character (marks on change).
    void SetWatchLockCharNum(int value);
    /// The day of the last exchange of the collection campaign.
    engine::DateTime collectPopupClick() const { return _collectPopupClick; }
    /// Stores the day of the last campaign exchange (marks on change).
    void SetCollectPopupClick(engine::DateTime value);
    /// Whether the collection-campaign popup was shown.
    bool collectPopupShow() const { return _collectPopupShow; }
    /// Stores whether the campaign popup was shown (marks on change).
    void SetCollectPopupShow(bool value);
    /// The run counter of the remove-ads offer.
    int gameOverFullAdCount() const { return _gameOverFullAdCount; }
    /// Stores the remove-ads run counter (marks on change).
    void SetGameOverFullAdCount(int value);
    /// Double-coins offers shown, oldest day slot.
    int gameOverDoubleCoinsShowCountOneDay() const { return _gameOverDoubleCoinsShowCountOneDay; }
    /// Stores the oldest double-coins day slot (marks on change).
    void SetGameOverDoubleCoinsShowCountOneDay(int value);
    /// Double-coins offers shown, newest day slot.
    int gameOverDoubleCoinsShowCountLastDay() const { return _gameOverDoubleCoinsShowCountLastDay; }
    /// Stores the newest double-coins day slot (marks on change).
    void SetGameOverDoubleCoinsShowCountLastDay(int value);
    /// Lottery offers shown at game over.
    int gameOverLotteryShowCount() const { return _gameOverLotteryShowCount; }
    /// Stores the lottery offers shown at game over (marks on change).
    void SetGameOverLotteryShowCount(int value);
    /// The double-coins watcher class reported to analytics.
    int watchDoublePlayerLevel() const { return _watchDoublePlayerLevel; }
    /// Stores the double-coins watcher class (marks on change).
    void SetWatchDoublePlayerLevel(int value);
    /// The player level.
    int playerLevel() const { return _playerLevel; }
    /// Stores the player level (marks on change).
    void SetPlayerLevel(int value);
    /// Trial popups shown.
    int showTrialPopupCount() const { return _showTrialPopupCount; }
    /// Stores the trial popups shown (marks on change).
    void SetShowTrialPopupCount(int value);
    /// Main screen showings.
    int mainScreenShowCount() const { return _mainScreenShowCount; }
    /// Stores the main screen showings (marks always).
    void SetMainScreenShowCount(int value);
    /// Game-over screen showings.
    int gameOverScreenShowCount() const { return _gameOverScreenShowCount; }
    /// Stores the game-over screen showings (marks always).
    void SetGameOverScreenShowCount(int value);
    /// Free attribute videos left today.
    int attributeFreeViewCount() const { return _attributeFreeViewCount; }
    /// Stores the free attribute videos left today (marks always).
    void SetAttributeFreeViewCount(int value);
    /// Build count of the living room.
    int LivingRoomBuildAmount() const { return _livingRoomBuildAmount; }
    /// Stores the living room's build count (marks always).
    void SetLivingRoomBuildAmount(int value);
    /// Build count of the bedroom.
    int BedRoomBuildAmount() const { return _bedRoomBuildAmount; }
    /// Stores the bedroom's build count (marks always).
    void SetBedRoomBuildAmount(int value);
    /// Build count of the dining room.
    int DiningRoomBuildAmount() const { return _diningRoomBuildAmount; }
    /// Stores the dining room's build count (marks always).
    void SetDiningRoomBuildAmount(int value);
    /// Build count of the bathroom.
    int BathRoomBuildAmount() const { return _bathRoomBuildAmount; }
    /// Stores the bathroom's build count (marks always).
    void SetBathRoomBuildAmount(int value);
    /// The new-player build guide progress.
    int NewPlayerBuildProgress() const { return _newPlayerBuildProgress; }
    /// Stores the build guide progress (marks on change).
    void SetNewPlayerBuildProgress(int value);

    // ---- Rewards, achievements, missions, trials, options and flags ----

    /// The ad placement tag of reward videos.
    static constexpr const char* videoTag = "default";
    /// The native-ad placement tag.
    static constexpr const char* nativeTag = "loading1";

    /// Queues a reward to be celebrated and paid (once per identity, before new-high-score rewards).
    void AddPendingReward(const std::shared_ptr<CelebrationReward>& reward);
    /// Removes the pending reward of the same identity.
    void RemovePendingReward(const CelebrationReward& reward);
    /// The pending rewards, in order.
    const std::vector<std::shared_ptr<CelebrationReward>>& pendingRewards() const { return _pendingRewards; }
    /// Replaces the pending rewards (marks always).
    void SetPendingRewards(std::vector<std::shared_ptr<CelebrationReward>> value);
    /// The reward most recently added to the pending list, or null.
    const std::shared_ptr<CelebrationReward>& lastAddedReward() const { return _lastAddedReward; }
    /// Reads the saved text of a reward list; a piece that does not read drops the list (logged).
    static std::vector<std::shared_ptr<CelebrationReward>> GetRewardsFromString(
        std::string_view rewardsAsString);
    /// The saved text of a reward list.
    static std::string GetStringFromRewards(const std::vector<std::shared_ptr<CelebrationReward>>& rewards);

    /// The daily-login streak after today's check: `Istoday` tells whether today's reward was taken; a
    /// missed day resets the streak and a new day clears the paid flag.
    int GetDailyLandingDaysInRow(bool& Istoday);
    /// Runs the daily check; whether today's reward is still unpaid.
    bool DailyLandingTip();
    /// Whether today's reward is still unpaid.
    bool DailyLandingPayOut() const { return !_dailyLandingPayedOut; }
    /// Clears today's paid flag.
    void InitDailyLanding();
    /// Today's reward row, or null on the final day of the schedule and after it (gold chests).
    const Reward* GetReward() const;
    /// Pays today's reward `multiple` times over, then runs `callback`; nothing when already paid.
    void ReceiveDailyLandingPayout(int multiple, std::function<void()> callback);
    /// Records today's payout and saves.
    void AfterGetReward();
    /// Clears the progress of the login-streak task when the streak broke.
    void CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    /// The end of a run: reports its length and makes the daily-login popup due when today is unpaid.
    void RunCompleted();
    /// Counts a started run (the stored count stops at its largest value).
    void StartNewRun();
    /// Runs started since the process started; unlike the stored count it never stops rising, so that
    /// work done once per run can tell two runs apart.
    uint64_t runsStarted() const { return _runsStarted; }
    /// Whether the daily-login popup was shown since the application started.
    bool hasShowDailyLandingPopup() const { return _hasShowDailyLandingPopup; }
    /// Stores whether the daily-login popup was shown (not saved).
    void SetHasShowDailyLandingPopup(bool value);
    /// Whether the daily-login popup is due.
    bool shouldShowDailyLandingPopup() const { return _shouldShowDailyLandingPopup; }
    /// Stores whether the daily-login popup is due (not saved).
    void SetShouldShowDailyLandingPopup(bool value);

    /// Whether an achievement's reward was claimed; false outside the achievements.
    bool GetCurrentAchievementAward(int index) const;
    /// Whether an achievement's completion was announced; false outside the achievements.
    bool GetCurrentAchievementNotify(int index) const;
    /// Stores an achievement's claimed flag; an index outside the achievements is ignored.
    void SetCurrentAchivementReward(int index, bool value);
    /// Stores an achievement's announced flag; an index outside the achievements is ignored.
    void SetCurrentAchivementNotify(int index, bool value);
    /// Whether some completed achievement's reward waits to be claimed.
    bool GetAllAchievementAward() const;

    /// The current task set; -1 when none.
    int currentTaskSet() const { return _currentTaskSet; }
    /// Makes a task set current; with `resetProgress` its progress starts at zeros.
    void InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress);
    /// A task's progress: 0 to 2 the current set, 3 and on achievement number minus 3.
    int GetCurrentTaskProgress(int task) const;
    /// Stores a task's progress by the same numbering.
    void SetCurrentTaskProgress(int task, int progress);
    /// Counts one toward `target`; whether the task just reached it.
    bool IncreaseCurrentTaskProgress(int task, int target);
    /// Completed task sets; a stored 0 reads as the current set plus one.
    int taskCompletedSum();
    /// Stores the completed task sets.
    void SetTaskCompletedSum(int value);
    /// The task set last shown to the player.
    int prevTaskShowedSet() const { return _currentTaskShowedSet; }
    /// Stores the task set last shown to the player.
    void SetPrevTaskShowedSet(int value);
    /// The task-set multiplier: the current set plus one, within 1..30.
    int rawMultiplier() const;
    /// The run's score multiplier: the build level, plus 5 with the score booster, doubled with doubling.
    int scoreMultiplier() const;
    /// Raises `onScoreMultiplierChanged`.
    void TriggerOnScoreMultiplierChanged();
    /// Whether the score doubling is on.
    bool doubleScore() const { return _doubleScore; }
    /// Switches the score doubling (not saved); a change raises `onScoreMultiplierChanged`.
    void SetDoubleScore(bool value);
    /// Whether the coin doubling is on.
    bool DoubleCoins() const { return _doubleCoins; }
    /// Switches the coin doubling (not saved); a change raises `onSpawnedObjectChanged`.
    void SetDoubleCoins(bool value);
    /// Raises `onSpawnedObjectChanged` with "Coin" and the state.
    void TriggerOnDoubleCoinsChanged(bool value);

    /// The current side-mission set; -1 when none.
    int currentSideMissionSet() const { return _currentSideMissionSet; }
    /// Stores the current side-mission set (marks always).
    void SetCurrentSideMissionSet(int value);
    /// Starts the side-mission progress: all `valueCount` values with `cleanAll`, else value `valueIndex`.
    void InitCurrentSideMissionProgress(int valueIndex, int valueCount, bool cleanAll);
    /// Stores a side-mission progress value.
    void SetCurrentSideMissionProgress(int valueIndex, int progress);
    /// A side-mission progress value; 0 outside the progress.
    int GetCurrentSideMissionProgress(int valueIndex) const;

    /// The current trial slot; -1 when none.
    int currentTrialIndex() const { return _currentTrialIndex; }
    /// Stores the current trial slot (marks on change).
    void SetCurrentTrialIndex(int value);
    /// The trial day counter.
    int totalTrialDays() const { return _totalTrialDays; }
    /// Stores the trial day counter (marks on change).
    void SetTotalTrialDays(int value);
    /// The progress of the current trial slot (its hundreds).
    int CurrentTrialInfoProgress() const;
    /// The level of the current trial slot (its last two digits).
    int CurrentTrialInfoLevel() const;
    /// Moves to the next trial slot, back to the first after the last; the new slot.
    int NextTrial();
    /// Raises the current trial by one level and pays it out at its aim.
    void NextTrialLevel();

    /// The best endless score.
    int highestScore() const { return _highestScore; }
    /// Takes a better best score (raise only) and raises `onHighestScoreChanged`.
    void SetHighestScore(int value);
    /// Stores any best score (marks on change).
    void ResetHighestScoreTo(int score);
    /// The best score of the week.
    int weeklyHighestScore() const { return _weeklyHighestScore; }
    /// Takes a better weekly best (raise only).
    void SetWeeklyHighestScore(int value);
    /// The best race result (lower is better).
    int RaceHighestScore() const { return _raceHighestScore; }
    /// Takes a better race result (lower only).
    void SetRaceHighestScore(int value);
    /// Whether the top-run target has been passed.
    bool TopRunHasUp() const { return _topRunHadUp; }
    /// Stores whether the top-run target has been passed (marks on change).
    void SetTopRunHasUp(bool value);
    /// Runs started.
    int numberOfRuns() const { return _numberOfRuns; }
    /// Stores the runs started (marks on change).
    void SetNumberOfRuns(int value);

    /// Music on.
    bool OptionSound() const { return _optionSound; }
    /// Switches the music (marks on change).
    void SetOptionSound(bool value);
    /// Sound effects on.
    bool OptionEffect() const { return _optionEffect; }
    /// Switches the sound effects (marks on change).
    void SetOptionEffect(bool value);
    /// Whether ads are removed, by purchase or by the subscription.
    bool hasRemoveAds() const { return _hasRemoveAds || _hasSubscribed; }
    /// Records the remove-ads purchase; a change switches the back-home ad off when ads are gone.
    void SetHasRemoveAds(bool value);
    /// Whether the subscription is active.
    bool hasSubscribed() const { return _hasSubscribed; }
    /// Records the subscription; a change switches the back-home ad to the opposite.
    void SetHasSubscribed(bool value);
    /// The tutorial run has been completed.
    bool tutorialCompleted() const { return _tutorialCompleted; }
    /// Stores whether the tutorial run was completed (marks on change).
    void SetTutorialCompleted(bool value);
    /// The story dialogue has been completed.
    bool dialogueCompleted() const { return _dialogueCompleted; }
    /// Stores whether the story dialogue was completed (marks on change).
    void SetDialogueCompleted(bool value);
    /// The special track has been shown.
    bool HadShowSpecialTrack() const { return _hadShowSpecialTrack; }
    /// Stores whether the special track was shown (marks on change).
    void SetHadShowSpecialTrack(bool value);
    /// Older settings-store keys have been moved into the profile.
    bool ExchangePlayerPref() const { return _exchangePlayerPref; }
    /// Stores whether the older keys were moved (marks on change).
    void SetExchangePlayerPref(bool value);
    /// The one-time compensation check after an update is done.
    bool isFirstOpenUpdate() const { return _isFirstOpenUpdate; }
    /// Stores whether the update check is done (marks on change).
    void SetIsFirstOpenUpdate(bool value);
    /// The player started on this install.
    bool isNewPlayer() const { return _isNewPlayer; }
    /// Stores whether the player started on this install (marks on change).
    void SetIsNewPlayer(bool value);
    /// The leaderboard overtaking flag.
    bool transcendByLeadborad() const { return _transcendByLeadborad; }
    /// Stores the leaderboard overtaking flag (marks on change).
    void SetTranscendByLeadborad(bool value);
    /// The player-name dialog has been shown automatically.
    bool autoShowChangePlayerName() const { return _autoShowChangePlayerName; }
    /// Stores whether the player-name dialog was shown (marks on change).
    void SetAutoShowChangePlayerName(bool value);
    /// A change of the device clock backwards was detected.
    bool ChangeLocalTime() const { return _changeLocalTime; }
    /// Stores whether the clock went backwards (marks on change).
    void SetChangeLocalTime(bool value);
    /// The main-menu slider is shown.
    bool menuSliderShow() const { return _menuSliderShow; }
    /// Stores whether the main-menu slider shows (marks on change).
    void SetMenuSliderShow(bool value);
    /// The first game-over reminder is off.
    bool firstGameOverNoRemind() const { return _firstGameOverNoRemind; }
    /// Stores whether the first game-over reminder is off (marks on change).
    void SetFirstGameOverNoRemind(bool value);
    /// The player chose not to be asked again before declining double coins.
    bool gameOverDoubleConfirmNoRemind() const { return _gameOverDoubleConfirmNoRemind; }
    /// Stores the double-coins no-remind choice (marks on change).
    void SetGameOverDoubleConfirmNoRemind(bool value);
    /// The next update reward.
    int UpdateRewardIndex() const { return _updateRewardIndex; }
    /// Stores the next update reward (marks on change).
    void SetUpdateRewardIndex(int value);
    /// The install is an update of an older version.
    bool UpdateFromLastApp() const { return _updateFromLastApp; }
    /// Stores whether the install is an update (marks on change).
    void SetUpdateFromLastApp(bool value);
    /// The player has logged in through Facebook.
    bool hasFacebookLogin() const { return _hasFacebookLogin; }
    /// Stores the Facebook login (marks always).
    void SetHasFacebookLogin(bool value);
    /// The player has rated the game.
    bool hasRated() const { return _hasRated; }
    /// Stores whether the player rated the game (marks always).
    void SetHasRated(bool value);
    /// The device runs in low-performance mode.
    bool isLowPerformance() const { return _isLowPerformance; }
    /// Stores the low-performance mode (marks always).
    void SetIsLowPerformance(bool value);
    /// The birth year entered by the player; 0 when unknown.
    int BirthYear() const { return _birthYear; }
    /// Stores the birth year (a negative value as 0; marks on change).
    void SetBirthYear(int value);
    /// The character specials popup was shown since the application started.
    bool hasShowCharacterSpectialsPopup() const { return _hasShowCharacterSpectialsPopup; }
    /// Stores whether the character specials popup was shown (not saved).
    void SetHasShowCharacterSpectialsPopup(bool value);
    /// Does nothing.
    void BragCompleted() {}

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

    // Helpers of the operations.
    /// The catalogue's lowest tiers of a character, one per attribute.
    static std::vector<int> DefaultTiers(CharacterType character);
    /// The tier entry of a character's attribute, or null (logged) for an attribute outside the four.
    int* TierOf(CharacterType character, AttributeType attribute);
    /// The collected amount slot of a character, or null (logged) outside the table.
    int* CollectedSlot(CharacterType character);
    /// The catalogue record of the helmet being assembled, or null when none is (or the catalogue lacks it).
    const Helmets::Helm* UnlockingHelm() const;
    /// Sends the analytics event of a helmet's first unlock, once per helmet.
    static void ReportFirstHelmetUnlock(HelmType helmType);
    /// The slot of `_currentTrialProgress` the current trial reads, or -1 without one.
    int TrialSlot() const;
    /// The local date of the last daily-login payout, when it is known and agrees with the saved day.
    std::optional<engine::DateTime> LastPayoutDay() const;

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
    uint64_t _runsStarted = 0;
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
    /// Whether the character catalogue was loaded when the profile was made; without it the
    /// character arrays are empty, and saving them would drop what the player owns.
    bool _catalogueLoaded = false;
    /// Why saved copies that may be newer than the profile in memory could not be read at start-up
    /// (empty when none); while set, nothing is saved, so that those copies are never written over.
    std::string _unreadableCopies;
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
