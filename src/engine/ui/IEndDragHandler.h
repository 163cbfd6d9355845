#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives EndDrag events: a drag ended.
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    /// A drag ended.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
