/*
 * Enlarges the bounds of a shared mesh once, on waking, and remembers the mesh so that other
 * objects using it do not enlarge it again.
 */
#include "character/GrowMeshBounds.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<GrowMeshBounds>("GrowMeshBounds")
        .Field("growFactor", &GrowMeshBounds::growFactor);
    return true;
}();

}  // namespace

void GrowMeshBounds::Awake() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh) return;
    const std::shared_ptr<Mesh>& mesh = filter->sharedMesh;
    // Checked before recalculating: recalculating a grown mesh would undo its growth for every sharer.
    if (grownMeshes.contains(mesh)) {
        Debug::Log(mesh->name() + " allready grown.");
        return;
    }
    mesh->RecalculateBounds();
    Bounds bounds = mesh->bounds();
    // The factor is halved: the default 5 turns extents of 2 into 5, and a factor of 2 leaves the
    // size unchanged.
    bounds.extents = bounds.extents * (growFactor * 0.5f);
    mesh->SetBounds(bounds);
    grownMeshes.insert(mesh);
}
