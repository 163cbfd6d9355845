#pragma once

/// The base of the power-up attachments that live beside the state. So far what the pickups use: the
/// `Recently` flag they clear and the start the collection records; the attachments' work comes with
/// the power-up attachments.
class CharacterAttachment {
public:
    virtual ~CharacterAttachment() = default;
    /// Cleared by a pickup before the attachment is added.
    bool Recently = true;
    /// Whether the attachment is in the collection's active list.
    bool active = false;
    /// How many times the attachment was started (a start while active is a restart).
    int starts = 0;
};
