#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

class Point;
class PointsManager;

/// A walker's path: its nodes in order and the index of the current one. A node's group decides which
/// node follows it: group 0 the next node, an odd group the next node of that group (walked once), an
/// even group the next node of that group wrapping round (a loop).
class PointList : public engine::Behaviour {
public:
    /// The nodes in order.
    std::vector<Point*> wayPoints;
    /// The current index; -1 when the path has ended.
    int currentPointId = -1;
    /// The group drawn in the editor.
    int showgroup = 0;

    /// Starts at node 0 (-1 without nodes).
    void Play();
    /// Moves to the node that follows the current one.
    void Next();
    /// The index of the node that follows the current one by the group rules; -1 for none.
    int CalcNext() const;
    /// Moves to the first node at or after the current one whose group is `breakID` (-1 for none).
    void OnBreak(int breakID);
    /// Applies every node from the current one up to the next Wait node at once, then moves past that
    /// Wait node (-1 when it is the last node or there is none).
    void WaitNext(PointsManager* manager);
    /// The number of nodes.
    int Count() const { return static_cast<int>(wayPoints.size()); }
    /// The current index.
    int CurrentId() const { return currentPointId; }
    /// The current node, or null.
    Point* CurrentPoint() const { return Item(currentPointId); }
    /// The node at an index, or null outside the list.
    Point* Item(int index) const;
    /// Editor tool: collects the child nodes in order and names each child by its two-digit index.
    void Reset();
};
