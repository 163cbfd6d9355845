#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives PointerEnter events: the pointer moved over the object (or into one of its children).
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    /// The pointer moved over the object (or into one of its children).
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
