/*
 * Keeps the counters of a run and turns changes to them into score, events and task progress.
 * Callers pass a setter the new total, and a nonzero write usually reports one step whatever the
 * difference, so a setter should be called once per action. Distance becomes score through
 * CalculateScore, which remembers how far it has already paid out. Power-ups live in one list of
 * shared entries: RegisterPowerup adds or refreshes them, UpdatePowerupTimes counts them down and
 * takes them out, and a small pool of spares feeds the next pickup.
 */
#include "run/GameStats.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "character/CoinMagnet.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "decoration/DataBase.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "meta/TasksManager.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "run/Record.h"
#include "shop/Helmets.h"

namespace {

// Owned here and destroyed by the callback given to Singletons; a reference kept from Instance()
// dangles after that, while a new call to Instance() builds a fresh object.
std::unique_ptr<GameStats> stats;

// Made at start-up: a gem picked up in the middle of a run is counted without asking for memory.
const std::string kNoEvent;
const std::string kGemsTotal = "get_gems_total";
const std::string kGemsFromEndless = "get_gems_from_endless";

void Report(TaskTarget target, int amount) {
    TasksManager::Instance().PlayerDidThis(target, amount, -1);
}

// Reports one step, not the value: writing a total of 7 adds 1 to the task. A write of 0 is a
// reset and stays silent.
void ReportIfNotZero(int value, TaskTarget target) {
    if (value != 0) Report(target, 1);
}

// Used for the "without" targets, whose progress starts over once the forbidden action happens,
// and to zero the count of active power-ups before it is reported again.
void Clear(TaskTarget target) {
    TasksManager::Instance().RemoveProgressForThis(target);
}

// The attachment that runs a power-up kind, whose pause holds that kind's timer.
const CharacterAttachment* AttachmentOf(PropType type) {
    // A kind that is not listed, such as the flypack, gives null, which UpdatePowerupTimes takes
    // as "not paused".
    switch (type) {
        case PropType::coinmagnet:
            return CoinMagnet::Instance();
        case PropType::doubleMultiplier:
            return DoubleScore::Instance();
        case PropType::doubleCoins:
            return DoubleCoins::Instance();
        case PropType::helmet:
            return Helmet::Instance();
        default:
            return nullptr;
    }
}

// Without a Game instance the answer is false, so the timers are then treated as outside any such
// state.
bool InState(bool (Game::*check)() const) {
    const Game* game = Game::Instance();
    return game != nullptr && (game->*check)();
}

}  // namespace

GameStats& GameStats::Instance() {
    if (!stats) {
        stats = std::make_unique<GameStats>();
        stats->_listOfActivePowerups.reserve(8);
        stats->spareProps_.reserve(8);
        // Four entries are ready from the start; when no spare is free, NewEntry falls back to
        // allocating one.
        for (int i = 0; i < 4; ++i)
            stats->spareProps_.push_back(std::make_shared<ActiveProp>());
        engine::Singletons::Register([] { stats.reset(); });
    }
    return *stats;
}

// The bonus is applied here, and the result is cut to whole points before it is added: 30 points
// with a bonus of 25 percent are 37.5 and count as 37.
void GameStats::AddScore(int points) {
    const double bonus = 1.0 + _additionScore / 100.0;
    // The sum is built in double because an int sum could overflow. The clamp comes before the
    // cast back, so the score stops at the largest int and never drops below 0.
    const double next =
        static_cast<double>(_score) + static_cast<double>(static_cast<long long>(bonus * points));
    _score = static_cast<int>(std::clamp(next, 0.0, 2147483647.0));
}

