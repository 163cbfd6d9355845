#pragma once

namespace Dialogue {

/// The story's data. So far it only reads whether the story index exists; the texts, pictures and
/// sounds it lists come with the story dialogue.
class DialogueDatas {
public:
    /// Whether the last `Load` found the story index "Dialogue/Data/Data".
    bool loaded = false;

    /// The single instance, made on first use.
    static DialogueDatas& Instance();
    /// Reads the story index.
    void Load();
};

}  // namespace Dialogue
