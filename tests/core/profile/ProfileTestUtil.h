#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "support/EngineTest.h"

/// Reaches the profile's fields, for values no operation can make yet.
struct GameDataInfoTestAccess {
    /// The profile itself, with its private fields.
    static GameDataInfo& Of(GameDataInfo& profile) { return profile; }
    static OrderedDictionary<PropType, int>& Stocks(GameDataInfo& p) { return p._upgradeAmounts; }
    static Helmets::HelmType& CurrentHelmet(GameDataInfo& p) { return p._currentHelmet; }
    static Helmets::HelmType& UnlockingHelmet(GameDataInfo& p) { return p._helmetUnlocking; }
    static OrderedDictionary<Characters::CharacterType, int>& SelectedThemes(GameDataInfo& p) {
        return p._lastSelectedThemes;
    }
    static engine::DateTime LastPlayTime(const GameDataInfo& p) { return p._lastPlayTime; }
    static bool DialogueCompleted(const GameDataInfo& p) { return p._dialogueCompleted; }
    static size_t PendingRewardCount(const GameDataInfo& p) { return p._pendingRewards.size(); }
    static OrderedDictionary<Characters::CharacterType, std::vector<int>>& Tiers(GameDataInfo& p) {
        return p._characterAttributeTiers;
    }
    static OrderedDictionary<Helmets::HelmType, bool>& OwnedHelmets(GameDataInfo& p) {
        return p._helmetUnlockStatus;
    }
    static engine::DateTime& CopperFirstToday(GameDataInfo& p) { return p._copperChestLastFreeViewTime; }
    static int& CopperCountToday(GameDataInfo& p) { return p._viewOfCopperChestOpendCountInDay; }
    static engine::DateTime& CopperOpenTime(GameDataInfo& p) { return p._copperChestOpenTime; }
    static engine::DateTime& SilverOpenTime(GameDataInfo& p) { return p._sliverChestOpenTime; }
    static engine::DateTime& LastSilverOpen(GameDataInfo& p) { return p._lastOpenSliverTime; }
    static int& FreeGoldChest(GameDataInfo& p) { return p._oneTimeFreeGoldChest; }
    static engine::DateTime& LastFreeGoldChest(GameDataInfo& p) { return p._lastFreeOpenGoldChestDate; }
    static engine::DateTime& LotteryDate(GameDataInfo& p) { return p._lastLotteryFreeViewDateTime; }
    static int& LotteryLeft(GameDataInfo& p) { return p._lotteryWatchViewRemainCount; }
    static engine::DateTime& AttributeVideoDate(GameDataInfo& p) { return p._lastAttributerFreeViewDate; }
    static engine::DateTime& TryShowDate(GameDataInfo& p) { return p._lastgameOverTryShowDate; }
    static int& TryShowLeft(GameDataInfo& p) { return p._gameOverTryShowCount; }
    static engine::DateTime& DoubleCoinsShiftDate(GameDataInfo& p) {
        return p._lastGameOverDoubleCoinsDateTime;
    }
    static int& DoubleCoinsMiddleDay(GameDataInfo& p) { return p._gameOverDoubleCoinsShowCountTwoDay; }
    static int& DoubleCoinViewCycles(GameDataInfo& p) { return p._gameOverDoubleCoinViewCycleCount; }
    static int& DoubleCoinDeclines(GameDataInfo& p) { return p._donotClickGameOverDoubleCoinViewCount; }
    static engine::DateTime& UpdateDate(GameDataInfo& p) { return p._updateDateTime; }
    static int& PayoutDayOfYear(GameDataInfo& p) { return p._dailyLandingLastPayoutDayOfYear; }
    static int& Streak(GameDataInfo& p) { return p._dailyLandingInRow; }
    static bool& PaidToday(GameDataInfo& p) { return p._dailyLandingPayedOut; }
    static std::vector<int>& TrialProgress(GameDataInfo& p) { return p._currentTrialProgress; }
    static int& TrialIndex(GameDataInfo& p) { return p._currentTrialIndex; }
    static int& RunsSinceLastGuide(GameDataInfo& p) { return p._numberOfRunsSinceLastGuide; }
    static int& TaskCompletedSum(GameDataInfo& p) { return p._taskCompletedSum; }
    static int& CurrentTaskSet(GameDataInfo& p) { return p._currentTaskSet; }
    static bool& Subscribed(GameDataInfo& p) { return p._hasSubscribed; }
    static int& Keys(GameDataInfo& p) { return p._amountOfKeys; }
    static int& Coins(GameDataInfo& p) { return p._amountOfCoins; }
};

namespace profiletest {

/// The data bytes of a save, taken apart.
struct SaveData {
    int32_t format = 0;
    /// (key name, text) pairs in file order.
    std::vector<std::pair<std::string, std::string>> keys;
    /// (PropType name, stock) pairs in file order.
    std::vector<std::pair<std::string, int32_t>> stocks;
    /// (AttributeType name, tokens) pairs in file order.
    std::vector<std::pair<std::string, int32_t>> tokens;

    /// The text of a key, or null when the save does not hold it.
    const std::string* Find(const std::string& name) const;
    /// The text of a key ("<absent>" when the save does not hold it).
    std::string Text(const std::string& name) const;
};

/// A profile with a value for every one of the 121 keys, each different from its default, in numbered
/// order, with stocks and tokens.
SaveData KnownProfile();
/// The names of the 120 written keys in the order a save writes them.
std::vector<std::string> SaveOrder();
/// Builds the data bytes of a save in the file's layout.
std::vector<uint8_t> Encode(const SaveData& data);
/// Takes data bytes apart; fails the test when they do not follow the layout.
SaveData Decode(const std::vector<uint8_t>& bytes);

/// A fresh engine with a fixed clock and the real catalogues, and helpers for the profile's copies.
class ProfileTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The integrity secret the profile uses.
    static std::string Secret();
    /// The path the profile saves under.
    std::string SavePath() const;
    /// Writes one copy "playerdata.<slot>" holding `data`, dated `minutesAgo` before now.
    void WriteCopy(int slot, const std::vector<uint8_t>& data, int minutesAgo = 0);
    /// Flips one byte near the end of a copy (inside its data).
    void Damage(int slot);
    /// The data of the newest copy that verifies.
    std::vector<uint8_t> NewestData() const;
    /// The newest copy taken apart.
    SaveData NewestSave() const { return Decode(NewestData()); }
    /// The names of the files in the persistent folder, sorted.
    std::vector<std::string> Files() const;
    /// Starts the next application: drops every instance, keeping the files.
    void Restart();
    /// A save holding only the given keys, with empty stock and token tables.
    static std::vector<uint8_t> Keys(const std::vector<std::pair<std::string, std::string>>& keys);
};

}  // namespace profiletest
