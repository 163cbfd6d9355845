#pragma once

#include <vector>

#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class CharacterModel;
class Character;
class Game;
class ParticleFollow;

/// The runner's effect objects: speed-up and sprint trails, jetpack exhausts, the stars of a stumble
/// and the falling snow. Each effect is an object switched on and off, with its particle systems
/// played and stopped, as its runner's state changes.
class CharacterRenderingEffects : public engine::Behaviour {
public:
    using Particles = std::vector<engine::ParticleSystem*>;

    /// The stars' animation.
    engine::Animation* stumbleAnim = nullptr;
    /// The effect objects and the particle systems found in their children.
    engine::GameObject* speedup = nullptr;
    Particles speedupParticles;
    engine::GameObject* endlessSpeedup = nullptr;
    Particles endlessSpeedupParticles;
    engine::GameObject* helmetSpeedup = nullptr;
    Particles helmetSpeedupParticles;
    engine::GameObject* sprint = nullptr;
    Particles sprintParticles;
    /// The jetpack exhausts and the follower of the left one.
    engine::GameObject* flypackL = nullptr;
    engine::GameObject* flypackR = nullptr;
    ParticleFollow* flypackThrusterL = nullptr;
    /// Whether snow falls, the full and the light snow.
    bool _showSnow = false;
    engine::ParticleSystem* _snow = nullptr;
    engine::ParticleSystem* _snowLow = nullptr;
    bool _showStars = false;
    /// How far ahead of the runner the snow falls.
    float _zOffset = 0.0f;
    /// The sound of a stumble's dizziness.
    AudioClipInfo dizzinessClip;
    Character* _character = nullptr;
    engine::ParticleSystem* _currentSnow = nullptr;
    Game* _game = nullptr;
    float _originalEmissionRate = 0.0f;
    bool _snowActive = false;
    engine::Vector3 _snowOriginalPosition;
    engine::Transform* _snowTransform = nullptr;
    engine::Vector3 _starsOriginalPosition;

    /// Chooses the snow of the device's performance level.
    void Awake() override;
    /// Places the snow ahead of the runner while it falls.
    void Update() override;
    void OnDestroy() override;

    /// Places the effects on the model's anchors and switches them off; `isPlay` binds the snow to the
    /// run's intro and the top menu.
    void Initialize(CharacterModel* characterModel, bool isPlay);
    void SetupStumble(engine::Transform* parent);
    void SetupSpeedup(engine::Transform* parent);
    void SetUpEndlessSpeedup(engine::Transform* parent);
    void SetUpHelmetpeedup(engine::Transform* parent);
    void SetupSprint(engine::Transform* parent);
    void SetupSnow();
    void SetSpeedupActive(bool active);
    void SetEndLessSpeedupActive(bool active);
    /// The sprint trail; turns the speed-up trail off first.
    void SetSprintActive(bool active);
    /// The helmet trail, together with the sprint trail.
    void SetHelmetSpeedupActive(bool active);
    /// The stars, with the dizziness sound when the runner was not stumbling yet.
    void SetStumbleActive(bool active);
    /// The jetpack exhausts; switching off lets them sink away for 0.15 s.
    void SetRightAndLeftParticlesActive(bool active);
    /// Every effect off.
    void Restart();
    void ActivateSnow();
    void DeactivateSnow();

private:
    static void Place(engine::GameObject* effect, engine::Transform* parent);
    static void Collect(engine::GameObject* effect, Particles& particles);
    static void Switch(engine::GameObject* effect, const Particles& particles, bool active);
    engine::Routine SinkExhausts();
    bool subscribed_ = false;
};
