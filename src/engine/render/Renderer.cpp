/*
 * Holds a renderer's material slots, bounds and visibility, and registers the renderer types for
 * scene loading. Slots are plain pointers; a material made for this renderer alone is owned by
 * owned_ and put in its slot, so later calls find it there. Enabling enters the renderer in
 * RenderSystem, whose pass reads bounds() and calls SetVisible; disabling takes it out again.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

// Initialising this constant runs the registration as a side effect at program start-up. Each
// bounds loader replaces one half and keeps the other, so the centre and size may come in either
// order.
const bool registered = [] {
    ComponentRegistry::Register<Renderer>("Renderer")
        .Custom("boundsCenter",
                [](Renderer& r, const SceneJson& v, LoadContext& ctx) {
                    Vector3 c;
                    if (!FieldCodec<Vector3>::Read(v, c, ctx)) return false;
                    r.SetLocalBounds(Bounds(c, r.localBounds().size()));
                    return true;
                })
        .Custom("boundsSize", [](Renderer& r, const SceneJson& v, LoadContext& ctx) {
            Vector3 s;
            if (!FieldCodec<Vector3>::Read(v, s, ctx)) return false;
            r.SetLocalBounds(Bounds(r.localBounds().center, s));
            return true;
        });
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    return true;
}();

}  // namespace

// The copy starts with visible_ false, whatever the original's state.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sharedMaterials_(other.sharedMaterials_), localBounds_(other.localBounds_) {
    // A copy gets copies of the original's own materials: sharing them would leave it pointing at
    // materials that die with the original.
    for (Material*& m : sharedMaterials_) {
        auto mine = std::find_if(other.owned_.begin(), other.owned_.end(),
                                 [m](const std::unique_ptr<Material>& o) { return o.get() == m; });
        // Materials the original does not own stay shared, and null slots stay null.
        if (mine == other.owned_.end()) continue;
        owned_.push_back(std::make_unique<Material>(*m));
        m = owned_.back().get();
    }
}

// Removing a renderer that is not listed does nothing, so this also works after OnDisable has
// already removed it.
Renderer::~Renderer() {
    detail::RenderSystem::Get().Remove(this);
}

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(material);
    } else {
        sharedMaterials_[0] = material;
    }
}

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
    sharedMaterials_ = std::move(materials);
}

// Requires slot to be below the number of slots. Calling it again returns the same material,
// because the slot then holds an owned one. Two slots with the same unowned material get separate
// copies.
Material* Renderer::OwnCopy(size_t slot) {
    Material* current = sharedMaterials_[slot];
    for (const auto& o : owned_)
        if (o.get() == current) return current;
    auto copy = current != nullptr ? std::make_unique<Material>(*current) : std::make_unique<Material>();
    // A material named "Wood" gives "Wood (Instance)", and a null slot gives "Default-Material
    // (Instance)".
    copy->SetName((current != nullptr ? current->name() : std::string("Default-Material")) + " (Instance)");
    owned_.push_back(std::move(copy));
    // The pointer stays valid when owned_ grows, since only the unique_ptrs move and not the
    // materials.
    sharedMaterials_[slot] = owned_.back().get();
    return sharedMaterials_[slot];
}

Material* Renderer::material() {
    // A null slot is enough for OwnCopy to make a new material; materials(), in contrast, adds no
    // slot and returns an empty list.
    if (sharedMaterials_.empty()) sharedMaterials_.push_back(nullptr);
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials_.size(); ++i)
        out.push_back(OwnCopy(i));
    return out;
}

Bounds Renderer::bounds() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector3 c = m.MultiplyPoint3x4(localBounds_.center);
    const Vector3 e = localBounds_.extents;
    // The world box of a turned box: each axis spans the absolute sum of the turned extents.
    // The matrix's elements read directly (column-major): this runs for every renderer every frame.
    const float* a = m.m;
    // Extents (1, 2, 3) turned 90 degrees about z become (2, 1, 3). Without the absolute values,
    // the -1 in a[4] would give a negative extent.
    const Vector3 ext(std::fabs(a[0]) * e.x + std::fabs(a[4]) * e.y + std::fabs(a[8]) * e.z,
                      std::fabs(a[1]) * e.x + std::fabs(a[5]) * e.y + std::fabs(a[9]) * e.z,
                      std::fabs(a[2]) * e.x + std::fabs(a[6]) * e.y + std::fabs(a[10]) * e.z);
    Bounds b;
    b.center = c;
    b.extents = ext;
    return b;
}

void Renderer::OnEnable() {
    detail::RenderSystem::Get().Add(this);
}

void Renderer::OnDisable() {
    detail::RenderSystem::Get().Remove(this);
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the message goes out, so a handler that reads isVisible gets the new value and a
    // nested call with the same value returns at once.
    visible_ = visible;
    detail::RenderSystem::SendVisibility(gameObject(), visible);
}

}  // namespace engine
