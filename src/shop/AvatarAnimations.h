#pragma once

#include "engine/core/Behaviour.h"

/// The idle animations of a character body shown in a menu or a popup. So far the calls the character
/// model makes; its idle cycle, eyes and effects come with AvatarEyeAnimation and
/// AvatarAnimationsAdditions.
class AvatarAnimations : public engine::Behaviour {
public:
    /// Whether the menu idle or the popup idle is playing.
    bool idling = false;
    bool popupIdling = false;

    void StartIdleAnimations() { idling = true; }
    void StartIdlePopupAnimations() { popupIdling = true; }
    void StopIdleAnimations() { idling = popupIdling = false; }
};
