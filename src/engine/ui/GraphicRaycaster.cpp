#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster")
        .RequireTransform("RectTransform")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    return true;
}();

// A canvas that sorts by itself: a root, or one that overrides sorting.
bool SortsOnItsOwn(const Canvas* c) {
    return c->isRootCanvas() || c->overrideSorting();
}

bool HasOwnRaycaster(const GameObject* go) {
    const auto* r = go->GetComponent<GraphicRaycaster>();
    return r != nullptr && r->enabled();
}

struct Walk {
    const PointerEventData& data;
    std::vector<RaycastResult>& results;
    GraphicRaycaster* module;
    bool ignoreReversed;
    int sortingRank;
    int renderOrder;
    const Camera* camera = nullptr;  // a world-space canvas's camera; null in screen space
    float distance = 0.0f;           // from the camera to the canvas, for every hit of a world canvas
    int depth = 0;
    int index = 0;

    // Whether the graphic turns its back to the viewer.
    bool Reversed(const RectTransform* rt) const {
        const Vector3 facing = rt->rotation() * Vector3::forward();
        if (camera == nullptr) return facing.z <= 0.0f;  // the screen's viewer looks along +z
        return Vector3::Dot(facing, rt->position() - camera->transform()->position()) <= 0.0f;
    }

    void Visit(GameObject* go, int sortingOrder) {
        if (!go->activeInHierarchy()) return;
        const auto& comps = go->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* g = dynamic_cast<Graphic*>(comps[i].get());
            if (g == nullptr || !g->isActiveAndEnabled()) continue;
            const int d = depth++;
            if (!g->raycastTarget()) continue;
            const RectTransform* rt = g->rectTransform();
            if (ignoreReversed && Reversed(rt)) continue;
            // Everything under a screen-space canvas is in screen space: no walk up to its canvas.
            if (camera == nullptr
                    ? !RectTransformUtility::RectangleContainsScreenPoint(rt, data.position)
                    : !RectTransformUtility::RectangleContainsScreenPoint(rt, data.position, camera))
                continue;
            if (!g->Raycast(data.position, camera)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.SetModule(module);
            r.depth = d;
            r.index = static_cast<float>(index++);
            r.sortingRank = sortingRank;
            r.sortingOrder = sortingOrder;
            r.renderOrder = renderOrder;
            r.distance = distance;
            r.screenPosition = data.position;
            if (camera == nullptr)
                RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, data.position, r.worldPosition);
            else
                RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, data.position, camera,
                                                                         r.worldPosition);
            r.worldNormal = rt->rotation() * Vector3::back();
            results.push_back(r);
        }
        // Casting changes nothing in the tree, so the children are walked in place.
        const std::vector<Transform*>& kids = go->transform()->children();
        for (size_t k = 0; k < kids.size(); ++k) {
            GameObject* cg = kids[k]->gameObject();
            int order = sortingOrder;
            if (const Canvas* c = cg->GetComponent<Canvas>();
                c != nullptr && c->enabled() && c->overrideSorting()) {
                if (HasOwnRaycaster(cg)) continue;  // it casts for itself
                order = c->sortingOrder();
            }
            Visit(cg, order);
        }
    }
};

}  // namespace

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || canvas->rootCanvas()->renderMode() != RenderMode::WorldSpace) return nullptr;
    Camera* own = canvas->rootCanvas()->worldCamera.Get();
    if (own != nullptr && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !SortsOnItsOwn(canvas)) return;
    const RenderMode mode = canvas->rootCanvas()->renderMode();
    if (mode == RenderMode::WorldSpace) {
        RaycastWorld(*canvas, eventData, results);
        return;
    }
    const auto& canvases = Canvas::ActiveCanvases();
    const int renderOrder =
        static_cast<int>(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin());
    Walk walk{
        eventData,  results, this, ignoreReversedGraphics, mode == RenderMode::ScreenSpaceOverlay ? 2 : 1,
        renderOrder};
    walk.Visit(gameObject(), canvas->drawSortingOrder());
}

void GraphicRaycaster::RaycastWorld(Canvas& canvas, const PointerEventData& eventData,
                                    std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    if (camera == nullptr || !camera->pixelRect().Contains(eventData.position)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position.x, eventData.position.y, 0.0f));
    // Every hit of the canvas is as far as its plane, so that its draw order, not rounding, ranks its
    // graphics among themselves; a canvas behind the camera or beyond its far plane is not hit.
    const Transform* t = canvas.transform();
    const Plane plane(t->rotation() * Vector3::back(), t->position());
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return;
    const float along = Vector3::Dot(ray.direction(), camera->transform()->forward());
    if (!(along > 1e-6f) || distance * along > camera->farClipPlane() - camera->nearClipPlane()) return;
    Walk walk{eventData, results, this, ignoreReversedGraphics, 0, 0, camera, distance};
    walk.Visit(gameObject(), canvas.drawSortingOrder());
}

}  // namespace engine::ui
