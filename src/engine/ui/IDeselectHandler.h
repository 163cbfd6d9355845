#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine::ui {

/// Receives Deselect events: the object stopped being the selected one.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    /// The object stopped being the selected one.
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
