/*
 * Builds a UI mesh by appending vertices and index triples. The bulk methods note the vertex count
 * before appending and offset their indices by it, so pieces can be added one after another.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    // An index out of range leaves `vertex` as the caller passed it.
    if (i >= 0 && i < currentVertCount()) vertex = mesh_.vertices[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) mesh_.vertices[static_cast<size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    mesh_.vertices.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    mesh_.vertices.push_back(vertex);
}

// Indices are stored unchecked and count from the start of the whole mesh.
void VertexHelper::AddTriangle(int a, int b, int c) {
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    const int start = currentVertCount();
    for (const UIVertex& v : quad)
        AddVert(v);
    // Corners must run round the edge; the quad is split along corners 0 and 2. With 4 vertices
    // present this adds 4, 5, 6 and 6, 7, 4.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int start = currentVertCount();
    mesh_.vertices.insert(mesh_.vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices)
        mesh_.indices.push_back(start + i);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    const int start = currentVertCount();
    mesh_.vertices.insert(mesh_.vertices.end(), stream.begin(), stream.end());
    // Leftover vertices get no triangle: 7 give two triangles and one unused vertex.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3)
        AddTriangle(start + i, start + i + 1, start + i + 2);
}

// Expands the mesh to one vertex per index, so a quad's 4 vertices become 6. These are copies;
// editing them leaves the mesh as it was.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(mesh_.indices.size());
    for (int i : mesh_.indices) {
        if (i >= 0 && i < currentVertCount()) stream.push_back(mesh_.vertices[static_cast<size_t>(i)]);
    }
}

}  // namespace engine::ui
