// Consumable stocks, power-up values, helmets, the helmet jigsaw and the chests of the player profile.

#include <algorithm>
#include <array>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/Format.h"
#include "meta/Chest.h"
#include "meta/UIGuildNotify.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "sdk/VellSdk.h"
#include "track/Upgrades.h"

using engine::Clock;
using engine::DateTime;
using engine::Debug;
using engine::TimeSpan;
using HelmType = Helmets::HelmType;

namespace {

// Upper limit that IncreaseUpgradeAmount applies to the silver chest stock. Other stocks are
// bounded only by the int range.
constexpr int kSilverChestCap = 1000000;
// The most pieces a run may pick when no run controller is there to say.
constexpr int kDefaultPickBlockNumSingleRun = 3;

void SendStatistics(const std::string& name) {
    OlmoCloud::Instance().Statistics("", "", name, 0, 0, nullptr);
}

}  // namespace

// ---- Consumable stocks ----

int GameDataInfo::GetUpgradeAmount(PropType type) const {
    // Uses find because a read must not create an entry: the presence of an entry is what marks a
    // type as stocked for IncreaseUpgradeAmount and UseUpgrade.
    auto it = _upgradeAmounts.find(type);
    if (it == _upgradeAmounts.end()) {
        Debug::LogError("Player profile: no stock of " + engine::EnumToString(type) + " is kept");
        return 0;
    }
    return it->second;
}

void GameDataInfo::SetUpgradeAmount(PropType type, int num) {
    // A stock must survive a restart, so the store marks the profile.
    WriteMarksOnChange(_upgradeAmounts[type], num);
}

void GameDataInfo::IncreaseUpgradeAmount(PropType type, int amount) {
    auto it = _upgradeAmounts.find(type);
    if (it == _upgradeAmounts.end()) {
        Debug::LogError("Trying to increase upgrade amount for a non-consumable");
        return;
    }
    it->second = AddSaturated(it->second, amount);
    // Keeps this one stock between 0 and the cap, also when the amount is negative. For example
    // 999,990 plus 20 is stored as 1,000,000.
    if (type == PropType::sliverChest) it->second = std::clamp(it->second, 0, kSilverChestCap);
    _dirty = true;
    onPowerupAmountChanged.Invoke();
}

void GameDataInfo::UseUpgrade(PropType type) {
    auto it = _upgradeAmounts.find(type);
    if (it == _upgradeAmounts.end()) return;
    // Takes one away but never goes below 0, so using an empty stock leaves it at 0. The event is
    // fired in that case too.
    it->second = std::max(AddSaturated(it->second, -1), 0);
    _dirty = true;
    onPowerupAmountChanged.Invoke();
}

// ---- Power-up values ----

float GameDataInfo::GetPowerupDuration(Characters::CharacterType character, PropType type) const {
    const Upgrade* upgrade = Upgrades::Find(static_cast<int>(type));
    if (upgrade == nullptr) return 0.0f;
    // Helmets have no attribute tier; the duration comes from the helmet being worn. If that
    // helmet is not in the catalogue, the first duration of the upgrade is used.
    if (type == PropType::helmet) {
        if (const Helmets::Helm* helm = Helmets::Find(_currentHelmet)) return helm->duration;
        return upgrade->GetDuration(0);
    }
    return GetPowerupDuration(character, type, false);
}

// Asks for the character currently selected, which the profile keeps as a plain value and which
// therefore needs the cast.
float GameDataInfo::GetPowerupDuration(PropType type) const {
    return GetPowerupDuration(static_cast<Characters::CharacterType>(_currentCharacter), type);
}

