#pragma once

#include "ui/screens/waypoints/Point.h"

/// Jumps the walker to the node and goes on.
class MoveTo : public Point {
public:
    void OnStart(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;
};
