#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Receives Scroll events: a scroll happened over the object.
class IScrollHandler : public virtual IEventSystemHandler {
public:
    /// A scroll happened over the object.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
