#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/IPointerClickHandler.h"

/// The loading panel inside the ad-loading popup: 3 seconds of game time after it shows (or at once
/// when tapped) it reports the network error and closes its own popup.
class VideoLoadingUi : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// Seconds of game time before the panel gives up.
    float waitSeconds = 3.0f;

    /// Starts the wait.
    void OnEnable() override;
    /// A tap: gives up at once.
    void OnClickPanel();
    /// A click from the event system.
    void OnPointerClick(engine::ui::PointerEventData&) override { OnClickPanel(); }

private:
    engine::Routine Wait();
    void GiveUp();
    engine::RoutineHandle wait_;
};
