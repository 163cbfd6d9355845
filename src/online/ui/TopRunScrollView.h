#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "sdk/VellJson.h"

class TopRun;
class TopRunInfo;
class TopRunCell;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// What the three leaderboard lists share: the fetch state, the loading popup while a fetch is
/// pending, its 10-second wait and the outcome banners.
class TopRunScrollView : public engine::Behaviour {
public:
    /// The fetch states.
    static constexpr int kNetworkError = 0;
    static constexpr int kDataError = 1;
    static constexpr int kLoaded = 4;
    static constexpr int kTimedOut = 5;
    static constexpr int kLoading = 6;
    /// Seconds of real time a loaded list stays good.
    static constexpr float kFreshSeconds = 120.0f;
    /// Seconds a fetch waits.
    static constexpr float kWaitSeconds = 10.0f;
    /// The loading popup.
    static constexpr const char* kLoadingPopup = "RankLoadingPopup";

    /// 6 loading, 4 loaded, 5 timed out, 1 data error, 0 network error.
    int result = kLoading;
    /// Whether the list is on show.
    bool isShow = false;
    /// Real time of the last fetch.
    float pullListTime = 0.0f;
    /// Follow-up replies still awaited; -1 until the list arrives.
    int remainCount = -1;
    /// Seconds left in the current wait.
    float time = kWaitSeconds;
    /// The entries in display order.
    std::vector<std::shared_ptr<TopRun>> topRunList;

    /// Starts or reuses a fetch.
    virtual void Show() = 0;
    /// The list is no longer on show.
    virtual void Hide() { isShow = false; }
    /// Lays out the cells.
    virtual void FillTable() = 0;

    /// The per-frame step, while a fetch is pending.
    void Update() override;

    /// A score as the lists use it: a whole number that fits 32 bits, else none (the entry is skipped).
    static bool ReadScore(const VellJson::Value& value, int& score);
    /// Takes a record's "playerName", "country", "subscription" and "picturlurl" when present.
    static void ReadInfo(const VellJson::Value& record, TopRunInfo& info);
    /// The logged-in player's own row as the server answered it: each of the name, the country and
    /// the picture that the server's copy lacks is sent again from the player's own value.
    static void MendOwnRecord(const std::string& userId, const VellJson::Value& record);

protected:
    /// Whether the list loaded less than two minutes ago.
    bool Fresh() const;
    /// Resets the state for a new fetch, pushes the loading popup and starts the step.
    void BeginFetch();
    /// The answer's errors: sets the result and shows the banner; false when it carries data.
    bool Failed(int code, const VellJson::Value& data);
    /// What the list does when its wait runs out.
    virtual void OnWaitOver();

    /// One cell per entry under `table`, made from `prefab` when the kept ones run out, with the
    /// separator after the third; the cells that are not needed are hidden.
    void LayCells(engine::GameObject* prefab, engine::Transform* table, engine::GameObject* separator,
                  std::vector<TopRunCell*>& cells);

    /// The step runs.
    bool stepping = false;
};
