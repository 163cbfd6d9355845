#pragma once

#include "track/objects/BaseO.h"

namespace engine {
class Renderer;
}

/// Shows one renderer while its piece is active.
class RendererActivator : public BaseO {
public:
    /// The renderer (set in the scene file).
    engine::Renderer* render = nullptr;

    /// Subscribes, then starts hidden.
    void Awake() override;
    /// Enables the renderer.
    void OnActivate() override;
    /// Disables it.
    void OnDeactivate() override;
};
