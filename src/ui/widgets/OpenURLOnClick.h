#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

/// On an object with a HyperlinkText: a click opens the link target it checks. That target is never
/// filled in, so a click opens nothing (which target was meant is not settled).
class OpenURLOnClick : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

private:
    std::string linkTarget_;
};
