#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"

class BirthPopup;

/// Hands the pointer's presses and drags on the year wheel to its popup.
class Drag : public engine::Behaviour,
             public engine::ui::IPointerDownHandler,
             public engine::ui::IPointerUpHandler,
             public engine::ui::IDragHandler,
             public engine::ui::IScrollHandler {
public:
    BirthPopup* birthPopup = nullptr;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    /// Only logged: the wheel takes no scroll from here.
    void OnScroll(engine::ui::PointerEventData& eventData) override;
};