float GameDataInfo::GetPowerupDuration(Characters::CharacterType character, PropType type, bool add) const {
    (void)add;
    const Upgrade* upgrade = Upgrades::Find(static_cast<int>(type));
    if (upgrade == nullptr) return 0.0f;
    const AttributeType attribute = ConvertPropTypeToAttributeType(type);
    // A power-up with no matching attribute cannot be raised per character, so it always runs at
    // tier 0. The return also keeps NOTSET from being used as an index below.
    if (attribute == AttributeType::NOTSET) return upgrade->GetDuration(0);
    // Read without making an entry: a character without one runs at the catalogue's lowest tier.
    // By reference: a power-up pickup in a run copies nothing.
    auto it = _characterAttributeTiers.find(character);
    // Declared outside the branch because the reference below may be bound to it and needs it
    // alive until the end. It stays empty when the character has its own tiers.
    std::vector<int> defaults;
    if (it == _characterAttributeTiers.end()) defaults = DefaultTiers(character);
    const std::vector<int>& tiers = it != _characterAttributeTiers.end() ? it->second : defaults;
    const size_t index = static_cast<size_t>(attribute);
    // A tier list that is shorter than the attribute numbering reads as tier 0 for what it lacks.
    const int tier = index < tiers.size() ? tiers[index] : 0;
    // Only reports the mismatch: with 6 durations the valid tiers are 0 to 5, and tier 6 gives the
    // warning. The tier is passed on unchanged.
    if (tier >= static_cast<int>(upgrade->durations.size()) && !upgrade->durations.empty()) {
        Debug::LogWarning("Player profile: tier " + std::to_string(tier) + " of " +
                          engine::EnumToString(type) + " has no duration; the last one is taken");
    }
    return upgrade->GetDuration(tier);
}

float GameDataInfo::GetPowerupSpeed(PropType type) const {
    const Upgrade* upgrade = Upgrades::Find(static_cast<int>(type));
    return upgrade == nullptr ? 0.0f : upgrade->speed;
}

float GameDataInfo::GetPowerupLandSpeed(PropType type) const {
    const Upgrade* upgrade = Upgrades::Find(static_cast<int>(type));
    return upgrade == nullptr ? 0.0f : upgrade->landSpeed;
}

int GameDataInfo::GetPowerupPrice(PropType type) const {
    const Upgrade* upgrade = Upgrades::Find(static_cast<int>(type));
    // The price is always that of tier 0, whatever tier a character has reached.
    return upgrade == nullptr ? 0 : upgrade->getPrice(0);
}

// ---- Helmets ----

void GameDataInfo::SetCurrentHelmet(HelmType value) {
    WriteMarksOnChange(_currentHelmet, value);
}

void GameDataInfo::ReportFirstHelmetUnlock(HelmType helmType) {
    // The name of the helmet type is the key under which the report is remembered. Renaming an
    // enum value would make its helmet count as not yet reported.
    const std::string key = engine::EnumToString(helmType);
    if (engine::PlayerPrefs::GetInt(key, 0) != 0) return;
    VellSdk::Instance().TrackEventToFirebase(
        engine::Format("user_board{0}", Helmets::GetIdByHelmType(helmType)), "");
    engine::PlayerPrefs::SetInt(key, 1);
}

// Records the given helmet as owned, tells listeners and reports it once. It does not touch the
// helmet being assembled; the overload without a parameter handles that.
void GameDataInfo::UnlockHelmet(HelmType helmType) {
    _helmetUnlockStatus[helmType] = true;
    OnHelmUnlocked.Invoke(helmType);
    _dirty = true;
    ReportFirstHelmetUnlock(helmType);
}

bool GameDataInfo::HelmetUnlockRecorded(HelmType helmType) const {
    auto it = _helmetUnlockStatus.find(helmType);
    // A missing entry and an entry of false both mean not unlocked, and asking creates no entry.
    return it != _helmetUnlockStatus.end() && it->second;
}