void GameStats::CalculateScore() {
    // Standing still, or a distance below the mark, earns nothing and leaves the mark where it is.
    if (_metersLastUsedForScore >= meters) return;
    _meterScore = meters - _metersLastUsedForScore;
    _metersLastUsedForScore = meters;
    // With the mark at 100, meters at 112 and a multiplier of 3, this gives 12 * 3 = 36 points.
    const int points =
        static_cast<int>(_meterScore * static_cast<float>(GameDataInfo::Instance().scoreMultiplier()));
    // AddScore applies the bonus percentage inside, so the tasks below receive the points without
    // it.
    AddScore(points);
    Report(TaskTarget::Score, points);
    Report(TaskTarget::NoCoinsWithoutScore, points);
    Report(TaskTarget::NoRollsWithoutScore, points);
    Report(TaskTarget::NoJumpsWithoutScore, points);
    // The helmet alone does not break a stretch without power-ups; a second entry, or a single one
    // of another kind, does.
    const bool onlyHelmet =
        _listOfActivePowerups.size() == 1 && _listOfActivePowerups[0]->type == PropType::helmet;
    if (_listOfActivePowerups.empty() || onlyHelmet) Report(TaskTarget::NoPowerUpsWithoutScore, points);
    if (_scoreBoosterActivated) Report(TaskTarget::ScoreWithScorebooster, points);
}

// Kinds outside this list earn nothing and report nothing. RegisterPowerup calls this on a refresh
// as well, so picking up a kind that is already running scores again.
void GameStats::AddScoreForPickup(PropType type) {
    switch (type) {
        case PropType::flypack:
        case PropType::coinmagnet:
        case PropType::doubleMultiplier:
        case PropType::doubleCoins:
        case PropType::sliverChest:
        case PropType::blocks:
            break;
        default:
            return;
    }
    const int points = 30 * GameDataInfo::Instance().scoreMultiplier();
    AddScore(points);
    Report(TaskTarget::Score, points);
    Report(TaskTarget::NoCoinsWithoutScore, points);
    Report(TaskTarget::NoRollsWithoutScore, points);
    Report(TaskTarget::NoJumpsWithoutScore, points);
    // Chests and jigsaw pieces are not power-ups, so their points still count toward the target
    // that forbids power-ups.
    if (type == PropType::sliverChest || type == PropType::blocks)
        Report(TaskTarget::NoPowerUpsWithoutScore, points);
}

void GameStats::AddScoreForElephantHit(int hitscore) {
    const int level = Cultivate::DataBase::Instance().Level();
    // The integer division raises the factor once per ten levels: level 9 gives 1, level 10 gives
    // 2, level 25 gives 3. No task is told about these points.
    AddScore((level / 10 + 1) * hitscore);
}

int GameStats::CoinToScoreConversion(int coins) {
    // For example, 50 coins at level 3 become 50 * 3 * 2 = 300 points.
    return coins * Cultivate::DataBase::Instance().Level() * 2;
}

void GameStats::SetAdditionScore(int value) {
    if (value != _additionScore) _additionScore = value;
}

// The value is stored before the events fire, so listeners read the new total. A write of 0 still
// fires OnCoinsChanged, but skips OnCoinsIncreased and the tasks.
void GameStats::SetCoins(int value) {
    _coins = value;
    OnCoinsChanged.Invoke();
    if (value == 0) return;
    OnCoinsIncreased.Invoke();
    // The amount is fixed per call and not derived from the old total, so adding several coins in
    // one write reports the same as adding one.
    Report(TaskTarget::EarnCoin, GameDataInfo::Instance().DoubleCoins() ? 2 : 1);
    Clear(TaskTarget::NoCoinsWithoutScore);
}

void GameStats::SetCoinsCoinMagnet(int value) {
    _coinsCoinMagnet = value;
    ReportIfNotZero(value, TaskTarget::CoinsWithMagnet);
}

void GameStats::SetCoinsWithFlypack(int value) {
    _allCoinsInFlypack = value;
    ReportIfNotZero(value, TaskTarget::CoinsWithJetpack);
}

void GameStats::SetCoinsInAir(int value) {
    _coinsInAir = value;
    ReportIfNotZero(value, TaskTarget::EarnCoinWithoutTouchingGround);
}

void GameStats::SetCoinsWithSpringJump(int value) {
    _coinsWithSpringJump = value;
    ReportIfNotZero(value, TaskTarget::CollectCoinsWithPowerJumper);
}

void GameStats::SetCoinsCollectedOnLeftTrack(int value) {
    _coinCollectedOnLeftTrack = value;
    ReportIfNotZero(value, TaskTarget::CollectCoinsLeftLane);
}

void GameStats::SetCoinsCollectedOnCenterTrack(int value) {
    _coinsCollectedOnCenterTrack = value;
    ReportIfNotZero(value, TaskTarget::CollectCoinsCenterLane);
}

