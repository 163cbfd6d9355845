#pragma once

namespace engine::ui {

class VertexHelper;

/// A component that rewrites the mesh of the graphic on its object each time the mesh is rebuilt.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    /// Rewrites the mesh in `vh`.
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine::ui
