/*
 * Puts its object on Target late in each frame, copying y and z directly and easing only x through
 * SmoothDamp.
 */
#include "character/ParticleFollow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ParticleFollow>("ParticleFollow")
        .Field("Target", &ParticleFollow::Target)
        .Field("TweenTime", &ParticleFollow::TweenTime);
    return true;
}();

}  // namespace

void ParticleFollow::Awake() {
    gameObject()->SetActive(false);
}

void ParticleFollow::LateUpdate() {
    if (Target == nullptr) return;
    const Vector3 own = transform()->position();
    const Vector3 target = Target->position();
    float x =
        Mathf::SmoothDamp(own.x, target.x, tweenVelocity, TweenTime, Mathf::Infinity, Time::deltaTime());
    // A NaN left in tweenVelocity would spoil each later step, so the velocity is cleared and x
    // keeps its present value for this frame.
    if (std::isnan(x)) {
        tweenVelocity = 0.0f;
        x = own.x;
    }
    transform()->SetPosition(Vector3(x, target.y, target.z));
}
