#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives PointerClick events: the pointer went down and up on the object without dragging away.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    /// The pointer went down and up on the object without dragging away.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
