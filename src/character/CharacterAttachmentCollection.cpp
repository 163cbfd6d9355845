#include "character/CharacterAttachmentCollection.h"

#include <algorithm>

#include "character/CharacterAttachment.h"
#include "character/CoinMagnet.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Elephant.h"
#include "character/Helmet.h"
#include "engine/core/Debug.h"

using namespace engine;

CharacterAttachmentCollection::CharacterAttachmentCollection()
    : coinMagnet_(::CoinMagnet::Instance()),
      doubleCoins_(::DoubleCoins::Instance()),
      doubleScore_(::DoubleScore::Instance()),
      helmet_(::Helmet::Instance()),
      elephant_(::Elephant::Instance()) {
    // Room for the five kinds: starting a power-up in a run allocates nothing.
    modifiers.reserve(5);
    removeModifiers.reserve(5);
}

void CharacterAttachmentCollection::Add(CharacterAttachment* modifier) {
    if (modifier == nullptr) return;
    if (IsActive(modifier))
        modifier->Reset();
    else
        modifiers.push_back(modifier);
    // A routine that was running is dropped without its end steps; the new one starts at the next Update.
    modifier->SetCurrent(modifier->Begain());
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment* modifier) const {
    return std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end();
}

template <class Pred>
void CharacterAttachmentCollection::PauseWhere(Pred pred) {
    // By index: a Pause may add power-ups (the helmet's skills end) and so grow the list.
    for (size_t i = 0; i < modifiers.size(); ++i)
        if (pred(*modifiers[i])) modifiers[i]->Pause();
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
    PauseWhere([](const CharacterAttachment& m) { return m.ShouldPauseInFlypack(); });
}

void CharacterAttachmentCollection::PauseInHelmetMagentMode() {
    PauseWhere([](const CharacterAttachment& m) { return m.ShouldPauseInHelmet(); });
}

void CharacterAttachmentCollection::PauseInOutControllerMode() {
    PauseWhere([](const CharacterAttachment& m) { return m.ShouldPauseInOutController(); });
}

void CharacterAttachmentCollection::PauseInElephantMode() {
    PauseWhere([](const CharacterAttachment& m) { return m.ShouldPauseInElephant(); });
}

void CharacterAttachmentCollection::Continue() {
    Debug::Log("Continue");
    // Continuing the helmet re-adds its skills, which may append to the list while it is walked.
    for (size_t i = 0; i < modifiers.size(); ++i)
        modifiers[i]->Continue();
}

void CharacterAttachmentCollection::SetAllStop() {
    for (CharacterAttachment* m : modifiers)
        m->SetStop(1);
}

void CharacterAttachmentCollection::SetAllToStopImmediately() {
    for (size_t i = 0; i < modifiers.size(); ++i) {
        CharacterAttachment* m = modifiers[i];
        if (m->isPause()) m->Continue();
        m->SetStop(2);
    }
}

void CharacterAttachmentCollection::Update() {
    if (modifiers.empty()) return;
    removeModifiers.clear();
    // Attachments added during the steps (the helmet's skills) land behind n and are first stepped
    // next frame; indexing keeps the walk valid when the list grows.
    const size_t n = modifiers.size();
    for (size_t i = 0; i < n; ++i) {
        CharacterAttachment* m = modifiers[i];
        if (m->isPause()) continue;
        if (m->Current().Step()) removeModifiers.push_back(m);
    }
    for (CharacterAttachment* m : removeModifiers) {
        // Re-added in this same update (a fresh routine replaced the ended one): it stays active.
        if (!m->Current().IsDone()) continue;
        auto it = std::find(modifiers.begin(), modifiers.end(), m);
        if (it != modifiers.end()) modifiers.erase(it);
    }
}
