#pragma once

#include <memory>

#include "character/CharacterAttachment.h"
#include "core/sound/AudioClipInfo.h"

struct ActiveProp;
class Character;
class CharacterModel;

/// The coin magnet for a time: started by its pickup or granted by the helmet; pauses in helmet mode.
class CoinMagnet : public CharacterAttachment {
public:
    /// Units per second at which coins are pulled.
    float pullSpeed = 150.0f;
    /// Played when the time runs out (scene data).
    AudioClipInfo powerDownSound;
    /// The timer record from the run statistics.
    std::shared_ptr<ActiveProp> Powerup;
    /// The runner and its model, taken at creation.
    Character* character = nullptr;
    CharacterModel* characterModel = nullptr;
    /// This activation was granted by the helmet.
    bool withHelm = false;
    /// Whether the magnet runs.
    bool IsActive = false;
    /// This activation is a restart by the helmet and is not counted as a pickup.
    bool Recently = false;

    /// The scene's single magnet, or null.
    static CoinMagnet* Instance();
    void Awake() override;
    void OnDestroy() override;

    bool WithHelmet() const { return withHelm; }
    void SetWithHelmet(bool value) {
        withHelm = value;
        if (value) Recently = true;
    }

    engine::Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Continue() override;
    bool ShouldPauseInHelmet() const override { return true; }

private:
    void ShowMesh(bool show);
};
