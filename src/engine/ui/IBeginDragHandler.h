#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives BeginDrag events: a drag started (the pointer moved past the drag threshold).
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    /// A drag started (the pointer moved past the drag threshold).
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
