#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

class CharacterModel;
class Character;
class Game;

/// The runner's effect objects: speed-up and sprint trails, jetpack exhausts and the stars of a
/// stumble. Each effect is an object switched on and off with its runner's state.
class CharacterRenderingEffects : public engine::Behaviour {
public:
    /// The stars' animation.
    engine::Animation* stumbleAnim = nullptr;
    /// The effect objects.
    engine::GameObject* speedup = nullptr;
    engine::GameObject* endlessSpeedup = nullptr;
    engine::GameObject* helmetSpeedup = nullptr;
    engine::GameObject* sprint = nullptr;
    /// The jetpack exhausts.
    engine::GameObject* flypackL = nullptr;
    engine::GameObject* flypackR = nullptr;
    Character* _character = nullptr;
    Game* _game = nullptr;

    /// Places the effects on the model's anchors and switches them off.
    void Initialize(CharacterModel* characterModel, bool isPlay);
    void SetupStumble(engine::Transform* parent);
    void SetupSpeedup(engine::Transform* parent);
    void SetUpEndlessSpeedup(engine::Transform* parent);
    void SetUpHelmetpeedup(engine::Transform* parent);
    void SetupSprint(engine::Transform* parent);
    void SetSpeedupActive(bool active);
    void SetEndLessSpeedupActive(bool active);
    /// The sprint trail; turns the speed-up trail off first.
    void SetSprintActive(bool active);
    /// The helmet trail, together with the sprint trail.
    void SetHelmetSpeedupActive(bool active);
    void SetStumbleActive(bool active);
    void SetRightAndLeftParticlesActive(bool active);
    /// Every effect off.
    void Restart();

private:
    static void Place(engine::GameObject* effect, engine::Transform* parent);
    static void Switch(engine::GameObject* effect, bool active);
};
