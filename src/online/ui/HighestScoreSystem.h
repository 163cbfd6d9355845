#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "sdk/VellJson.h"

class TopRun;

/// The targets to beat during a run: a built-in list of made-up runners, then the week's global top
/// list (by user id; the entries themselves are ServerManager's global TopRuns), walked from low to
/// high. The in-run marker (HighestScoreHelper) drives the walk during a run.
class HighestScoreSystem : public engine::Behaviour {
public:
    /// The template the instance is made from when no loaded scene holds one.
    static constexpr const char* kTemplate = "Prefabs/Managers/HighestScoreSystem";

    HighestScoreSystem() = default;
    /// A copy owns copies of the built-in targets: naming them must not rename the template's.
    HighestScoreSystem(const HighestScoreSystem& other);

    /// The built-in targets, highest score first; their user ids hold localisation keys.
    std::vector<std::shared_ptr<TopRun>> topRuns_AI;
    /// The least lead of a new target over the current score.
    int minimumInterval = 100;
    /// The week's global top list (index 0 = rank 1).
    std::vector<std::string> topRunList;
    /// Walk position in the current list.
    int rankId = 0;
    /// Whether the walk is in the built-in list.
    bool isAI = true;
    /// The highest target passed in this run, or null.
    std::shared_ptr<TopRun> lastBeatenTopRun;

    /// The one in the loaded scenes, else a copy of the template (a bare object without one).
    static HighestScoreSystem* Instance();

    /// Registers the first system, keeps it across scene loads and names the built-in targets.
    void Awake() override;
    void OnDestroy() override;

    /// Asks for the week's global top 100.
    void Request();
    /// Empties the list.
    void Clear() { topRunList.clear(); }
    /// Appends a user id (an empty one is ignored).
    void Add(const std::string& userId);

    /// Starts the walk for a new run at the lowest built-in target.
    std::shared_ptr<TopRun> Init();
    /// The next target at least `minimumInterval` above the run's score, or null; those passed below
    /// the score count as beaten.
    std::shared_ptr<TopRun> Next();
    /// At the end of a new-best run: moves the last beaten target up the lists, from the entry above
    /// it, past every one below `score`.
    void End(int score);

private:
    /// One step down the walk, into the global list after the built-in one; false at the end.
    bool StepDown();
    std::shared_ptr<TopRun> AtWalk() const;
    /// Puts the walk on `entry`'s place in the lists; false when neither list holds it.
    bool Locate(const std::shared_ptr<TopRun>& entry);
    void GlobalListener(int code, const VellJson::Value& data);
};
