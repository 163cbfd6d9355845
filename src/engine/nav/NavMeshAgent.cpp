/*
 * Walks an object in a straight line to its destination, one step per Update, and offers its
 * settings to the component registry.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

// The lambda runs during static initialisation, only for its registering effect.
const bool registered = [] {
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    return true;
}();

}  // namespace

void NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    hasPath_ = true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? Vector3::Distance(transform()->position(), destination_) : 0.0f;
}

void NavMeshAgent::Update() {
    if (!hasPath_) return;
    const Vector3 from = transform()->position();
    const Vector3 to = destination_ - from;
    const float left = to.magnitude() - stoppingDistance;
    // Arriving leaves hasPath_ set, so a target moved further off starts the walk again.
    if (left <= 0.0f) return;
    const float step = speed * Time::deltaTime();
    const Vector3 dir = to / to.magnitude();
    // Taking the smaller length prevents overshoot: 10 away with stoppingDistance 2, a step is at
    // most 8.
    transform()->SetPosition(from + dir * (step < left ? step : left));
    // Height is dropped to keep the object upright; a purely vertical move has no heading, so the
    // rotation stays.
    if (dir.x != 0.0f || dir.z != 0.0f)
        transform()->SetRotation(Quaternion::LookRotation(Vector3(dir.x, 0.0f, dir.z)));
}

}  // namespace engine
