#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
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
    int depth = 0;
    int index = 0;

    void Visit(GameObject* go, int sortingOrder) {
        if (!go->activeInHierarchy()) return;
        const auto& comps = go->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* g = dynamic_cast<Graphic*>(comps[i].get());
            if (g == nullptr || !g->isActiveAndEnabled()) continue;
            const int d = depth++;
            if (!g->raycastTarget()) continue;
            const RectTransform* rt = g->rectTransform();
            if (ignoreReversed && (rt->rotation() * Vector3::forward()).z <= 0.0f) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(rt, data.position)) continue;
            if (!g->Raycast(data.position)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.SetModule(module);
            r.depth = d;
            r.index = static_cast<float>(index++);
            r.sortingRank = sortingRank;
            r.sortingOrder = sortingOrder;
            r.renderOrder = renderOrder;
            r.screenPosition = data.position;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, data.position, r.worldPosition);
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

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !SortsOnItsOwn(canvas)) return;
    const RenderMode mode = canvas->rootCanvas()->renderMode();
    if (mode == RenderMode::WorldSpace) return;  // needs a camera to turn the screen point into a ray
    const auto& canvases = Canvas::ActiveCanvases();
    const int renderOrder =
        static_cast<int>(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin());
    Walk walk{
        eventData,  results, this, ignoreReversedGraphics, mode == RenderMode::ScreenSpaceOverlay ? 2 : 1,
        renderOrder};
    walk.Visit(gameObject(), canvas->drawSortingOrder());
}

}  // namespace engine::ui
