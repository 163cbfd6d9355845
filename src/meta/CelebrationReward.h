#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "core/profile/AttributeType.h"
#include "core/profile/PropType.h"
#include "meta/CelebrationRewardOrigin.h"
#include "meta/CelebrationRewardType.h"
#include "shop/Helmets.h"

/// A reward waiting to be celebrated and paid; the profile keeps the pending ones across restarts.
class CelebrationReward {
public:
    /// Where the reward comes from.
    ::CelebrationRewardOrigin CelebrationRewardOrigin = ::CelebrationRewardOrigin::Notset;
    /// What the reward is.
    CelebrationRewardType rewardType = CelebrationRewardType::coins;
    /// Amount of coins, keys or power-ups.
    int amount = 0;
    /// The character of a character unlock.
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    /// The outfit index of a character unlock.
    int characterThemeIndex = 0;
    /// The helmet of a helmet unlock.
    Helmets::HelmType helmType = Helmets::HelmType::notset;
    /// The helmet's ability shown with its unlock.
    Helmet::HelmAbility helmPower = Helmet::HelmAbility::None;
    /// The power-up kind of a power-up reward.
    PropType powerupType = PropType::flypack;
    /// The attribute of an attribute-token reward.
    AttributeType attributeTokenType = AttributeType::CM;
    /// Rank shown with the reward.
    int rank = 1;
    /// Score shown with the reward.
    int score = 0;
    /// Identity of the reward in the pending list.
    int64_t Uid = 0;

    /// Sets every field to its reset value.
    void ResetToDefaultValues();
    /// The one-line text form: the twelve fields in order, each followed by ",".
    std::string ToString() const;
    /// Resets, then reads a text form. A text of 11 pieces or fewer leaves the reset values and counts as
    /// read; false when a piece does not read (the fields read before it stay).
    bool PopulateFromString(std::string_view rewardAsString);
};
