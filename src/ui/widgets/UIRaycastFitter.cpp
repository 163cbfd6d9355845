/*
 * Repeats the raycast of a click on this object and, if the guide's mask is the next valid hit
 * below the top one, passes the click to the valid hit after it. Otherwise the click goes no
 * further from here.
 */
#include "ui/widgets/UIRaycastFitter.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;
using namespace engine::ui;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UIRaycastFitter>("UIRaycastFitter");
    return true;
}();
}  // namespace

void UIRaycastFitter::OnPointerClick(PointerEventData& eventData) {
    EventSystem* system = EventSystem::current();
    if (system == nullptr) return;
    raycastResults.clear();
    system->RaycastAll(eventData, raycastResults);
    // The first hit is what took this click; the guide's mask is looked for below it.
    size_t i = 1;
    while (i < raycastResults.size() && !raycastResults[i].isValid())
        ++i;
    // With hits [top, invalid, mask, invalid, button], the mask is found at 2 and the button at 4.
    if (i >= raycastResults.size() || !raycastResults[i].gameObject->CompareTag("GuildMask")) return;
    ++i;
    while (i < raycastResults.size() && !raycastResults[i].isValid())
        ++i;
    if (i >= raycastResults.size()) return;
    // A copy, because a handler run below may refill raycastResults through another click.
    const RaycastResult below = raycastResults[i];
    eventData.pointerCurrentRaycast = below;
    GameObject* target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(below.gameObject.Get());
    // With no handler for the hit, the hit object itself is recorded as pressed and nothing runs.
    eventData.pointerPress = target != nullptr ? target : below.gameObject.Get();
    if (target != nullptr)
        ExecuteEvents::Execute<IPointerClickHandler>(
            target, [&eventData](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}
