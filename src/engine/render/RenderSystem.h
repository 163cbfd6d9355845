#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {
class GameObject;
class Object;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace engine::detail {

/// The presentation step after LateUpdate: particle systems advance by scaled time, then every
/// enabled renderer's visibility is worked out against the enabled cameras.
class RenderSystem : public EngineSystem {
public:
    /// The system (registered with the frame loop on first use).
    static RenderSystem& Get();

    /// An enabled renderer on an active object.
    void Add(Renderer* r);
    void Remove(Renderer* r);
    /// A particle system that is playing or still has particles.
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);

    /// Tells every behaviour on `go` that a renderer of it became visible or invisible.
    static void SendVisibility(GameObject* go, bool visible);

    /// Works out visibility now (the frame does it after LateUpdate).
    void UpdateVisibility();

    void OnAfterLateUpdate() override;
    void OnReset() override;

private:
    RenderSystem();
    struct Entry {
        Object* object;
        uint32_t slot;
        uint32_t generation;
    };
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Entry> snapshot_;
    std::vector<Camera::View> views_;
};

}  // namespace engine::detail
