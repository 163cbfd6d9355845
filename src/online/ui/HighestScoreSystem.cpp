/*
 * Supplies the run with scores to beat, first the built-in targets and then the week's global
 * list, both walked from the last index up to index 0. rankId and isAI hold the place in the walk:
 * Init sets it, Next moves it during the run, and End finishes it with the final score. Both lists
 * must therefore be ordered highest score first. The global list stores ids, which are looked up
 * in ServerManager at each step, so the walk sees current entries. One instance is registered and
 * is kept across scene loads.
 */
#include "online/ui/HighestScoreSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/text/Localization.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TemplateCache.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/ScoreRankRequest.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "online/ui/TopRunScrollView.h"
#include "run/GameStats.h"

namespace {

engine::Ref<HighestScoreSystem> registered;

// The rows of the week's list asked for, and the most taken from an answer.
constexpr int kTopCount = 100;

// Each built-in target is {"userId": localisation key, "highestScore": n}.
bool ReadTargets(HighestScoreSystem& system, const engine::SceneJson& v, engine::LoadContext& ctx) {
    if (!v.is_array()) {
        ctx.Error("topRuns_AI is a list of {\"userId\", \"highestScore\"}");
        return false;
    }
    system.topRuns_AI.clear();
    bool ok = true;
    for (const engine::SceneJson& entry : v) {
        // For an entry that is no object, both iterators become end(), so the test below stops
        // before reading through them.
        const auto id = entry.is_object() ? entry.find("userId") : entry.end();
        const auto score = entry.is_object() ? entry.find("highestScore") : entry.end();
        if (id == entry.end() || !id->is_string() || score == entry.end() || !score->is_number_integer() ||
            score->get<int64_t>() < INT32_MIN || score->get<int64_t>() > INT32_MAX) {
            // The range was tested on 64 bits before narrowing, so 3000000000 is reported here and
            // not wrapped to a negative score. Bad entries are skipped while good ones still load,
            // but the result is false.
            ctx.Error("a built-in target needs a text userId and a 32-bit highestScore, found " +
                      entry.dump());
            ok = false;
            continue;
        }
        auto target = std::make_shared<TopRun>(id->get<std::string>());
        target->highestScore = static_cast<int32_t>(score->get<int64_t>());
        system.topRuns_AI.push_back(std::move(target));
    }
    return ok;
}

const bool registration = [] {
    engine::ComponentRegistry::Register<HighestScoreSystem>("HighestScoreSystem")
        .Custom("topRuns_AI", &ReadTargets)
        .Field("minimumInterval", &HighestScoreSystem::minimumInterval);
    return true;
}();

}  // namespace

HighestScoreSystem::HighestScoreSystem(const HighestScoreSystem& other)
    : engine::Behaviour(other),
      minimumInterval(other.minimumInterval),
      topRunList(other.topRunList),
      rankId(other.rankId),
      isAI(other.isAI) {
    // The targets are copied one by one because Awake overwrites their userId with localised text;
    // shared entries would be changed in the source as well, and its keys lost. lastBeatenTopRun
    // is not taken over.
    topRuns_AI.reserve(other.topRuns_AI.size());
    for (const std::shared_ptr<TopRun>& ai : other.topRuns_AI)
        topRuns_AI.push_back(ai != nullptr ? std::make_shared<TopRun>(*ai) : nullptr);
}

HighestScoreSystem* HighestScoreSystem::Instance() {
    // Tries an existing component, then the template, then a bare object. The tests are repeated
    // after creation because Awake may already have registered the new component.
    if (!registered) registered = engine::Object::FindObjectOfType<HighestScoreSystem>(true);
    if (!registered) {
        if (engine::GameObject* tpl = engine::TemplateCache::Load(kTemplate)) {
            engine::GameObject* made = engine::Object::Instantiate(tpl);
            made->SetName("HighestScoreSystem");
            if (!registered) registered = made->GetComponent<HighestScoreSystem>();
        }
    }
    if (!registered)
        registered = engine::GameObject::Create("HighestScoreSystem")->AddComponent<HighestScoreSystem>();
    return registered.Get();
}

void HighestScoreSystem::Awake() {
    if (!registered) registered = this;
    DontDestroyOnLoad(gameObject());
    lastBeatenTopRun = nullptr;
    // From here on userId is the text shown, no longer a key, so this must run once per set of
    // targets.
    for (const std::shared_ptr<TopRun>& ai : topRuns_AI)
        if (ai != nullptr && !ai->userId.empty()) ai->userId = Localization::Get(ai->userId);
}

void HighestScoreSystem::OnDestroy() {
    // A second instance that goes away must not unregister the first.
    if (registered.Get() == this) registered = nullptr;
}

void HighestScoreSystem::Add(const std::string& userId) {
    if (!userId.empty()) topRunList.push_back(userId);
}

void HighestScoreSystem::Request() {
    engine::Ref<HighestScoreSystem> self(this);
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        "allrank", Network::RankType::week, Network::ServeTimeUpdate::Instance()->Date(), kTopCount,
        Network::RankOrder::Desc, [self](int code, const VellJson::Value& data) {
            if (self) self->GlobalListener(code, data);
        });
}

