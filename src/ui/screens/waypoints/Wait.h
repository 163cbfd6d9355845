#pragma once

#include "ui/screens/waypoints/Point.h"

/// Parks the walker until its `Wait` flag is released.
class Wait : public Point {
public:
    void OnStart(PointsManager* manager) override;
};
