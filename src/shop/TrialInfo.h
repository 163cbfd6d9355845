#pragma once

#include <memory>
#include <string>

#include "core/catalogue/Characters.h"
#include "engine/anim/AnimationClip.h"
#include "shop/Helmets.h"
#include "shop/TrialType.h"

namespace engine {
class AnimationClip;
}  // namespace engine

/// One trial offer of the trial calendar.
class TrialInfo {
public:
    /// A character or a helmet offer.
    TrialType type = TrialType::Character;
    /// The character offered (character trials).
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    /// The outfit offered; 0 is the character itself.
    int characterThemeId = 0;
    /// The helmet offered (helmet trials).
    Helmets::HelmType helmetType = Helmets::HelmType::notset;
    /// Length of the offer in days (at least 1).
    int days = 1;
    /// Trial runs needed to own the item.
    int aim = 1;
    /// Carried; read by no operation.
    int taskAim = 0;
    /// Sprite name of the offer's badge.
    std::string icon;
    /// The trial character's idle clip, played at once, and its alert clip, queued after it.
    std::shared_ptr<engine::AnimationClip> idel;
    std::shared_ptr<engine::AnimationClip> alert;
};
