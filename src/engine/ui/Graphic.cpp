/*
 * Builds a graphic's mesh lazily and decides whether a touch reaches it. Changes only set a dirty
 * flag or mark the layout; the work happens when mesh() is read, which flushes layout, fills the
 * vertices and runs the mesh modifiers. Colour fades bypass this path, because they act on the
 * renderer colour, which isn't written into the mesh. Raycast walks up the hierarchy and lets each
 * filter veto the hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

Material*& DefaultMaterial() {
    static Material* material = nullptr;
    return material;
}

// The fields every graphic has; the concrete graphics inherit them.
const bool registered = [] {
    ComponentRegistry::Register<Graphic>("Graphic")
        .RequireTransform("RectTransform")
        .Property("color", &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::SetRaycastTarget);
    return true;
}();

}  // namespace

// The mesh isn't copied. verticesDirty_ starts true, so the copy builds its own on first read.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      color_(other.color_),
      rendererColor_(other.rendererColor_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

void Graphic::SetColor(const Color& value) {
    // An equal colour returns early and saves a rebuild. A new one marks the vertices but not the
    // layout, since colour has no effect on size.
    if (value.Equals(color_)) return;
    color_ = value;
    SetVerticesDirty();
}

Material* Graphic::material() const {
    return material_ != nullptr ? material_ : DefaultMaterial();
}

void Graphic::SetMaterial(Material* value) {
    material_ = value;
}

Material* Graphic::defaultGraphicMaterial() {
    return DefaultMaterial();
}

void Graphic::SetDefaultGraphicMaterial(Material* value) {
    DefaultMaterial() = value;
}

Canvas* Graphic::canvas() const {
    return Canvas::FindCanvas(gameObject());
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useAlpha && !useRGB) return;
    Color to = target;
    // Channels left out of the fade get their current value as the target and so stay put. From
    // (1, 1, 1, 0.5) to (0.2, 0.2, 0.2, 1) without useAlpha, the fade ends at (0.2, 0.2, 0.2,
    // 0.5). Starting from rendererColor_ lets a new fade continue from the colour reached so far.
    if (!useAlpha) to.a = rendererColor_.a;
    if (!useRGB) {
        to.r = rendererColor_.r;
        to.g = rendererColor_.g;
        to.b = rendererColor_.b;
    }
    UISystem::StartColorFade(this, rendererColor_, to, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color to = rendererColor_;
    to.a = alpha;
    UISystem::StartColorFade(this, rendererColor_, to, duration, ignoreTimeScale);
}

const UIMesh& Graphic::mesh() {
    // Layout must come first: it can resize the rectangle and mark the vertices dirty, which the
    // next line then picks up.
    LayoutRebuilder::FlushIfPending();
    if (verticesDirty_) Rebuild();
    return mesh_;
}

void Graphic::SetLayoutDirty() {
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Rebuild() {
    // Cleared before the mesh is filled, so that a modifier marking the graphic dirty during the
    // rebuild still gets another one at the next read.
    verticesDirty_ = false;
    VertexHelper vh;
    OnPopulateMesh(vh);
    const auto& list = gameObject()->components();
    for (size_t i = 0; i < list.size(); ++i) {
        auto* modifier = dynamic_cast<IMeshModifier*>(list[i].get());
        if (modifier == nullptr || list[i]->IsDestroyPending()) continue;
        // Only the component's own enabled flag counts here, so a mesh read while the object is
        // inactive still has its effects applied.
        if (auto* b = dynamic_cast<Behaviour*>(list[i].get()); b != nullptr && !b->enabled()) continue;
        modifier->ModifyMesh(vh);
    }
    mesh_ = vh.mesh();
}

void Graphic::AddQuad(VertexHelper& vh, const Vector2& min, const Vector2& max, const Color32& color,
                      const Vector2& uvMin, const Vector2& uvMax) {
    // Indices are relative to the vertices already present, which lets several quads share one
    // helper. With 4 vertices in it, the triangles are 4, 5, 6 and 6, 7, 4.
    const int start = vh.currentVertCount();
    vh.AddVert(Vector3(min.x, min.y, 0.0f), color, Vector4(uvMin.x, uvMin.y, 0.0f, 0.0f));
    vh.AddVert(Vector3(min.x, max.y, 0.0f), color, Vector4(uvMin.x, uvMax.y, 0.0f, 0.0f));
    vh.AddVert(Vector3(max.x, max.y, 0.0f), color, Vector4(uvMax.x, uvMax.y, 0.0f, 0.0f));
    vh.AddVert(Vector3(max.x, min.y, 0.0f), color, Vector4(uvMax.x, uvMin.y, 0.0f, 0.0f));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    AddQuad(vh, r.min(), r.max(), Color32(color_), Vector2::zero(), Vector2::one());
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect() : Rect();
}

// Checks neither the rectangle nor raycastTarget_, so the caller has to. The walk starts at the
// graphic's own object, whose filters count too.
bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t != nullptr;) {
        bool keepGoing = true;
        for (const auto& c : t->gameObject()->components()) {
            if (c->IsDestroyPending()) continue;
            // An enabled canvas that overrides sorting ends the walk, but only after the remaining
            // components on its object have been asked.
            if (auto* cv = dynamic_cast<const Canvas*>(c.get());
                cv != nullptr && cv->enabled() && cv->overrideSorting())
                keepGoing = false;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (filter == nullptr) continue;
            if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b != nullptr && !b->enabled())
                continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                // Once a group ignores its parents, later groups are skipped while other filters
                // are still asked. The group that sets the flag is itself still tested. A child
                // group with the flag thus lets a touch through even if a group above it would
                // refuse.
                if (ignoreParentGroups) continue;
                ignoreParentGroups = group->ignoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        t = keepGoing ? t->parent() : nullptr;
    }
    return true;
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // SetLayoutDirty does nothing on an inactive object, so the layout is marked directly to let
    // the surroundings close up.
    if (RectTransform* rt = dynamic_cast<RectTransform*>(transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnRectTransformDimensionsChange() {
    // The vertices follow the rectangle, so they are marked even when a layout pass made the
    // change.
    SetVerticesDirty();
    // Sizes set by a layout pass must not mark the layout again.
    if (!LayoutRebuilder::IsRebuilding()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    SetAllDirty();
}

void Graphic::OnDidApplyAnimationProperties() {
    SetAllDirty();
}

}  // namespace engine::ui
