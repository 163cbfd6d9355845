#pragma once

#include "character/CharacterAttachment.h"
#include "core/sound/AudioClipInfo.h"

/// Coin doubling for a time: started by its pickup or granted by the helmet.
class DoubleCoins : public CharacterAttachment {
public:
    /// Played at the end unless the helmet granted it (scene data).
    AudioClipInfo powerdown;
    /// This activation was granted by the helmet.
    bool withHelm = false;
    /// This activation is a restart by the helmet and is not counted as a pickup.
    bool Recently = false;

    /// The scene's single coin doubling, or null.
    static DoubleCoins* Instance();
    /// Registers itself unless one is registered.
    void Awake() override;
    void OnDestroy() override;

    bool WithHelmet() const { return withHelm; }
    /// Writing true also marks the activation as the helmet's restart.
    void SetWithHelmet(bool value) {
        withHelm = value;
        if (value) Recently = true;
    }

    engine::Routine Begain() override;
    void Pause() override;
    void Continue() override;
};
