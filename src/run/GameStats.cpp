#include "run/GameStats.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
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