void GameStats::SetCoinsCollectedOnRightTrack(int value) {
    _coinsCollectedOnRightTrack = value;
    ReportIfNotZero(value, TaskTarget::CollectCoinsRightLane);
}

void GameStats::SetJumps(int value) {
    _jumps = value;
    OnJumpsChanged.Invoke();
    if (value == 0) return;
    Report(TaskTarget::Jump, 1);
    // A jump ends the stretch without jumps, so the points gathered for that target are dropped.
    Clear(TaskTarget::NoJumpsWithoutScore);
}

void GameStats::SetRolls(int value) {
    _rolls = value;
    OnRollsChanged.Invoke();
    if (value == 0) return;
    Report(TaskTarget::Roll, 1);
    Clear(TaskTarget::NoRollsWithoutScore);
}

void GameStats::SetJumpsOverTrains(int value) {
    _jumpsOverTrains = value;
    ReportIfNotZero(value, TaskTarget::JumpTrain);
}

void GameStats::SetRollsLeftTrack(int value) {
    _rollsLeftTrack = value;
    ReportIfNotZero(value, TaskTarget::RollLeft);
}

void GameStats::SetRollsCenterTrack(int value) {
    _rollsCenterTrack = value;
    ReportIfNotZero(value, TaskTarget::RollCenter);
}

void GameStats::SetRollsRightTrack(int value) {
    _rollsRightTrack = value;
    ReportIfNotZero(value, TaskTarget::RollRight);
}

// One barrier passed feeds two targets, the one for rolling and the general one for dodging;
// SetJumpBarrier shares the latter.
void GameStats::SetDodgeBarrier(int value) {
    _dodgeBarrier = value;
    ReportIfNotZero(value, TaskTarget::RollUnderBarriers);
    ReportIfNotZero(value, TaskTarget::DodgeBarriers);
}

void GameStats::SetJumpBarrier(int value) {
    _jumpBarrier = value;
    ReportIfNotZero(value, TaskTarget::JumpBarriers);
    ReportIfNotZero(value, TaskTarget::DodgeBarriers);
}

// Counts a kind once until its flag is lowered again. The flag is raised only while the task is
// active, so a kind picked up earlier can still count later.
void GameStats::CheckOneOfEach(PropType type) {
    if (!TasksManager::Instance().IsTaskTargetActive(TaskTarget::OneOfEachPowerup)) return;
    auto it = _taskEachPowerupPickupStatus.find(type);
    // A kind gets its map entry from a write of 0 in SetPowerupPickup, which Reset makes for all
    // four kinds; without that entry nothing is reported.
    if (it == _taskEachPowerupPickupStatus.end() || it->second) return;
    it->second = true;
    Report(TaskTarget::OneOfEachPowerup, 1);
}

// Shared by the four pickup setters; field is the caller's counter, and type must match it, as it
// selects both the flag and the task.
void GameStats::SetPowerupPickup(int& field, int value, PropType type) {
    field = value;
    if (value == 0) {
        _taskEachPowerupPickupStatus[type] = false;
        return;
    }
    CheckOneOfEach(type);
    switch (type) {
        case PropType::flypack:
            Report(TaskTarget::Jetpack, 1);
            break;
        case PropType::coinmagnet:
            Report(TaskTarget::Magnets, 1);
            break;
        case PropType::doubleMultiplier:
            Report(TaskTarget::DoubleMultiplier, 1);
            break;
        // Stands for doubleCoins, the only other kind passed in; a further kind needs its own case
        // or it would be reported as double coins.
        default:
            Report(TaskTarget::DoubleCoins, 1);
            break;
    }
}

void GameStats::SetFlypackPickups(int value) {
    SetPowerupPickup(_flypackPickups, value, PropType::flypack);
}

void GameStats::SetCoinMagnetsPickups(int value) {
    SetPowerupPickup(_coinMagnetsPickups, value, PropType::coinmagnet);
}

void GameStats::SetDoubleMultiplierPickups(int value) {
    SetPowerupPickup(_doubleMultiplierPickups, value, PropType::doubleMultiplier);
}

