/*
 * Drives a car's body along its local z; the root itself is not moved here. OnSpawn takes the
 * points from the spawner, resets the body and picks a random speed limit, look and kind. Update
 * then moves the body each frame and watches the wait and end points. Speed changes run as a
 * routine that writes curSpeed and, when done, sets the state that Update reads.
 */
#include "track/OpenSceneCar.h"

#include <cmath>
#include <vector>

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
    ComponentRegistry::Register<OpenSceneCar>("OpenSceneCar")
        .Field("waitTime", &OpenSceneCar::waitTime)
        .Field("acceleration", &OpenSceneCar::acceleration)
        .Field("maxSpeed", &OpenSceneCar::maxSpeed);
    return true;
}();

}  // namespace

void OpenSceneCar::OnSpawn(CarSpawner* spawner) {
    curTrans = transform();
    cs = spawner;
    if (spawner != nullptr) {
        if (spawner->waitPoint != nullptr) waitPoint = spawner->waitPoint->position();
        if (spawner->endPoint != nullptr) endPoint = spawner->endPoint->position();
    }
    curMaxSpeed = curSpeed = Random::Range(0.66f * maxSpeed, maxSpeed);
    train = curTrans->childCount() > 0 ? curTrans->GetChild(0) : nullptr;
    if (train != nullptr) train->SetLocalPosition(Vector3::zero());
    gameObject()->SetActive(true);
    if (RandomizerOne* bodies = GetComponentInChildren<RandomizerOne>(true)) {
        std::vector<GameObject*> chosen;
        bodies->PerformRandomizer(chosen);
        for (GameObject* body : chosen)
            body->SetActive(true);
    }
    // About half of the cars may halt at the wait point; MovingUntil cars drive past it, since
    // Update brakes only the Moving kind.
    type = Random::value() < 0.5f ? Type::Moving : Type::MovingUntil;
    isActive = true;
    if (state != State::Moving) {
        state = State::Moving;
        curSpeed = maxSpeed;
        StartMove();
    }
}

void OpenSceneCar::StartMove() {
    // Two ramps at once would both write curSpeed, so the old one ends first.
    StopAllRoutines();
    StartRoutine(ChangeCurspeed(false));
}

void OpenSceneCar::StopMove() {
    StopAllRoutines();
    StartRoutine(ChangeCurspeed(true));
}

void OpenSceneCar::SetState(State s) {
    state = s;
    switch (s) {
        case State::Idle:
            curSpeed = 0.0f;
            time = Time::time() + waitTime;
            break;
        case State::Moving:
            curSpeed = maxSpeed;
            StartMove();
            break;
        case State::Speedingup:
            StartMove();
            break;
        case State::Slowingdown:
            StopMove();
            break;
    }
}

Routine OpenSceneCar::ChangeCurspeed(bool reduce) {
    if (curMaxSpeed <= 0.0f) co_return;
    if (reduce ? curSpeed <= 0.0f : curSpeed >= curMaxSpeed) co_return;
    const float ratio = curSpeed / curMaxSpeed;
    // The factor is the share of the limit still to lose or gain. Limit 20, acceleration 5 and a
    // 0.02 s frame take 0.005 off it, so the speed changes by 0.1 a frame and a full stop takes
    // about 4 s.
    float factor = reduce ? ratio : 1.0f - ratio;
    while (factor > 0.0f) {
        factor -= Time::deltaTime() * acceleration / curMaxSpeed;
        const float f = factor > 0.0f ? factor : 0.0f;
        curSpeed = curMaxSpeed * (reduce ? f : 1.0f - f);
        co_await NextFrame();
    }
    if (reduce) {
        state = State::Idle;
        curSpeed = 0.0f;
        time = Time::time() + waitTime;
    } else {
        state = State::Moving;
        curSpeed = maxSpeed;
    }
}

void OpenSceneCar::Update() {
    if (!isActive || train == nullptr) return;
    const float dt = Time::deltaTime();
    const Vector3 local = train->localPosition();
    train->SetLocalPosition(Vector3(local.x, local.y, local.z + curSpeed * dt));
    if (type == Type::Moving) {
        if (state == State::Idle && Time::time() > time) {
            state = State::Speedingup;
            StartMove();
        } else if (state == State::Moving) {
            const float d = std::fabs(train->position().x - waitPoint.x);
            const bool ahead = Vector3::Dot(waitPoint - curTrans->position(), curTrans->forward()) > 0.0f;
            // Braking from the limit needs the limit squared over twice the acceleration: 20 and 5
            // give 40 units. The acceleration test comes first and keeps a zero out of the
            // division.
            if (acceleration > 0.0f && d < curMaxSpeed * curMaxSpeed / acceleration * 0.5f && ahead) {
                state = State::Slowingdown;
                StopMove();
            }
        }
    }
    // The window is one frame's travel at the limit to either side, 0.4 for 20 at 0.02 s, so that
    // a step does not jump over the end point.
    if (std::fabs(train->position().x - endPoint.x) < curMaxSpeed * dt) {
        gameObject()->SetActive(false);
        isActive = false;
        StopAllRoutines();
    }
}
