/*
 * Computes mesh bounds and keeps the table of shared meshes by name. Shared makes a mesh without
 * vertices on first use; RecalculateBounds has to follow SetVertices, which leaves the bounds
 * alone.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& SharedMeshes() {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    return meshes;
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices_) {
        lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
        hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
    }
    // Corners (0, 0, 0) and (2, 4, 6) give the centre (1, 2, 3) and the size (2, 4, 6).
    bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

std::shared_ptr<Mesh> Mesh::Shared(std::string_view name) {
    auto& meshes = SharedMeshes();
    auto it = meshes.find(name);
    if (it != meshes.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(std::string(name));
    meshes.emplace(std::string(name), mesh);
    return mesh;
}

// Meshes still held elsewhere live on, but asking for the same name again makes a new object.
void Mesh::ClearShared() {
    SharedMeshes().clear();
}

}  // namespace engine
