#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives Drop events: a drag ended over the object.
class IDropHandler : public virtual IEventSystemHandler {
public:
    /// A drag ended over the object.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
