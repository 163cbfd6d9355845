#pragma once

#include <vector>

class ObjectLine;

/// The register of the elevated coin lines, which the jump and jetpack power-ups show or clear.
class LineManager {
public:
    std::vector<ObjectLine*> topLevelPlaced;

    static LineManager& Instance();
    void AddLine(ObjectLine* line);
    void RemoveLine(ObjectLine* line);
    void ToggleLines(bool active);
    /// Gives back the coins of every registered line, then empties the register.
    void ClearTopLevelLines();
    void Reset() { topLevelPlaced.clear(); }
};
