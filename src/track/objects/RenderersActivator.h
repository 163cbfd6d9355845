#pragma once

#include <vector>

#include "track/objects/BaseO.h"

namespace engine {
class Renderer;
}

/// Shows several renderers while its piece is active.
class RenderersActivator : public BaseO {
public:
    /// The renderers (all on the object and below when not set); empty entries are skipped.
    std::vector<engine::Renderer*> renderers;

    /// Subscribes, finds the renderers, then starts hidden.
    void Awake() override;
    /// Enables each renderer.
    void OnActivate() override;
    /// Disables each.
    void OnDeactivate() override;
};
