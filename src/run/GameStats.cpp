#include "run/GameStats.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "meta/TasksManager.h"
#include "shop/Helmets.h"

namespace {

std::unique_ptr<GameStats> stats;

}  // namespace

GameStats& GameStats::Instance() {
    if (!stats) {
        stats = std::make_unique<GameStats>();
        engine::Singletons::Register([] { stats.reset(); });
    }
    return *stats;
}

void GameStats::SetScoreBoosterActivated(bool value) {
    _scoreBoosterActivated = value;
    GameDataInfo::Instance().TriggerOnScoreMultiplierChanged();
}

void GameStats::PickupBlocks(int id) {
    if (id < 0 || id >= kBlockKinds) {
        engine::Debug::LogWarning("A jigsaw piece of kind " + std::to_string(id) + " does not exist; it is ignored");
        return;
    }
    if (std::find(_blocks.begin(), _blocks.end(), id) == _blocks.end()) _blocks.push_back(id);
    _blockStatus[static_cast<size_t>(id)] = GameDataInfo::AddSaturated(_blockStatus[static_cast<size_t>(id)], 1);
}

int GameStats::GetAllBlockNum() const {
    int sum = 0;
    for (int count : _blockStatus)
        sum = GameDataInfo::AddSaturated(sum, count);
    return sum;
}

int GameStats::GetBlockStatusNum() const {
    return static_cast<int>(std::count_if(_blockStatus.begin(), _blockStatus.end(), [](int n) { return n != 0; }));
}

int GameStats::GetNumCompletBlockStatus() const {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const Helmets::Helm* helm = Helmets::Find(profile.HelmetUnlockingType());
    if (helm == nullptr) return kBlockKinds;
    int complete = 0;
    for (int id = 0; id < kBlockKinds; ++id) {
        const int pieces = GameDataInfo::AddSaturated(_blockStatus[static_cast<size_t>(id)], profile.GetBlockNum(id));
        if (pieces >= helm->blockNum) ++complete;
    }
    return complete;
}

void GameStats::CalculateScore() {
    if (_metersLastUsedForScore >= meters) return;
    _meterScore = meters - _metersLastUsedForScore;
    _metersLastUsedForScore = meters;
    const int points = static_cast<int>(_meterScore * static_cast<float>(GameDataInfo::Instance().scoreMultiplier()));
    const double bonus = 1.0 + additionScore / 100.0;
    const double next = static_cast<double>(_score) + static_cast<double>(static_cast<long long>(bonus * points));
    _score = static_cast<int>(std::clamp(next, 0.0, 2147483647.0));
    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::Score, points, -1);
    tasks.PlayerDidThis(TaskTarget::NoCoinsWithoutScore, points, -1);
    tasks.PlayerDidThis(TaskTarget::NoRollsWithoutScore, points, -1);
    tasks.PlayerDidThis(TaskTarget::NoJumpsWithoutScore, points, -1);
    // The active power-up list comes with the power-up timers; until then none is active.
    tasks.PlayerDidThis(TaskTarget::NoPowerUpsWithoutScore, points, -1);
    if (_scoreBoosterActivated) tasks.PlayerDidThis(TaskTarget::ScoreWithScorebooster, points, -1);
}

void GameStats::SetCoins(int value) {
    _coins = value;
    OnCoinsChanged.Invoke();
    if (value == 0) return;
    OnCoinsIncreased.Invoke();
    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::EarnCoin, GameDataInfo::Instance().DoubleCoins() ? 2 : 1, -1);
    tasks.RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
}

void GameStats::SetCollectPickups(int value) {
    if (value == _collectPickups) return;
    _collectPickups = value;
    OnCollectsChanged.Invoke();
}

void GameStats::Reset() {
    _meterScore = 0.0f;
    _metersLastUsedForScore = 0.0f;
    _score = 0;
    meters = 0.0f;
    SetCoins(0);
    _coinsForHelmet = 0;
    SetScoreBoosterActivated(false);
    chestPickups = 0;
    _collectPickups = 0;
}
