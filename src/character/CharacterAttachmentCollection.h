#pragma once

#include <vector>

class CharacterAttachment;

/// The attachments active now, stepped once a frame by the run controller. So far it starts, reports
/// and steps them; the pause modes come with the movement states.
class CharacterAttachmentCollection {
public:
    /// The active attachments, in the order added.
    std::vector<CharacterAttachment*> modifiers;

    /// Starts the attachment, or restarts it when it is active already.
    void Add(CharacterAttachment* modifier);
    /// Whether the attachment is active.
    bool IsActive(const CharacterAttachment* modifier) const;
    /// Asks every active attachment to stop at its next step.
    void SetAllStop();
    /// Asks every active attachment to stop quietly at its next step, continuing paused ones first so
    /// that the request is seen.
    void SetAllToStopImmediately();
    /// Steps every unpaused attachment once and drops those whose routine ended.
    void Update();
};
