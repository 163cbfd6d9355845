/*
 * Counts down a random time, then has the manager create the model and move on to the next point.
 * OnImility creates the same model at once, without the wait.
 */
#include "ui/screens/waypoints/Create.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<Create>("Create")
        .Field("minInterval", &Create::minInterval)
        .Field("maxInterval", &Create::maxInterval);
    return true;
}();

// Models face the way back along their path.
const engine::Vector3 kModelTurn(0.0f, 180.0f, 0.0f);

}  // namespace

void Create::OnStart(PointsManager*) {
    time = PointsManager::FiguresRandom().Range(minInterval, maxInterval);
}

bool Create::OnUpdate(PointsManager* manager) {
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) {
        // The model comes first, so that it is requested before the next point takes over.
        manager->InitializedModel(engine::Vector3::zero(), kModelTurn);
        manager->GoToNextPoint();
    }
    return false;
}

void Create::OnImility(PointsManager* manager) {
    manager->InitializedModel(engine::Vector3::zero(), kModelTurn);
}
