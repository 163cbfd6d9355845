#pragma once

#include "engine/ui/AxisEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine::ui {

/// Receives Move events: a navigation key was pressed while the object is selected.
class IMoveHandler : public virtual IEventSystemHandler {
public:
    /// A navigation key was pressed while the object is selected.
    virtual void OnMove(AxisEventData& eventData) = 0;
};

}  // namespace engine::ui
