#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives PointerUp events: the pointer that went down on the object went up (anywhere).
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    /// The pointer that went down on the object went up (anywhere).
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
