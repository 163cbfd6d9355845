#pragma once

#include <memory>
#include <set>

#include "engine/core/Behaviour.h"

namespace engine {
class Mesh;
}  // namespace engine

/// Grows the bounds of its object's shared mesh (once per mesh and process), so that an effect that
/// moves its vertices in the shader is not culled while still on screen.
class GrowMeshBounds : public engine::Behaviour {
public:
    float growFactor = 5.0f;
    /// The meshes grown so far (held, so that a mesh's address names it for the whole process).
    static inline std::set<std::shared_ptr<engine::Mesh>> grownMeshes;

    void Awake() override;
};
