#include "engine/ui/RaycastResult.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine::ui {

BaseRaycaster* RaycastResult::module() const {
    return static_cast<BaseRaycaster*>(module_.Get());
}

void RaycastResult::SetModule(BaseRaycaster* raycaster) {
    module_ = raycaster;
}

namespace {

// The depth of the camera a world hit was cast through; hits without a camera come last.
float CameraDepthOf(const RaycastResult& r) {
    const BaseRaycaster* module = r.module();
    const Camera* camera = module != nullptr ? module->eventCamera() : nullptr;
    return camera != nullptr ? camera->depth() : -std::numeric_limits<float>::infinity();
}

}  // namespace

bool RaycastResult::Before(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingRank != b.sortingRank) return a.sortingRank > b.sortingRank;
    if (a.sortingRank == 0) {
        // One key after the other, so the order stays transitive across raycasters.
        const float ca = CameraDepthOf(a), cb = CameraDepthOf(b);
        if (ca != cb) return ca > cb;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace engine::ui
