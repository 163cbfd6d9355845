#pragma once

#include "track/objects/BaseO.h"

class TrackPieceEditor;

/// A high roof that a spring or bounce jump may land on: registered while it is on the laid track,
/// and hidden at once when it would hide the runner (in flight, or running below it).
class HideRoof_run : public BaseO {
public:
    /// The roof's piece (authored).
    TrackPieceEditor* trackPiece = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;
    /// Leaves the register: a roof destroyed while registered (its scene unloaded) is never called.
    void OnDestroy() override;
    /// Puts the roof back in its piece (true) or moves it out of sight; a roof on layer 16 stays.
    void ToggleRoofVisibility(bool active);
};
