/*
 * Keeps the position in a walker's path as an index into `wayPoints` and works out which node
 * comes next. Group numbers steer normal steps and breaks, while WaitNext goes by list order
 * alone. The class only moves the index; PointsManager reads it afterwards and starts the node, or
 * ends the path at -1.
 */
#include "ui/screens/waypoints/PointList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lang/Format.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/waypoints/Point.h"
#include "ui/screens/waypoints/Wait.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<PointList>("PointList")
        .Field("wayPoints", &PointList::wayPoints)
        .Field("showgroup", &PointList::showgroup);
    return true;
}();

// A null entry counts as a plain step of group 0.
int GroupOf(const Point* p) {
    return p != nullptr ? p->group : 0;
}

}  // namespace

void PointList::Play() {
    currentPointId = wayPoints.empty() ? -1 : 0;
}

void PointList::Next() {
    currentPointId = CalcNext();
}

int PointList::CalcNext() const {
    const int c = currentPointId;
    const int n = Count();
    if (c < 0 || c >= n) return -1;
    const int g = GroupOf(wayPoints[static_cast<size_t>(c)]);
    // A plain step goes to the following entry whatever that entry's group is, which is how a path
    // enters a group.
    if (g == 0) return c + 1 < n ? c + 1 : -1;
    // With groups 1, 0, 1 the step from index 0 goes to 2, and from 2 the path ends.
    if (g % 2 != 0) {
        for (int i = c + 1; i < n; ++i)
            if (GroupOf(wayPoints[static_cast<size_t>(i)]) == g) return i;
        return -1;
    }
    // A loop: the next node of the group, wrapping round; a group of one node repeats it.
    for (int k = 1; k <= n; ++k) {
        // With groups 0, 2, 2, 0 and c = 2 this tries 3, 0 and then 1, which matches. At k = n it
        // is back at c itself.
        const int i = (c + k) % n;
        if (GroupOf(wayPoints[static_cast<size_t>(i)]) == g) return i;
    }
    return -1;
}

void PointList::OnBreak(int breakID) {
    const int n = Count();
    int found = -1;
    // The current node is included in the search. An ended path starts at n, so nothing is found
    // and it stays ended.
    for (int i = currentPointId < 0 ? n : currentPointId; i < n; ++i) {
        if (GroupOf(wayPoints[static_cast<size_t>(i)]) == breakID) {
            found = i;
            break;
        }
    }
    currentPointId = found;
}

void PointList::WaitNext(PointsManager* manager) {
    const int n = Count();
    int i = currentPointId < 0 ? n : currentPointId;
    for (; i < n; ++i) {
        Point* p = wayPoints[static_cast<size_t>(i)];
        if (dynamic_cast<Wait*>(p) != nullptr) break;
        if (p != nullptr) p->OnImility(manager);
    }
    // With five nodes, current 1 and a Wait at 3, nodes 1 and 2 are applied and the index becomes
    // 4. Without a Wait, i equals n and the result is -1.
    currentPointId = i + 1 < n ? i + 1 : -1;
}

Point* PointList::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return wayPoints[static_cast<size_t>(index)];
}

void PointList::Reset() {
    wayPoints.clear();
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (auto* p = child->gameObject()->GetComponent<Point>()) wayPoints.push_back(p);
        // The number is the child's position, so a child without a Point also uses one up and
        // later names run ahead of the `wayPoints` index.
        child->gameObject()->SetName(engine::Format("{0:00}", i));
    }
}
