/*
 * Moves a pooled car forward frame by frame, from OnSpawn until it comes close to the end point.
 * Update first advances the moving part, then lets either Follow (a car ahead) or Cross (none) set
 * the limit and acceleration, and finally applies these to the speed. Light changes reach the car
 * through the traffic system's event and set the flag that Cross reads. Gaps are measured along
 * world x.
 */
#include "track/TrafficCar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/CarSpawner.h"
#include "track/RandomizerOne.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<TrafficCar>("TrafficCar")
        .Field("acceleration", &TrafficCar::acceleration)
        .Field("maxSpeed", &TrafficCar::maxSpeed);
    return true;
}();

}  // namespace

void TrafficCar::Awake() {
    maxSpeed *= Random::Range(0.7f, 1.0f);
    curTrans = transform();
    train = curTrans->childCount() > 0 ? curTrans->GetChild(0) : nullptr;
    chosen_.reserve(4);
    // The handler is removed before it is added, so a repeated call still leaves one subscription.
    // It lasts until OnDestroy, not just while the car drives.
    TrafficSystem* traffic = TrafficSystem::Instance();
    traffic->OnTrafficLightChange.Remove(this, &TrafficCar::OnTrafficLightChange);
    traffic->OnTrafficLightChange.Add(this, &TrafficCar::OnTrafficLightChange);
}

void TrafficCar::OnDestroy() {
    // Looks the system up instead of calling Instance(), which would create one during teardown.
    if (TrafficSystem* traffic = Object::FindObjectOfType<TrafficSystem>(true))
        traffic->OnTrafficLightChange.Remove(this, &TrafficCar::OnTrafficLightChange);
}

void TrafficCar::OnTrafficLightChange(TrafficSystem::State state) {
    if (state == TrafficSystem::State::Green)
        willCheck = true;
    else if (state == TrafficSystem::State::Red)
        willCheck = false;
}

void TrafficCar::OnSpawn(CarSpawner* spawner) {
    curTrans = transform();
    cs = spawner;
    if (spawner != nullptr) {
        // A missing marker leaves the point of the previous spawn in place.
        if (spawner->waitPoint != nullptr) waitPoint = spawner->waitPoint->position();
        if (spawner->endPoint != nullptr) endPoint = spawner->endPoint->position();
    }
    curMaxSpeed = maxSpeed;
    curAcceleration = acceleration;
    curSpeed = maxSpeed;
    if (train == nullptr && curTrans->childCount() > 0) train = curTrans->GetChild(0);
    if (train != nullptr) train->SetLocalPosition(Vector3::zero());
    gameObject()->SetActive(true);
    if (RandomizerOne* bodies = GetComponentInChildren<RandomizerOne>(true)) {
        chosen_.clear();
        bodies->PerformRandomizer(chosen_);
        for (GameObject* body : chosen_)
            body->SetActive(true);
    }
    isActive = true;
}

void TrafficCar::OnDeSpawn() {
    isActive = false;
    // The car behind is unlinked only if it still points here; its next Update then uses Cross.
    // Links are cleared before the spawner gets the car back.
    if (nextCar != nullptr && nextCar->preCar == this) nextCar->preCar = nullptr;
    preCar = nullptr;
    nextCar = nullptr;
    gameObject()->SetActive(false);
    if (cs != nullptr) cs->Despawn(this);
}

void TrafficCar::Follow(const TrafficCar& ahead) {
    const float g = std::fabs(train->position().x - ahead.train->position().x);
    if (g < 80.0f) {
        curSpeed = curMaxSpeed = curAcceleration = 0.0f;
    } else if (g < 160.0f) {
        curMaxSpeed = 0.9f * ahead.curSpeed;
        if (curSpeed < curMaxSpeed) {
            curMaxSpeed = curSpeed;
            curAcceleration = 0.0f;
        } else {
            // Constant deceleration that reaches the limit within g - 50 units: (v1² - v0²) / (2 ·
            // distance). At speed 20, with the car ahead at 10 and g = 150, the limit is 9 and the
            // result -11 · 14.5 / 100 = -1.595. Since g is at least 80 here, the divisor stays
            // positive.
            curAcceleration = (curMaxSpeed - curSpeed) * ((curMaxSpeed + curSpeed) / 2.0f) / (g - 50.0f);
        }
    } else {
        curMaxSpeed = maxSpeed;
        curAcceleration = curSpeed <= maxSpeed ? acceleration : -acceleration;
    }
}

void TrafficCar::Cross() {
    const Vector3 at = train->position();
    const float d = std::fabs(at.x - waitPoint.x);
    // Stopping distance v² / 2a: speed 20 with acceleration 5 gives 40.
    const float braking = acceleration > 0.0f ? curSpeed * curSpeed / acceleration * 0.5f : 0.0f;
    if (!willCheck) {
        curMaxSpeed = d < braking + 60.0f ? 0.6f * maxSpeed : maxSpeed;
        curAcceleration = curSpeed <= curMaxSpeed ? acceleration : -acceleration;
        return;
    }
    const Vector3 forward = curTrans->forward();
    const Vector3 stopLine = at + forward * 30.0f;
    const bool ahead = Vector3::Dot(waitPoint - stopLine, forward) > 0.0f;
    // Outside this range the earlier limit and acceleration stay, so a car that has braked to 0
    // keeps standing. At speed 20 and d = 60 the braking is -200 / 30, about -6.7; d > 30 keeps
    // the divisor positive.
    if (d < braking + 30.0f && ahead && d > 30.0f) {
        curMaxSpeed = 0.0f;
        curAcceleration = -0.5f * curSpeed * curSpeed / (d - 30.0f);
    }
}

void TrafficCar::Update() {
    if (!isActive || train == nullptr) return;
    const float dt = Time::deltaTime();
    const Vector3 local = train->localPosition();
    train->SetLocalPosition(Vector3(local.x, local.y, local.z + curSpeed * dt));
    if (preCar != nullptr && preCar->gameObject()->activeSelf() && preCar->train != nullptr)
        Follow(*preCar);
    else
        Cross();
    curSpeed += curAcceleration * dt;
    if (curAcceleration > 0.0f && curSpeed > curMaxSpeed) curSpeed = curMaxSpeed;
    if (curAcceleration < 0.0f && curSpeed < curMaxSpeed) curSpeed = curMaxSpeed;
    // The window is one step at top speed to either side, 0.4 units at speed 20 and 0.02 s, so a
    // frame's step along x cannot jump over it.
    if (std::fabs(train->position().x - endPoint.x) < maxSpeed * dt) OnDeSpawn();
}
