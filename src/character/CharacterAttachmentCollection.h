#pragma once

#include "character/CharacterAttachment.h"

/// The set of active power-up attachments beside the state. So far the calls the run controller and
/// the pickups make; the attachments themselves (helmet, magnet, multiplier, coin doubling, elephant)
/// come later.
class CharacterAttachmentCollection {
public:
    /// Updates the attachments once.
    void Update() {}
    /// Asks every attachment to stop at its next update.
    void SetAllToStop() {}
    /// Stops every attachment at once.
    void SetAllToStopImmediately() {}

    /// The coin magnet.
    CharacterAttachment& CoinMagnet() { return coinMagnet; }
    /// The coin doubling.
    CharacterAttachment& DoubleCoins() { return doubleCoins; }
    /// The score multiplier.
    CharacterAttachment& DoubleScore() { return doubleScore; }
    /// Starts an attachment (a restart if it is already active).
    void Add(CharacterAttachment& attachment) {
        attachment.active = true;
        ++attachment.starts;
    }
    /// Whether the attachment is in the active list.
    bool IsActive(const CharacterAttachment& attachment) const { return attachment.active; }

private:
    CharacterAttachment coinMagnet;
    CharacterAttachment doubleCoins;
    CharacterAttachment doubleScore;
};
