#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"
#include "run/PathPoint.h"

/// A thief path in a track-piece variant: its markers in hierarchy order are the running order.
class PathWay : public engine::Behaviour {
public:
    /// How the runner's actions change the chase.
    enum class ThiefActionWithChar { waiting = 0, escape = 1, beAttacked = 2 };

    /// The markers below the path, in running order.
    std::vector<PathPoint*> pathPoints;

    /// Fired with a marker's action when the thief reaches it.
    static inline engine::Event<PathPoint::ThiefActionType> OnThiefActionChange;
    /// Fired when the runner's actions change the chase.
    static inline engine::Event<ThiefActionWithChar> OnThiefChangeByChar;

    /// The first path created (kept; the chase uses the thief's current path instead).
    static PathWay* instance();
    /// Registers the first path created.
    void Awake() override;

    /// Collects the markers below the path (once: a piece's markers do not change).
    void InitPathPoints();
    /// The thief reached `targetPointPostion`: fires that marker's action and aims the thief at the
    /// next marker. The last marker has no successor: a thief there stays.
    void GetNextPathPoint(const engine::Vector3& targetPointPostion);
};

template <>
struct engine::EnumTable<PathWay::ThiefActionWithChar> {
    static constexpr std::pair<PathWay::ThiefActionWithChar, const char*> entries[] = {
        {PathWay::ThiefActionWithChar::waiting, "waiting"},
        {PathWay::ThiefActionWithChar::escape, "escape"},
        {PathWay::ThiefActionWithChar::beAttacked, "beAttacked"},
    };
};
