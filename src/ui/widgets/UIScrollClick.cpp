/*
 * Passes the click position on to a scroll component on another object.
 */
#include "ui/widgets/UIScrollClick.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/PointerEventData.h"
#include "ui/widgets/IScrollClick.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIScrollClick>("UIScrollClick")
        .Field("target", &UIScrollClick::target);
    return true;
}();
}  // namespace

void UIScrollClick::Awake() {
    // Looked up once, so a target set after Awake is not picked up; without a list, clicks are
    // ignored.
    scollClick = target != nullptr ? target->GetComponent<IScrollClick>() : nullptr;
}

void UIScrollClick::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (scollClick != nullptr) scollClick->ScrollClicked(eventData.position);
}