// Finishes the helmet being assembled and chooses the one to assemble next. The reports must come
// before _helmetUnlocking is replaced, because they describe the finished helmet.
void GameDataInfo::UnlockHelmet() {
    if (_helmetUnlocking == HelmType::notset) {
        Debug::LogError("The helmet's type in unlocking is notset");
        return;
    }
    const int position = Helmets::IndexInOrder(_helmetUnlocking);
    // The number counts from 1: position 0 sends "helm01_unlock" and position 5 "helm06_unlock".
    // Later positions send nothing.
    if (position >= 0 && position <= 5) SendStatistics(engine::Format("helm{0:D2}_unlock", position + 1));
    ReportFirstHelmetUnlock(_helmetUnlocking);
    HelmType next = HelmType::notset;
    if (position < 0) {
        // Moving on from position 0 would hand out the first helmet of the order again.
        Debug::LogWarning(
            "Player profile: the helmet being assembled is not in the helmet order; no next one");
    } else if (position + 1 < static_cast<int>(Helmets::helmOrder.size())) {
        const HelmType candidate = Helmets::helmOrder[static_cast<size_t>(position + 1)];
        const Helmets::Helm* helm = Helmets::Find(candidate);
        // Only the direct successor is considered. If it is not unlocked by blocks, or is not in
        // the catalogue, assembling stops with notset and no later helmet is searched for.
        if (helm != nullptr && helm->unlockType == Helmets::UnlockType::block) next = candidate;
    }
    _helmetUnlocking = next;
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) guide->OnStart(UIGuildNotify::Type::Once, 0);
    OnHelmUnlocked.Invoke(_helmetUnlocking);
    _dirty = true;
}

// ---- Jigsaw ----

const Helmets::Helm* GameDataInfo::UnlockingHelm() const {
    if (_helmetUnlocking == HelmType::notset) return nullptr;
    const Helmets::Helm* helm = Helmets::Find(_helmetUnlocking);
    if (helm == nullptr) {
        Debug::LogError("Player profile: the helmet being assembled, " +
                        engine::EnumToString(_helmetUnlocking) + ", is not in the helmet catalogue");
    }
    return helm;
}

void GameDataInfo::SetHelmetJigsawStatus(std::vector<int> value) {
    if (value.size() != static_cast<size_t>(kJigsawSlotCount)) {
        Debug::LogWarning("Player profile: a jigsaw of " + std::to_string(value.size()) +
                          " slots is fitted to " + std::to_string(kJigsawSlotCount));
        // Missing slots are added as 0 and surplus ones cut off. CollectHelmet checks its index
        // against kJigsawSlotCount alone, so the list must have exactly that length.
        value.resize(kJigsawSlotCount, 0);
    }
    // Collected pieces must survive a restart, so the replacement marks the profile.
    WriteMarksOnChange(_helmetJigsawStatus, value);
}

void GameDataInfo::CollectHelmet(int id, int num) {
    // With no helmet being assembled there is nothing to count pieces for, so they are dropped
    // without a warning.
    if (_helmetUnlocking == HelmType::notset) return;
    if (id < 0 || id >= kJigsawSlotCount) {
        Debug::LogWarning("Player profile: jigsaw slot " + std::to_string(id) +
                          " does not exist; the pieces are lost");
        return;
    }
    int& slot = _helmetJigsawStatus[static_cast<size_t>(id)];
    // Pieces from a video or the collection popup come with no other change, so the add marks itself.
    WriteMarksOnChange(slot, AddSaturated(slot, num));
}

int GameDataInfo::GetBlockNum(int id) const {
    // Checks against the real length of the list, so a slot that is not there reads as holding no
    // pieces.
    if (id < 0 || id >= static_cast<int>(_helmetJigsawStatus.size())) return 0;
    return _helmetJigsawStatus[static_cast<size_t>(id)];
}

bool GameDataInfo::HasCollectedHelmet(int id) const {
    const Helmets::Helm* helm = UnlockingHelm();
    // With no helmet to assemble each slot counts as complete, so CollectedHelmetJigsawNum then
    // returns the full slot count. Code that needs to tell the two cases apart must check
    // UnlockingHelm first, as the two methods below do.
    if (helm == nullptr) return true;
    return GetBlockNum(id) >= helm->blockNum;
}

