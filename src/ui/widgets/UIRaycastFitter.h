#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RaycastResult.h"

/// Lets a click through the new-player guide's mask: when the first thing hit under this object is
/// the mask (tagged "GuildMask"), the next thing below it takes the click.
class UIRaycastFitter : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// Hits of the last click (reused).
    std::vector<engine::ui::RaycastResult> raycastResults;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};
