#pragma once

/// The set of active power-up attachments beside the state. So far the calls the run controller makes;
/// the attachments themselves (helmet, magnet, multiplier, coin doubling, elephant) come later.
class CharacterAttachmentCollection {
public:
    /// Updates the attachments once.
    void Update() {}
    /// Asks every attachment to stop at its next update.
    void SetAllToStop() {}
    /// Stops every attachment at once.
    void SetAllToStopImmediately() {}
};
