#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine::ui {

/// Receives Select events: the object became the selected one.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    /// The object became the selected one.
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
