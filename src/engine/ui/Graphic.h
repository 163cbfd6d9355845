#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIMesh.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace engine::ui {

class Canvas;
class VertexHelper;

/// The base of everything the UI draws. A graphic fills a mesh for its rectangle (rebuilt only when
/// something marked it dirty, and only when it is read), lets the mesh effects on its object rewrite
/// it, and takes touches inside its rectangle when it is a raycast target.
class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    /// The base colour of the mesh.
    const Color& color() const { return color_; }
    void SetColor(const Color& value);
    /// Whether touches can hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    /// The material (the default UI material when none is set).
    Material* material() const;
    /// Sets the material; null returns to the default.
    void SetMaterial(Material* value);
    /// The material graphics use when they have none of their own (none until one is set).
    static Material* defaultGraphicMaterial();
    /// Sets the shared default material.
    static void SetDefaultGraphicMaterial(Material* value);
    /// The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;

    /// The colour the renderer multiplies the mesh by (fades of control transitions), white at rest.
    const Color& rendererColor() const { return rendererColor_; }
    /// Sets the renderer colour at once.
    void SetRendererColor(const Color& value) { rendererColor_ = value; }
    /// Fades the renderer colour to `target` over `duration` seconds; without useAlpha the alpha is
    /// kept, without useRGB the colour channels are.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    /// Fades the renderer alpha to `alpha` over `duration` seconds.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    /// The mesh, rebuilt first when dirty.
    const UIMesh& mesh();
    /// The number of vertices of the mesh (rebuilt first when dirty).
    int vertexCount() { return static_cast<int>(mesh().vertices.size()); }
    /// Marks the mesh for rebuilding.
    void SetVerticesDirty() { verticesDirty_ = true; }
    /// Marks the layout the graphic takes part in for rebuilding.
    void SetLayoutDirty();
    /// Marks the material as changed.
    void SetMaterialDirty() {}
    /// Marks mesh, layout and material.
    void SetAllDirty();
    /// Whether the mesh waits for a rebuild.
    bool IsVerticesDirty() const { return verticesDirty_; }
    /// Rebuilds the mesh now: OnPopulateMesh, then every active mesh effect on the object in order.
    void Rebuild();

    /// Whether a touch at `screenPoint` that lies in the rectangle reaches this graphic past the
    /// canvas groups and masks above it; `eventCamera` is the camera of a world-space canvas.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera = nullptr) const;
    /// Sizes the rectangle to the graphic's natural size (nothing for a plain graphic).
    virtual void SetNativeSize() {}
    /// The rectangle in local space.
    Rect GetPixelAdjustedRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnDidApplyAnimationProperties() override;

protected:
    /// Fills the mesh; the plain graphic draws its rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    /// Adds the quad from `min` to `max` with texture coordinates from `uvMin` to `uvMax`.
    static void AddQuad(VertexHelper& vh, const Vector2& min, const Vector2& max, const Color32& color,
                        const Vector2& uvMin, const Vector2& uvMax);

private:
    Color color_ = Color::white();
    Color rendererColor_ = Color::white();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    Material* material_ = nullptr;
    UIMesh mesh_;
};

}  // namespace engine::ui
