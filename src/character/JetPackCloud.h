#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

/// Scrolls the jetpack cloud's texture sideways.
class JetPackCloud : public engine::Behaviour {
public:
    /// Taken from its renderer.
    engine::Material* material = nullptr;
    float scrollSpeed = 0.5f;
    float startOffset = 0.0f;

    void Awake() override;
    void Update() override;
};
