#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine::ui {

/// Receives Submit events: the submit key was pressed while the object is selected.
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    /// The submit key was pressed while the object is selected.
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
