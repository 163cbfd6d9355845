/*
 * Every frame undoes inherited rotation and scales the particles' start speed with the run's
 * current speed.
 */
#include "character/SetParticleZVelo.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SetParticleZVelo>("SetParticleZVelo")
        .Field("_speedMultiplier", &SetParticleZVelo::_speedMultiplier);
    return true;
}();

}  // namespace

void SetParticleZVelo::Awake() {
    _game = Game::Instance();
    _particleSystem = GetComponent<ParticleSystem>();
}

void SetParticleZVelo::Update() {
    transform()->SetRotation(Quaternion::identity());
    // Game may not have existed at Awake, so the lookup is repeated until it succeeds. The
    // particle system is looked up once.
    if (_game == nullptr) _game = Game::Instance();
    if (_particleSystem != nullptr && _game != nullptr)
        _particleSystem->main().SetStartSpeedMultiplier(_game->CurrentSpeed() * _speedMultiplier);
}
