#pragma once

#include "character/RacePlayerRendering.h"

class CharacterRenderingEffects;

/// The player's animation driver. So far the single instance whose clip-name table the helmet clip
/// sets write into, and the player's effects object.
class CharacterRendering : public RacePlayerRendering {
public:
    /// The player's effects object.
    CharacterRenderingEffects* characterRenderingEffects = nullptr;

    /// The player's driver in the loaded scenes, or null.
    static CharacterRendering* Instance();
    /// Registers the first driver created.
    void Awake() override;
    void OnDestroy() override;

    /// The base set-up, then the player's effects object.
    void Initialize() override;
    /// Makes the effects object from its template and sets it up for play.
    void InitializeCharacterRenderingEffects();
    /// The ghost's roll, except that a roll asked during a roll lasts a whole clip from then on.
    void PlayRollAnimation() override;
    /// Forward to the effects object.
    void SetHelmetSpeedupActive(bool enable);
    void SetEndLessSpeedupActive(bool enable);
    /// The runner's snow on (a snowy city) or off.
    void ActivateSnow(bool activate);
};