int GameDataInfo::CollectedHelmetJigsawNum() const {
    int complete = 0;
    for (int id = 0; id < kJigsawSlotCount; ++id) {
        if (HasCollectedHelmet(id)) ++complete;
    }
    return complete;
}

bool GameDataInfo::CanPickJigsawBlock() const {
    if (UnlockingHelm() == nullptr) return false;
    const GameStats& stats = GameStats::Instance();
    if (stats.GetNumCompletBlockStatus() > 8) return false;
    const Game* game = Game::Instance();
    const int limit = game != nullptr ? game->pickBlockNumSingleRun : kDefaultPickBlockNumSingleRun;
    // Strictly below the limit, since the next pickup adds one more: with a limit of 3, a run
    // holding 2 pieces may pick another and one holding 3 may not.
    return stats.GetAllBlockNum() < limit;
}

// Picks at random among the slots that still need pieces. The result 0 is ambiguous: it can mean
// slot 0, no helmet being assembled or no open slot, so it does not tell whether a piece is
// wanted.
int GameDataInfo::GetRandomJigsawBlock() const {
    const Helmets::Helm* helm = UnlockingHelm();
    if (helm == nullptr) return 0;
    const auto& run = GameStats::Instance().BlockStatus();
    // Drawn at each pickup during a run: the candidates live on the stack.
    std::array<int, kJigsawSlotCount> open{};
    int count = 0;
    for (int id = 0; id < kJigsawSlotCount; ++id) {
        if (HasCollectedHelmet(id)) continue;
        // Pieces picked in this run are added to the saved ones, so a slot is not offered beyond
        // its need. If 5 are needed, with 3 saved and 2 from the run, 3 + 2 is not below 5 and the
        // slot is left out.
        if (AddSaturated(GetBlockNum(id), run[static_cast<size_t>(id)]) < helm->blockNum) open[count++] = id;
    }
    if (count == 0) return 0;
    if (count == 1) return open[0];
    // Only the first count entries hold open slots and the rest are zero filler, so the draw is
    // limited by count and not by the size of the array.
    return open[static_cast<size_t>(engine::Random::Range(0, count))];
}

void GameDataInfo::CleanStatsWhenComplete() {
    // Empties each slot but keeps the list at its full length, which the index checks of
    // CollectHelmet rely on.
    WriteMarksOnChange(_helmetJigsawStatus, std::vector<int>(kJigsawSlotCount, 0));
}

// ---- Silver chest ----

void GameDataInfo::StartOpenSliverChest(int minutes) {
    // Stores the moment of readiness instead of a remaining time, so the wait goes on while the
    // game is closed. UTC keeps it independent of time zone changes.
    _sliverChestOpenTime = Clock::UtcNow().AddMinutes(minutes);
    _dirty = true;
}

TimeSpan GameDataInfo::SliverWaitingTime() const {
    // Turns negative once the chest is ready; callers that display it have to expect that.
    return _sliverChestOpenTime - Clock::UtcNow();
}

bool GameDataInfo::CanSliverOpenNow() const {
    // The second condition stops one wait from being used twice. Ready at 10:00 and opened at
    // 10:05, the last opening is later than the ready time, so the answer stays false until
    // StartOpenSliverChest sets a new one.
    return SliverWaitingTime().Ticks() < 0 && _lastOpenSliverTime < _sliverChestOpenTime;
}

void GameDataInfo::OpenSliverChest() {
    _lastOpenSliverTime = Clock::UtcNow();
    OnOpenChestEvent.Invoke();
    _dirty = true;
}

void GameDataInfo::OpenSliverChestImmediately() {
    // Moves the ready time into the past before opening. The opening time recorded next is then
    // later than it, so CanSliverOpenNow does not offer the same chest again.
    _sliverChestOpenTime = Clock::UtcNow().AddHours(-1);
    OpenSliverChest();
}

