/*
 * Forwards pointer presses, releases and drags to the linked BirthPopup, but only while the
 * component is active and the popup is set. A press and its release arrive as Press(true) and
 * Press(false), and a drag passes on just the event's delta. Scroll events end in a log line.
 */
#include "ui/screens/birth/Drag.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/birth/BirthPopup.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<Drag>("Drag")
        .RequireTransform("RectTransform")
        .Field("birthPopup", &Drag::birthPopup);
    return true;
}();

}  // namespace

void Drag::OnPointerDown(engine::ui::PointerEventData&) {
    if (isActiveAndEnabled() && birthPopup != nullptr) birthPopup->Press(true);
}

void Drag::OnPointerUp(engine::ui::PointerEventData&) {
    if (isActiveAndEnabled() && birthPopup != nullptr) birthPopup->Press(false);
}

void Drag::OnDrag(engine::ui::PointerEventData& eventData) {
    if (isActiveAndEnabled() && birthPopup != nullptr) birthPopup->Drag(eventData.delta);
}

void Drag::OnScroll(engine::ui::PointerEventData& eventData) {
    engine::Debug::Log("Scroll on the year wheel: " + std::to_string(eventData.scrollDelta.y));
}