void GameStats::SetDoubleCoinsPickups(int value) {
    SetPowerupPickup(_doubleCoinsPickups, value, PropType::doubleCoins);
}

void GameStats::SetChestPickups(int value) {
    _chestPickups = value;
    ReportIfNotZero(value, TaskTarget::Chestes);
}

void GameStats::SetPickedUpPowerups(int value) {
    _pickedUpPowerups = value;
    if (value == 0) return;
    Report(TaskTarget::Powerups, 1);
    Clear(TaskTarget::NoPowerUpsWithoutScore);
}

void GameStats::SetSpringJumperPickups(int value) {
    _springJumperPickups = value;
    ReportIfNotZero(value, TaskTarget::PickUpSpringJumpers);
    ReportIfNotZero(value, TaskTarget::PickUpSpringJumpersSingleRun);
}

void GameStats::SetSaveMeSymbolPickup(int value) {
    _saveMeSymbolPickup = value;
    if (value == 0) return;
    OlmoCloud::Instance().Statistics(kNoEvent, kNoEvent, kGemsTotal, 0, 1, nullptr);
    OlmoCloud::Instance().Statistics(kNoEvent, kNoEvent, kGemsFromEndless, 0, 1, nullptr);
    Report(TaskTarget::PickupKeys, 1);
}

void GameStats::SetEnergy(int value) {
    const Record* record = Record::Instance();
    value = std::min(value, record != nullptr ? record->energyMax : Record::kDefaultEnergyMax);
    // Compared after the cap, so a write of 120 with a maximum of 100 fires nothing when the
    // energy is already 100.
    if (value == _energy) return;
    _energy = value;
    OnEnergyChanged.Invoke();
}

void GameStats::SetGameOverPlayLotteryCount(int value) {
    _gameOverPlayLotteryCount = value;
    // Fires on every write of 2 or more, even when the count has not changed.
    if (value >= 2) OnGameOverPlayLotteryCountIncreased.Invoke();
}

void GameStats::SetCollectPickups(int value) {
    if (value == _collectPickups) return;
    _collectPickups = value;
    OnCollectsChanged.Invoke();
}

void GameStats::SetCoinsWithHelmet(int value) {
    if (value == _coinsWithHelmet) return;
    _coinsWithHelmet = value;
    OnCoinsWithHelmetChanged.Invoke();
}

void GameStats::SetCoinsForHelm(int value) {
    _coinsForHelmet = value;
}

void GameStats::SetScoreBoosterActivated(bool value) {
    _scoreBoosterActivated = value;
    // Announced after the flag is stored, and also when the flag keeps its value, as can happen in
    // Reset.
    GameDataInfo::Instance().TriggerOnScoreMultiplierChanged();
}

std::shared_ptr<ActiveProp> GameStats::NewEntry() {
    for (size_t i = 0; i < spareProps_.size(); ++i) {
        // Held by the spares alone: no attachment reads it any more.
        if (spareProps_[i].use_count() != 1) continue;
        // The entry is taken out of the pool before it is handed over, so it cannot be given out
        // twice, and is set back to defaults so that no old times survive.
        std::shared_ptr<ActiveProp> entry = std::move(spareProps_[i]);
        spareProps_.erase(spareProps_.begin() + static_cast<std::ptrdiff_t>(i));
        *entry = ActiveProp();
        return entry;
    }
    return std::make_shared<ActiveProp>();
}

void GameStats::Spare(std::shared_ptr<ActiveProp> entry) {
    // An entry may arrive here while an attachment still holds it; NewEntry passes over it until
    // that holder lets go. Beyond eight spares the entry is simply released.
    if (entry && spareProps_.size() < 8) spareProps_.push_back(std::move(entry));
}