void HighestScoreSystem::GlobalListener(int code, const VellJson::Value& data) {
    if (code != 1 && code != 2) return;
    // Clearing comes before the look at the data: an accepted but empty answer leaves no global
    // targets, while any other code keeps the old ones.
    Clear();
    if (!data.is_object() || data.empty()) return;
    Network::ServerManager& server = Network::ServerManager::Instance();
    int rank = 0;
    for (const auto& [userId, record] : data.items()) {
        // As the leaderboard reads the list: a row without a whole 32-bit score is no target (a made-up
        // or clamped score would put a runner where the board shows none).
        int score = 0;
        if (userId.empty() || !record.is_object() ||
            !TopRunScrollView::ReadScore(record.value("score", VellJson::Value()), score)) {
            engine::Debug::LogWarning("a global list entry without a whole 32-bit score is no target");
            continue;
        }
        if (rank == kTopCount) break;
        std::shared_ptr<TopRun> entry = server.GetGlobalTopRun(userId);
        if (!entry) {
            entry = std::make_shared<TopRun>(userId);
            server.AddGlobalTopRun(entry);
        }
        std::shared_ptr<TopRunInfo> info = server.GetTopRunInfo(userId);
        // A field that is missing or no text leaves the record's former value in place.
        if (auto it = record.find("playerName"); it != record.end() && it->is_string())
            info->playerName = it->get<std::string>();
        if (auto it = record.find("picturlurl"); it != record.end() && it->is_string())
            info->pictureUrl = it->get<std::string>();
        entry->highestScore = score;
        entry->rank = ++rank;
        // Ids are added in the order of the answer, so index 0 is rank 1 and the walk ends at the
        // top.
        Add(userId);
    }
}

std::shared_ptr<TopRun> HighestScoreSystem::Init() {
    isAI = true;
    // Three built-in targets start the walk at index 2; with none, rankId is -1 and AtWalk returns
    // null.
    rankId = static_cast<int>(topRuns_AI.size()) - 1;
    return AtWalk();
}

std::shared_ptr<TopRun> HighestScoreSystem::AtWalk() const {
    if (rankId < 0) return nullptr;
    if (isAI)
        return rankId < static_cast<int>(topRuns_AI.size()) ? topRuns_AI[static_cast<size_t>(rankId)]
                                                            : nullptr;
    // The list can be replaced by a shorter one during a run, so rankId may point past its end.
    if (rankId >= static_cast<int>(topRunList.size())) return nullptr;
    return Network::ServerManager::Instance().GetGlobalTopRun(topRunList[static_cast<size_t>(rankId)]);
}

// Moves one place up the scores. With 2 built-in and 3 global targets the indices run 1, 0, then
// 2, 1, 0 of the global list. False means the walk is over, with rankId left below 0.
bool HighestScoreSystem::StepDown() {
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
        // Stepping comes before looking, so the target just passed is not offered again. With a
        // score of 1000 and an interval of 50, a 990 is noted as beaten, a 1020 is passed over
        // without being noted, and a 1050 is returned.
        if (!StepDown()) return nullptr;
        std::shared_ptr<TopRun> candidate = AtWalk();
        if (candidate == nullptr) return nullptr;
        if (candidate->highestScore < s) lastBeatenTopRun = candidate;
        if (candidate->highestScore >= s + minimumInterval) return candidate;
    }
}

// Finds the place of an entry by object identity, as a localised name could equal some user id.
// The walk moves there on success and is left alone on failure.
bool HighestScoreSystem::Locate(const std::shared_ptr<TopRun>& entry) {
    for (size_t i = 0; i < topRuns_AI.size(); ++i)
        if (topRuns_AI[i] == entry) {
            isAI = true;
            rankId = static_cast<int>(i);
            return true;
        }
    const Network::ServerManager& server = Network::ServerManager::Instance();
    for (size_t i = 0; i < topRunList.size(); ++i)
        if (topRunList[i] == entry->userId && server.GetGlobalTopRun(topRunList[i]) == entry) {
            isAI = false;
            rankId = static_cast<int>(i);
            return true;
        }
    return false;
}

void HighestScoreSystem::End(int score) {
    // With nothing beaten during the run there is no place to resume from, and the walk stays as
    // it is.
    if (lastBeatenTopRun == nullptr) return;
    // From the entry above the last beaten one, so that neither the current target nor what Next
    // passed within the least lead is skipped. An entry no list holds any more (the global list was
    // replaced during the run) leaves the walk where it stands.
    if (Locate(lastBeatenTopRun) && !StepDown()) return;
    std::shared_ptr<TopRun> examined = AtWalk();
    // Climbs while entries lie strictly below the final score. After a beaten 500, with 800, 1000
    // and 1500 above and a final score of 1200, lastBeatenTopRun ends at 1000 and the walk stands
    // on 1500. An equal score does not count as beaten.
    while (examined != nullptr && examined->highestScore < score) {
        lastBeatenTopRun = examined;
        if (!StepDown()) return;
        examined = AtWalk();
    }
}
