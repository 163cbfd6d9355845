/*
 * Places the walker on the steering target as the node starts, and goes on at the first update.
 */
#include "ui/screens/waypoints/MoveTo.h"

#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<MoveTo>("MoveTo");
    return true;
}();

}  // namespace

void MoveTo::OnStart(PointsManager* manager) {
    manager->SetTransformToTarget();
}

bool MoveTo::OnUpdate(PointsManager* manager) {
    manager->GoToNextPoint();
    return false;
}

// A skipped node never had the target set on it, so its own transform is used.
void MoveTo::OnImility(PointsManager* manager) {
    manager->SetTransformTo(transform());
}
