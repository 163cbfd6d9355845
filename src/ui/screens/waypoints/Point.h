#pragma once

#include "engine/core/Behaviour.h"

class PointsManager;

/// One waypoint node of a walker's path, a child of its list. Each kind says what the walker does
/// while the node is current; groups make loops and branches (see PointList).
class Point : public engine::Behaviour {
public:
    /// When false the walker jumps to the node when the node starts; moving kinds set it when initialised.
    bool move = false;
    /// When false the walker takes the node's rotation when the node starts.
    bool rotate = false;
    /// The node's group: 0 a plain step, odd walked once, even (not 0) a loop.
    int group = 0;

    /// The node begins.
    virtual void OnStart(PointsManager* manager) { (void)manager; }
    /// The node is left.
    virtual void OnEnd(PointsManager* manager) { (void)manager; }
    /// Once a frame while the node is current; true when the walker moves this frame.
    virtual bool OnUpdate(PointsManager* manager) {
        (void)manager;
        return false;
    }
    /// The node's effect applied at once, when it is skipped.
    virtual void OnImility(PointsManager* manager) { (void)manager; }
    /// Preparation when the walker (re)starts or gets its model.
    virtual void OnInit(PointsManager* manager) { (void)manager; }
    /// The walker's whole path ends.
    virtual void OnWholeEnd(PointsManager* manager) { (void)manager; }
};
