#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// The glow of a pickup: a renderer, an animation or a particle system that the pickup's visibility
/// switches, with this component enabled while it shows.
class Glow : public engine::Behaviour {
public:
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::Animation* anim = nullptr;
    engine::ParticleSystem* particle = nullptr;

    /// Takes the first renderer and animation of its children for any that is unset.
    void Awake() override;
    /// Takes both again.
    void Reset();
    /// Shows or hides the glow.
    void SetVisible(bool visible);
};
