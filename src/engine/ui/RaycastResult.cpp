#include "engine/ui/RaycastResult.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine::ui {

BaseRaycaster* RaycastResult::module() const {
    return static_cast<BaseRaycaster*>(module_.Get());
}

void RaycastResult::SetModule(BaseRaycaster* raycaster) {
    module_ = raycaster;
}

bool RaycastResult::Before(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingRank != b.sortingRank) return a.sortingRank > b.sortingRank;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace engine::ui
