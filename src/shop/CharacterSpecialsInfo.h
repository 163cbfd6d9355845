#pragma once

#include "core/catalogue/Characters.h"
#include "engine/lang/DateTime.h"

/// The time-limited character sale read from the remote configuration "role_sale".
class CharacterSpecialsInfo {
public:
    /// The character on sale.
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    /// The currency it is sold for.
    Characters::UnlockType unlockType = Characters::UnlockType::coins;
    /// The full price.
    int price = 0;
    /// The fraction taken off (0.3 is 30 %).
    float discount = 0.0f;
    /// The videos that unlock it for free.
    int videocount = 0;
    /// The sale's window (UTC).
    engine::DateTime start_date;
    engine::DateTime end_date;
};
