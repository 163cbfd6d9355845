#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine::ui {

/// Receives UpdateSelected events: once a frame while the object is selected.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    /// Once a frame while the object is selected.
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
