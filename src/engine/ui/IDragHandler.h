#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives Drag events: the pointer moved during a drag.
class IDragHandler : public virtual IEventSystemHandler {
public:
    /// The pointer moved during a drag.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