// Keeps at most one entry per kind: a kind already in the list is refreshed in place, so holders
// of the shared entry see the new time.
std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType type, bool withHelm, bool current) {
    const GameDataInfo& profile = GameDataInfo::Instance();
    auto find = [this](PropType t) -> std::shared_ptr<ActiveProp> {
        for (const auto& e : _listOfActivePowerups)
            if (e->type == t) return e;
        return nullptr;
    };
    std::shared_ptr<ActiveProp> entry = find(type);
    const float helmetDuration = profile.GetPowerupDuration(PropType::helmet);
    if (entry) {
        if (!withHelm) {
            entry->timeLeft = entry->time = profile.GetPowerupDuration(type);
        } else {
            // With the helmet a refresh never shortens the timer: with 12 seconds left and a
            // duration of 10, both fields become 12. The current flag selects the helmet's
            // duration instead of the kind's own.
            const float d = current ? helmetDuration : profile.GetPowerupDuration(type);
            entry->timeLeft = entry->time = std::max(entry->timeLeft, d);
        }
    } else {
        entry = NewEntry();
        entry->type = type;
        entry->timeActivated = engine::Time::time();
        const bool helmGranted =
            withHelm && (type == PropType::coinmagnet || type == PropType::doubleMultiplier ||
                         type == PropType::doubleCoins);
        if (helmGranted) {
            // A power-up granted by the helmet ends with the helmet.
            const std::shared_ptr<ActiveProp> helm = find(PropType::helmet);
            // The full time is the helmet's duration, but the remainder is copied from the running
            // helmet: a helmet of 30 seconds with 18 left gives time 30 and timeLeft 18.
            entry->time = helmetDuration;
            entry->timeLeft = helm ? helm->timeLeft : helmetDuration;
        } else {
            entry->timeLeft = entry->time = profile.GetPowerupDuration(type);
            // Starts used up: the first update that subtracts time brings it below zero and
            // removes the entry, while time keeps the full duration.
            if (type == PropType::headsprint) entry->timeLeft = 0.0f;
        }
        _listOfActivePowerups.push_back(entry);
    }
    AddScoreForPickup(type);
    // The old progress is wiped first so that the reported size stands alone; with two entries the
    // task gets 2, not 2 on top of the earlier 1.
    Clear(TaskTarget::ActivePowerups);
    Report(TaskTarget::ActivePowerups, static_cast<int>(_listOfActivePowerups.size()));
    return entry;
}

void GameStats::UpdatePowerupTimes(float deltaTime) {
    if (pausePowerups) return;
    const bool flying = InState(&Game::IsInFlypackMode);
    const bool springing = InState(&Game::IsInSpringJumpMode);
    // Runs from the back, so erasing an entry shifts only those already handled.
    for (size_t i = _listOfActivePowerups.size(); i-- > 0;) {
        ActiveProp& e = *_listOfActivePowerups[i];
        // The helmet's timer stands still during a flight or a spring jump, and the entry cannot
        // expire there either.
        if (e.type == PropType::helmet && (flying || springing)) continue;
        const CharacterAttachment* owner = AttachmentOf(e.type);
        if (owner == nullptr || !owner->isPause()) e.timeLeft -= deltaTime;
        // Exactly 0 still counts as active, so an entry set to 0 by RemovePowerup leaves only once
        // some time has been subtracted.
        if (e.timeLeft >= 0.0f) continue;
        if (e.type == PropType::flypack && flying) continue;  // the jetpack state ends it
        // The entry is handed on before its slot is erased. With the pool full this may destroy
        // it, so e must not be used from here on.
        Spare(std::move(_listOfActivePowerups[i]));
        _listOfActivePowerups.erase(_listOfActivePowerups.begin() + static_cast<std::ptrdiff_t>(i));
        Clear(TaskTarget::ActivePowerups);
        Report(TaskTarget::ActivePowerups, static_cast<int>(_listOfActivePowerups.size()));
    }
}

// Only zeroes the timer and leaves the list alone, which makes it usable while others walk the
// list. The entry goes in UpdatePowerupTimes, and stays for as long as its timer is paused.
void GameStats::RemovePowerup(PropType type) {
    for (const auto& e : _listOfActivePowerups)
        if (e->type == type) e->timeLeft = 0.0f;
}

void GameStats::RemoveHoverHelmPowerup() {
    RemovePowerup(PropType::helmet);
}

void GameStats::ClearPowerups() {
    for (std::shared_ptr<ActiveProp>& e : _listOfActivePowerups)
        Spare(std::move(e));
    // The moved-from slots are null now, so the list has to be emptied before anything reads it.
    _listOfActivePowerups.clear();
    Clear(TaskTarget::ActivePowerups);
}

