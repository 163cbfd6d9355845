#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

/// Holds the mesh its object's renderer draws.
class MeshFilter : public Component {
public:
    /// The mesh, shared with every filter that names it.
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
