#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives PointerExit events: the pointer left the object.
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    /// The pointer left the object.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
