/*
 * Collects a path's markers and moves the thief from one to the next. InitPathPoints must run
 * first: with an empty list GetNextPathPoint does nothing.
 */
#include "run/PathWay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/ThiefMove.h"

using namespace engine;

namespace {

Ref<PathWay> first;

const bool registered = [] {
    ComponentRegistry::Register<PathWay>("PathWay");
    return true;
}();

}  // namespace

PathWay* PathWay::instance() {
    return first.Get();
}

void PathWay::Awake() {
    if (!first) first = this;
}

void PathWay::InitPathPoints() {
    if (!pathPoints.empty()) return;
    pathPoints = gameObject()->GetComponentsInChildren<PathPoint>(true);
}

void PathWay::GetNextPathPoint(const Vector3& targetPointPostion) {
    // A copy: the target is often the thief's own next point, which the loop moves on.
    const Vector3 target = targetPointPostion;
    ThiefMove* thief = ThiefMove::instance();
    // There is no break: if markers 0 and 1 of three share a position, both actions fire and the
    // thief ends up aimed at marker 2. Stopping before the last marker keeps i + 1 in range.
    for (size_t i = 0; i + 1 < pathPoints.size(); ++i) {
        PathPoint* point = pathPoints[i];
        if (point == nullptr) continue;
        // The distance is squared, so 1e-10 means closer than 0.00001 units.
        if ((point->transform()->position() - target).sqrMagnitude() >= 1e-10f) continue;
        OnThiefActionChange.Invoke(point->thiefActionType);
        if (thief != nullptr && pathPoints[i + 1] != nullptr)
            thief->nextPoint = pathPoints[i + 1]->transform()->position();
    }
}
