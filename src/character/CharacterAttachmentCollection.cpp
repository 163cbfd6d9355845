#include "character/CharacterAttachmentCollection.h"

#include <algorithm>

#include "character/CharacterAttachment.h"

void CharacterAttachmentCollection::Add(CharacterAttachment* modifier) {
    if (modifier == nullptr) return;
    if (IsActive(modifier)) {
        modifier->Reset();
    } else {
        modifiers.push_back(modifier);
    }
    modifier->current = modifier->Begain();
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment* modifier) const {
    return std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end();
}

void CharacterAttachmentCollection::SetAllStop() {
    for (CharacterAttachment* modifier : modifiers) modifier->stop = 1;
}

void CharacterAttachmentCollection::SetAllToStopImmediately() {
    for (CharacterAttachment* modifier : modifiers) {
        if (modifier->_isPause) modifier->Continue();
        modifier->stop = 2;
    }
}

void CharacterAttachmentCollection::Update() {
    if (modifiers.empty()) return;
    std::vector<CharacterAttachment*> removeModifiers;
    // Attachments added during the steps are first stepped next frame.
    const size_t n = modifiers.size();
    for (size_t i = 0; i < n; ++i) {
        CharacterAttachment* modifier = modifiers[i];
        if (!modifier->_isPause && modifier->current.Step()) removeModifiers.push_back(modifier);
    }
    for (CharacterAttachment* done : removeModifiers) {
        auto it = std::find(modifiers.begin(), modifiers.end(), done);
        if (it != modifiers.end()) modifiers.erase(it);
    }
}
