#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

/// A footer button whose click does nothing.
class UIFooterLoader : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& /*eventData*/) override {}
};
