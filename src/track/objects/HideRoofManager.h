#pragma once

#include <vector>

class HideRoof_run;

/// The register of the high roofs on the laid track, which the movement states show for a spring or
/// bounce jump and hide for a flight.
class HideRoofManager {
public:
    std::vector<HideRoof_run*> topLevelPlaced;

    /// Room for every roof the laid track holds at once, so that registering asks for no memory.
    HideRoofManager() { topLevelPlaced.reserve(64); }
    /// The single register, made on first use.
    static HideRoofManager& Instance();
    void AddRoof(HideRoof_run* roof);
    /// Removes the first occurrence.
    void RemoveRoof(HideRoof_run* roof);
    void Reset() { topLevelPlaced.clear(); }
    /// Shows (true) or hides every registered roof.
    void ToggleRoofs(bool active);
    /// Hides every registered roof, then empties the register.
    void ClearTopLevelRoofs();
};
