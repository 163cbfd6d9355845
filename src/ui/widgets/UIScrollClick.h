#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {
class GameObject;
}
class IScrollClick;

/// Forwards a click's screen position to the scroll list on `target`.
class UIScrollClick : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    engine::GameObject* target = nullptr;
    /// The list found on target when created.
    IScrollClick* scollClick = nullptr;

    void Awake() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};
