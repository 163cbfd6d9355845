/*
 * Registers MeshFilter for scene loading and reads its "mesh" value, which names a shared mesh and
 * may also supply its vertices. The name is resolved through Mesh::Shared, so filters naming the
 * same mesh end up with one object.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

// "mesh": a shared mesh's name, or {"name": ..., "vertices": [[x, y, z], ...]}; the first filter to
// give a named mesh vertices sets them.
bool ReadMesh(MeshFilter& f, const SceneJson& v, LoadContext& ctx) {
    if (v.is_string()) {
        f.sharedMesh = Mesh::Shared(v.get<std::string>());
        return true;
    }
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        ctx.Error("expected a mesh name or {\"name\", \"vertices\"}");
        return false;
    }
    auto mesh = Mesh::Shared(v["name"].get<std::string>());
    // Only a mesh still without vertices takes them; a later list for the same name is skipped
    // unread.
    if (auto it = v.find("vertices"); it != v.end() && mesh->vertices().empty()) {
        if (!it->is_array()) {
            ctx.Error("expected an array of vertices");
            return false;
        }
        // Collected apart first, so a bad vertex leaves both the shared mesh's data and the filter
        // as they were.
        std::vector<Vector3> vertices;
        for (const auto& p : *it) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() ||
                !p[2].is_number()) {
                ctx.Error("expected a vertex [x, y, z]");
                return false;
            }
            vertices.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
        mesh->SetVertices(std::move(vertices));
        mesh->RecalculateBounds();
    }
    f.sharedMesh = std::move(mesh);
    return true;
}

// Runs during static initialisation; the constant exists only to trigger the registration.
const bool registered = [] {
    ComponentRegistry::Register<MeshFilter>("MeshFilter").Custom("mesh", &ReadMesh);
    return true;
}();

}  // namespace

}  // namespace engine
