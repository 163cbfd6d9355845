/*
 * Sets the walker's wait flag when the node starts and stops its animator, if any; SetWait(false)
 * on the manager clears the flag.
 */
#include "ui/screens/waypoints/Wait.h"

#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<Wait>("Wait");
    return true;
}();

}  // namespace

void Wait::OnStart(PointsManager* manager) {
    manager->SetWait(true);
    if (manager->targetAnim != nullptr) manager->targetAnim->Stop();
}
