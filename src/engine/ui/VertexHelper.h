#pragma once

#include <array>
#include <vector>

#include "engine/ui/UIMesh.h"

namespace engine::ui {

/// Builds a graphic's mesh: the graphic fills it, then each mesh effect on the object rewrites it.
class VertexHelper {
public:
    /// Removes every vertex and triangle.
    void Clear();
    /// The number of vertices.
    int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    /// The number of triangle indices.
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }
    /// Copies vertex `i` into `vertex` (a bad index leaves it unchanged).
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    /// Replaces vertex `i` (a bad index is ignored).
    void SetUIVertex(const UIVertex& vertex, int i);
    /// Adds a vertex.
    void AddVert(const Vector3& position, Color32 color, const Vector4& uv0);
    /// Adds a vertex.
    void AddVert(const UIVertex& vertex);
    /// Adds a triangle of three vertex indices.
    void AddTriangle(int a, int b, int c);
    /// Adds four vertices (in order around the quad) and the quad's two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    /// Adds vertices with triangles given as indices into them.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    /// Adds a triangle list: every three vertices make a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    /// Writes the mesh as a triangle list (three vertices per triangle) into `stream`.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    /// The mesh built so far.
    const UIMesh& mesh() const { return mesh_; }

private:
    UIMesh mesh_;
};

}  // namespace engine::ui
