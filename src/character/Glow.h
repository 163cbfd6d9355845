#pragma once

#include "engine/core/Behaviour.h"

/// The glow effect of a pickup. So far its visibility, which the pickups switch.
class Glow : public engine::Behaviour {
public:
    /// Whether the glow shows.
    bool visible = true;
    /// Shows or hides the glow.
    void SetVisible(bool value) { visible = value; }
};
