#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "sdk/VellJson.h"

/// The targets of the in-run top-run marker: the week's global top list, in rank order, by user id
/// (the entries themselves are ServerManager's global TopRuns). So far it holds the list and fetches
/// it; the built-in targets and the walk through them come with HighestScoreHelper, the in-run marker.
class HighestScoreSystem : public engine::Behaviour {
public:
    /// The week's global top list (index 0 = rank 1).
    std::vector<std::string> topRunList;

    /// The one in the loaded scenes, else a new object "HighestScoreSystem".
    static HighestScoreSystem* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Asks for the week's global top 100.
    void Request();
    /// Empties the list.
    void Clear() { topRunList.clear(); }
    /// Appends a user id (an empty one is ignored).
    void Add(const std::string& userId);

private:
    void GlobalListener(int code, const VellJson::Value& data);
};
