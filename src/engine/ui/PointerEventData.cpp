/*
 * Finds the camera behind a pointer's current hit or press hit by asking the raycaster recorded in
 * that hit, giving null when there is none.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine::ui {

Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* module = pointerCurrentRaycast.module();
    return module != nullptr ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* module = pointerPressRaycast.module();
    return module != nullptr ? module->eventCamera() : nullptr;
}

}  // namespace engine::ui
