#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives InitializePotentialDrag events: a press landed where a drag may start.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    /// A press landed where a drag may start.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
