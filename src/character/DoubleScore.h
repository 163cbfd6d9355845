#pragma once

#include <memory>

#include "character/CharacterAttachment.h"
#include "core/sound/AudioClipInfo.h"

struct ActiveProp;

/// The doubled score multiplier for a time: started by its pickup or granted by the helmet.
class DoubleScore : public CharacterAttachment {
public:
    /// Time left divided by the full time.
    float ratio = 0.0f;
    /// Played when the time runs out (scene data).
    AudioClipInfo powerDownSound;
    /// The timer record from the run statistics.
    std::shared_ptr<ActiveProp> Powerup;
    /// This activation was granted by the helmet.
    bool withHelm = false;
    /// This activation is a restart by the helmet and is not counted as a pickup.
    bool Recently = false;

    /// The scene's single multiplier attachment, or null.
    static DoubleScore* Instance();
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
};
