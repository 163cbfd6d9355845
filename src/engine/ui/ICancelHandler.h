#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine::ui {

/// Receives Cancel events: the cancel key was pressed while the object is selected.
class ICancelHandler : public virtual IEventSystemHandler {
public:
    /// The cancel key was pressed while the object is selected.
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
