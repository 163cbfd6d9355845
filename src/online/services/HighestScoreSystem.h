#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class TopRun;

/// The targets to beat during a run: a built-in list of made-up runners, then the week's global top
/// list, walked from low to high. So far the walk and the end of a run; the in-run marker that drives
/// it during a run and the top list's request come with HighestScoreHelper.
class HighestScoreSystem : public engine::Behaviour {
public:
    /// The built-in targets, highest score first; their user ids hold localisation keys.
    std::vector<std::shared_ptr<TopRun>> topRuns_AI;
    /// The least lead of a new target over the current score.
    int minimumInterval = 100;
    /// The week's global top list by rank (user ids).
    std::vector<std::string> topRunList;
    /// Walk position in the current list.
    int rankId = 0;
    /// Whether the walk is in the built-in list.
    bool isAI = true;
    /// The highest target passed in this run, or null.
    std::shared_ptr<TopRun> lastBeatenTopRun;

    /// The system in the loaded scenes, or null.
    static HighestScoreSystem* Instance();
    /// Registers the first system, keeps it across scene loads and names the built-in targets.
    void Awake() override;
    void OnDestroy() override;

    /// Starts the walk for a new run at the lowest built-in target.
    std::shared_ptr<TopRun> Init();
    /// The next target at least `minimumInterval` above the run's score, or null; those passed below
    /// the score count as beaten.
    std::shared_ptr<TopRun> Next();
    /// At the end of a new-best run: moves the last beaten target on past every one below `score`.
    void End(int score);

private:
    /// One step down the walk, into the global list after the built-in one; false at the end.
    bool StepDown();
    std::shared_ptr<TopRun> AtWalk() const;
};
