#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives PointerDown events: the pointer went down on the object.
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    /// The pointer went down on the object.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
