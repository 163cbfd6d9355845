#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on (the toggles name the group). Without allowSwitchOff one stays
/// on: switching the last one off is refused.
class ToggleGroup : public UIBehaviour {
public:
    /// Whether every toggle may be off.
    bool allowSwitchOff = false;

    /// The enabled toggles of this group, in the order they were enabled.
    std::vector<Toggle*> Toggles() const;
    /// Switches every other toggle of the group off (`toggle` was switched on).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    /// Whether a toggle of the group is on.
    bool AnyTogglesOn() const;
    /// The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// The first toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    /// Switches every toggle off (allowed even without allowSwitchOff).
    void SetAllTogglesOff(bool sendCallback = true);
    /// Without allowSwitchOff, switches the first toggle on when none is, and keeps only the first of
    /// several that are on.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;
};

}  // namespace engine::ui
