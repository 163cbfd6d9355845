#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;

/// Something drawn, as data: its materials, its bounds and whether a camera sees it. Visibility is
/// worked out after LateUpdate against every enabled camera (Camera::main among them); when it
/// changes, every behaviour on the object hears OnBecameVisible or OnBecameInvisible. A renderer
/// that is disabled, or whose object is deactivated, stops being visible at once.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    /// The first material slot's material (may be null). Shared: changing it changes every
    /// renderer that uses it.
    Material* sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0]; }
    /// Puts a material in the first slot (adding the slot when there is none).
    void SetSharedMaterial(Material* material);
    /// Every slot's material.
    const std::vector<Material*>& sharedMaterials() const { return sharedMaterials_; }
    /// Replaces every slot.
    void SetSharedMaterials(std::vector<Material*> materials);
    /// This renderer's own copy of the first slot's material, made on first use (named
    /// "<name> (Instance)"), which then becomes the slot's material; changing it changes this
    /// renderer only. With no slot, a new material is made.
    Material* material();
    /// Same as SetSharedMaterial.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    /// Own copies of every slot's material (made as material() makes them).
    std::vector<Material*> materials();

    /// The bounds in the object's own space (default: a unit cube at its origin).
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& value) { localBounds_ = value; }
    /// The world-space box around the local bounds.
    Bounds bounds() const;
    /// Whether a camera saw it at the last visibility pass.
    bool isVisible() const { return visible_; }

    void OnEnable() override;
    void OnDisable() override;

    /// Sets the visibility, telling the object's behaviours when it changes (the visibility pass
    /// calls it).
    void SetVisible(bool visible);

private:
    Material* OwnCopy(size_t slot);

    std::vector<Material*> sharedMaterials_;
    std::vector<std::unique_ptr<Material>> owned_;  // the copies made by material()/materials()
    Bounds localBounds_{Vector3::zero(), Vector3::one()};
    bool visible_ = false;
};

/// A renderer of a mesh (the mesh itself is not kept: only its bounds matter headless).
class MeshRenderer : public Renderer {};

}  // namespace engine
