/*
 * Walks the targets from the last index to the first, through the built-in list and then the
 * global one. The position is rankId together with isAI, which tells which list it indexes. Init
 * sets it for a new run and must come before Next; Next and End both move it on through StepDown
 * and read it through AtWalk, so each continues where the other stopped.
 */
#include "online/services/HighestScoreSystem.h"

#include "core/text/Localization.h"
#include "engine/core/GameObject.h"
#include "online/ServerManager.h"
#include "online/ui/TopRun.h"
#include "run/GameStats.h"

namespace {

engine::Ref<HighestScoreSystem> registered;

}  // namespace

HighestScoreSystem* HighestScoreSystem::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<HighestScoreSystem>(true);
    return registered.Get();
}

void HighestScoreSystem::Awake() {
    if (!registered) registered = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    lastBeatenTopRun = nullptr;
    // Until this loop runs, userId holds a localisation key; afterwards it holds the text to show.
    for (const std::shared_ptr<TopRun>& ai : topRuns_AI)
        if (ai != nullptr && !ai->userId.empty()) ai->userId = Localization::Get(ai->userId);
}

void HighestScoreSystem::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

std::shared_ptr<TopRun> HighestScoreSystem::Init() {
    isAI = true;
    // An empty built-in list gives -1, for which AtWalk returns null; the next StepDown then goes
    // over to the global list if it has entries.
    rankId = static_cast<int>(topRuns_AI.size()) - 1;
    return AtWalk();
}

std::shared_ptr<TopRun> HighestScoreSystem::AtWalk() const {
    if (rankId < 0) return nullptr;
    if (isAI)
        return rankId < static_cast<int>(topRuns_AI.size()) ? topRuns_AI[static_cast<size_t>(rankId)]
                                                            : nullptr;
    if (rankId >= static_cast<int>(topRunList.size())) return nullptr;
    return Network::ServerManager::Instance().GetGlobalTopRun(topRunList[static_cast<size_t>(rankId)]);
}

bool HighestScoreSystem::StepDown() {
    // From index 0 of the built-in list, with three global entries, the position drops to -1 and
    // restarts at global index 2.
    --rankId;
    if (rankId >= 0) return true;
    if (!isAI || topRunList.empty()) return false;
    isAI = false;
    rankId = static_cast<int>(topRunList.size()) - 1;
    return true;
}

std::shared_ptr<TopRun> HighestScoreSystem::Next() {
    const int s = GameStats::Instance().score();
    for (;;) {
        if (!StepDown()) return nullptr;
        std::shared_ptr<TopRun> candidate = AtWalk();
        if (candidate == nullptr) return nullptr;
        // With a score of 500 and an interval of 100, a target of 450 is noted as beaten, 550 is
        // passed over without being noted, and 600 is returned.
        if (candidate->highestScore < s) lastBeatenTopRun = candidate;
        if (candidate->highestScore >= s + minimumInterval) return candidate;
    }
}

void HighestScoreSystem::End(int score) {
    // When no target was beaten, End leaves the walk where it is.
    if (lastBeatenTopRun == nullptr) return;
    std::shared_ptr<TopRun> examined = lastBeatenTopRun;
    while (examined != nullptr && examined->highestScore < score) {
        lastBeatenTopRun = examined;
        if (!StepDown()) return;
        examined = AtWalk();
    }
}
