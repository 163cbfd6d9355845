/*
 * Asks the event system at each call, so the answer follows later selection changes.
 */
#include "engine/ui/BaseEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ != nullptr ? eventSystem_->currentSelectedGameObject() : nullptr;
}

}  // namespace engine::ui