void GameDataInfo::SetSliverChestContainerCount(int value) {
    WriteMarksOnChange(_sliverChestContainerCount, value);
}

// ---- Copper chest ----

bool GameDataInfo::CanOpenCopperChestWithFreeView() const {
    // Openings counted on an earlier UTC day do not count today.
    if (_copperChestLastFreeViewTime.Date() != Clock::UtcNow().Date()) return true;
    return _viewOfCopperChestOpendCountInDay < 3;
}

void GameDataInfo::OpenCopperChest() {
    const DateTime utcNow = Clock::UtcNow();
    // The day is checked before counting, so the first opening of a new day counts as that day's first.
    if (_copperChestLastFreeViewTime.Date() != utcNow.Date()) {
        _viewOfCopperChestOpendCountInDay = 0;
        _copperChestLastFreeViewTime = utcNow;
    }
    // Stops counting at 3, so further openings on the same day keep the count there and each
    // starts the wait below anew.
    if (_viewOfCopperChestOpendCountInDay <= 2) ++_viewOfCopperChestOpendCountInDay;
    if (_viewOfCopperChestOpendCountInDay >= 3) {
        const Chest::ChestData* copper = Chest::GetChestData(Chest::Type::Copper);
        if (copper == nullptr)
            Debug::LogError("Player profile: the copper chest's wait is not loaded; it is 0");
        // The third opening of the day starts the chest's configured wait. Without chest data the
        // wait is 0 hours, so the chest is ready at once instead of being blocked.
        _copperChestOpenTime = utcNow.AddHours(copper != nullptr ? copper->hours : 0.0);
    } else {
        // For the first two openings the ready time is set an hour back, so CopperWaitingTime is
        // negative and no wait is shown.
        _copperChestOpenTime = utcNow.AddHours(-1);
    }
    OnOpenChestEvent.Invoke();
    _dirty = true;
}

TimeSpan GameDataInfo::CopperWaitingTime() const {
    return _copperChestOpenTime - Clock::UtcNow();
}

// ---- Gold chest of the subscription ----

bool GameDataInfo::CanFreeOpenGoldChest() {
    if (!_hasSubscribed) return false;
    if (_oneTimeFreeGoldChest > 0) {
        // An opening left over from an earlier day is kept at exactly 1, so unused days do not add
        // up.
        WriteMarksOnChange(_oneTimeFreeGoldChest, 1);
        return true;
    }
    const DateTime utcToday = Clock::UtcNow().Date();
    // Compares with less-than and not with inequality, so a clock set back to an earlier day
    // grants nothing.
    if (_lastFreeOpenGoldChestDate.Date() < utcToday) {
        _oneTimeFreeGoldChest = 1;
        _lastFreeOpenGoldChestDate = utcToday;
        _dirty = true;
        return true;
    }
    return false;
}

void GameDataInfo::FreeOpenGoldChest() {
    if (!_hasSubscribed) return;
    _oneTimeFreeGoldChest = 0;
    // The date is moved to today as well. If an opening granted on Monday is used on Tuesday,
    // Tuesday's own grant is spent with it and the next comes on Wednesday.
    _lastFreeOpenGoldChestDate = Clock::UtcNow().Date();
    _dirty = true;
}

// ---- Opened-chest totals ----

void GameDataInfo::SetAmountOfCopperChestsOpened(int value) {
    WriteMarksOnChange(_amountOfCopperChestsOpened, value);
}

void GameDataInfo::SetAmountOfSliverChestsOpened(int value) {
    WriteMarksOnChange(_amountOfSliverChestsOpened, value);
}

void GameDataInfo::SetAmountOfGoldChestsOpened(int value) {
    WriteMarksOnChange(_amountOfGoldChestsOpened, value);
}