// The price rises with each charge used in the run: 180, 300, 400, then 500 for all later ones.
int GameStats::FullCoinsForHelmet() const {
    switch (_coinsForHelmetLevel) {
        case 0:
            return 180;
        case 1:
            return 300;
        case 2:
            return 400;
        default:
            return 500;
    }
}

void GameStats::ResetCoinsForHelmet() {
    ++_coinsForHelmetLevel;
    // Coins beyond the price are not carried into the next charge.
    _coinsForHelmet = 0;
}

// Reset leaves the pieces as they are; the list and the counts are emptied together here, so that
// they keep agreeing.
void GameStats::RenewBlocks() {
    _blocks.clear();
    _blockStatus.fill(0);
}

void GameStats::PickupBlocks(int id) {
    // The id is used as an array index below, so it must be refused here when out of range.
    if (id < 0 || id >= kBlockKinds) {
        engine::Debug::LogWarning("A jigsaw piece of kind " + std::to_string(id) +
                                  " does not exist; it is ignored");
        return;
    }
    // The list takes a kind only the first time, while the count grows with each piece and stops
    // at its limit instead of overflowing.
    if (std::find(_blocks.begin(), _blocks.end(), id) == _blocks.end()) _blocks.push_back(id);
    _blockStatus[static_cast<size_t>(id)] =
        GameDataInfo::AddSaturated(_blockStatus[static_cast<size_t>(id)], 1);
}

int GameStats::GetAllBlockNum() const {
    int sum = 0;
    for (int count : _blockStatus)
        sum = GameDataInfo::AddSaturated(sum, count);
    return sum;
}

int GameStats::GetBlockStatusNum() const {
    return static_cast<int>(
        std::count_if(_blockStatus.begin(), _blockStatus.end(), [](int n) { return n != 0; }));
}

int GameStats::GetNumCompletBlockStatus() const {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const Helmets::Helm* helm = Helmets::Find(profile.HelmetUnlockingType());
    // With no helmet to assemble there is no piece count to compare with, so every kind is taken
    // as complete.
    if (helm == nullptr) return kBlockKinds;
    int complete = 0;
    for (int id = 0; id < kBlockKinds; ++id) {
        const int pieces =
            GameDataInfo::AddSaturated(_blockStatus[static_cast<size_t>(id)], profile.GetBlockNum(id));
        // For a helmet that needs 5 pieces per kind, 2 from this run and 3 from the profile
        // complete the kind.
        if (pieces >= helm->blockNum) ++complete;
    }
    return complete;
}

// Events fire while the numbers are still being cleared, so a listener that reads other counters
// may see values of the previous run. Active power-ups are not touched; ClearPowerups does that.
void GameStats::Reset() {
    duration = 0.0f;
    _meterScore = _metersLastUsedForScore = 0.0f;
    _score = 0;
    SetEnergy(0);
    span = engine::TimeSpan::Zero();
    SetCoins(0);
    _coinsForHelmetLevel = _coinsForHelmet = _coinsCoinMagnet = 0;
    notCoinForHelmet = false;
    _allCoinsInFlypack = 0;
    SetScoreBoosterActivated(false);
    // Written directly, with the event fired by hand after meters is cleared too, so its listeners
    // already see a distance of 0.
    _jumps = 0;
    meters = 0.0f;
    OnJumpsChanged.Invoke();
    _jumpsOverTrains = _rolls = 0;
    OnRollsChanged.Invoke();
    _rollsRightTrack = _dodgeBarrier = _rollsCenterTrack = _rollsLeftTrack = _jumpBarrier = 0;
    // The four power-up counters must go through their setters: the write of 0 also lowers the
    // flag that lets each kind count again for the one-of-each task.
    SetFlypackPickups(0);
    SetDoubleCoinsPickups(0);
    SetCoinMagnetsPickups(0);
    _chestPickups = _pickedUpPowerups = 0;
    SetDoubleMultiplierPickups(0);
    SetCoinsWithHelmet(0);
    _collectPickups = 0;
    const Characters::Model* model =
        Characters::Find(static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter()));
    // An unknown character gets no free revives.
    reviveCount = model != nullptr ? model->freeReviveCount : 0;
}
