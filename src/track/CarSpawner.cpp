/*
 * Runs a fixed pool of street cars that move between `inactiveCars` and `activeCars`. Awake fills
 * the pool and reports the spawner to the Game; after StartSpawn, Update sends a car each time the
 * game clock passes `time`. Spawn takes from the front of the reserve and Despawn returns to its
 * back, so the cars take turns.
 */
#include "track/CarSpawner.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lang/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/TrafficCar.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<CarSpawner>("CarSpawner")
        .Field("endPoint", &CarSpawner::endPoint)
        .Field("waitPoint", &CarSpawner::waitPoint)
        .Field("carPrefab", &CarSpawner::carPrefab)
        .Field("delay", &CarSpawner::delay)
        .Field("duation", &CarSpawner::duation)
        .Field("maxAmount", &CarSpawner::maxAmount);
    return true;
}();

}  // namespace

void CarSpawner::Awake() {
    PreLoad();
    if (Game* game = Game::Instance()) game->AddCarSpawner(this);
}

void CarSpawner::PreLoad() {
    if (hasPreLoaded) return;
    hasPreLoaded = true;
    // A negative amount would become a huge size_t in reserve, hence the floor of 0.
    const size_t count = static_cast<size_t>(std::max(maxAmount, 0));
    activeCars.reserve(count);
    inactiveCars.reserve(count);
    if (carPrefab == nullptr) {
        Debug::LogWarning(name() + ": no car template");
        return;
    }
    for (int i = 0; i < maxAmount; ++i) {
        GameObject* copy = Object::Instantiate(carPrefab, transform());
        // The neutral local pose puts each car exactly on the spawner, its parent.
        copy->transform()->SetLocalPosition(Vector3::zero());
        copy->transform()->SetLocalRotation(Quaternion::identity());
        copy->transform()->SetLocalScale(Vector3::one());
        copy->SetActive(false);
        copy->SetName(Format("car00{0}", i));
        TrafficCar* car = copy->GetComponent<TrafficCar>();
        if (car == nullptr) {
            Debug::LogWarning(name() + ": the car template has no TrafficCar");
            continue;
        }
        inactiveCars.push_back(car);
    }
}

void CarSpawner::Update() {
    if (!isActive) return;
    const float now = Time::time();
    if (now <= time) return;
    Spawn();
    // Set even when Spawn found no car in reserve, so the next try comes a whole interval later:
    // 15 to 18 seconds with the default `duation`.
    time = now + Random::Range(duation, duation + 3.0f);
}

void CarSpawner::StartSpawn() {
    isActive = true;
    time = Time::time() + Random::Range(delay, delay + 3.0f);
}

void CarSpawner::EndSpawn() {
    isActive = false;
    // Runs backwards because OnDeSpawn may take the car out of this list through Despawn; the
    // inner test covers a call that removes more than one.
    for (size_t i = activeCars.size(); i-- > 0;) {
        if (i < activeCars.size()) activeCars[i]->OnDeSpawn();
    }
    // The first car after a restart then has no earlier car to follow.
    curCar = nullptr;
}

void CarSpawner::Spawn() {
    if (!isActive || inactiveCars.empty()) return;
    TrafficCar* car = inactiveCars.front();
    inactiveCars.erase(inactiveCars.begin());
    // Listed before OnSpawn runs, so a Despawn from that moment on finds the car.
    activeCars.push_back(car);
    car->OnSpawn(this);
    SetCurCar(car);
}

void CarSpawner::Despawn(TrafficCar* car) {
    // The car has cleared its own flag by now: being listed on the street is what counts.
    auto it = std::find(activeCars.begin(), activeCars.end(), car);
    // A repeated call for the same car ends here, which keeps it from entering the reserve twice.
    if (it == activeCars.end()) return;
    activeCars.erase(it);
    inactiveCars.push_back(car);
}

void CarSpawner::Clear() {
    // Has to come first, so that cars handed back through Despawn are in the reserve when it is
    // destroyed.
    EndSpawn();
    for (TrafficCar* car : inactiveCars)
        if (car != nullptr) Object::Destroy(car->gameObject());
    inactiveCars.clear();
    activeCars.clear();
    // Lets a later PreLoad build the pool again.
    hasPreLoaded = false;
}

void CarSpawner::SetCurCar(TrafficCar* car) {
    // A pool of one hands out the same car again: it never follows itself.
    if (curCar != nullptr && curCar != car && curCar->gameObject()->activeSelf()) {
        car->preCar = curCar;
        curCar->nextCar = car;
    }
    curCar = car;
}
