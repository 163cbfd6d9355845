#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Transform;

/// A renderer of a mesh bent by a skeleton: the bones the mesh's vertices follow, in the mesh's bone
/// order, and the bone its bounds are measured from.
class SkinnedMeshRenderer : public Renderer {
public:
    /// The bones, one per bone of the mesh.
    std::vector<Transform*> bones;
    /// The bone the mesh is placed by.
    Transform* rootBone = nullptr;
};

}  // namespace engine
