#pragma once

#include "ui/screens/waypoints/Point.h"

/// Waits a random time, then creates the walker's model and goes on.
class Create : public Point {
public:
    float minInterval = 0.0f;
    float maxInterval = 0.0f;
    /// Seconds left.
    float time = 0.0f;

    void OnStart(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;
};
