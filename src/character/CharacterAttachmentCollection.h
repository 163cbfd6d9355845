#pragma once

#include <vector>

class CharacterAttachment;
class CoinMagnet;
class DoubleCoins;
class DoubleScore;
class Elephant;
class Helmet;

/// The set of power-up attachments active now, in the order they were added. The run controller owns
/// one and steps it once a frame; the attachments themselves are scene components it does not own.
class CharacterAttachmentCollection {
public:
    /// Takes the five single attachments from their instances.
    CharacterAttachmentCollection();

    /// Starts an attachment, or restarts it (Reset, then a fresh routine) when it is active already.
    void Add(CharacterAttachment* modifier);
    /// Whether the attachment is in the active list.
    bool IsActive(const CharacterAttachment* modifier) const;
    /// Pauses the active attachments that pause in that mode.
    void PauseInFlypackMode();
    void PauseInHelmetMagentMode();
    void PauseInOutControllerMode();
    void PauseInElephantMode();
    /// Continues every active attachment.
    void Continue();
    /// Asks every active attachment to stop at its next step.
    void SetAllStop();
    /// Continues paused attachments and asks every active one to stop quietly.
    void SetAllToStopImmediately();
    /// Steps every unpaused active attachment once and drops those whose routine ended.
    void Update();

    /// The active attachments.
    const std::vector<CharacterAttachment*>& Modifiers() const { return modifiers; }
    ::CoinMagnet* CoinMagnet() const { return coinMagnet_; }
    void SetCoinMagnet(::CoinMagnet* value) { coinMagnet_ = value; }
    ::DoubleCoins* DoubleCoins() const { return doubleCoins_; }
    void SetDoubleCoins(::DoubleCoins* value) { doubleCoins_ = value; }
    ::DoubleScore* DoubleScore() const { return doubleScore_; }
    void SetDoubleScore(::DoubleScore* value) { doubleScore_ = value; }
    ::Helmet* Helmet() const { return helmet_; }
    void SetHelmet(::Helmet* value) { helmet_ = value; }
    ::Elephant* Elephant() const { return elephant_; }
    void SetElephant(::Elephant* value) { elephant_ = value; }

private:
    template <class Pred>
    void PauseWhere(Pred pred);

    std::vector<CharacterAttachment*> removeModifiers;
    std::vector<CharacterAttachment*> modifiers;
    ::CoinMagnet* coinMagnet_ = nullptr;
    ::DoubleCoins* doubleCoins_ = nullptr;
    ::DoubleScore* doubleScore_ = nullptr;
    ::Helmet* helmet_ = nullptr;
    ::Elephant* elephant_ = nullptr;
};
