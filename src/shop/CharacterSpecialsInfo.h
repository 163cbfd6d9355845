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
    /// The sale price, the discount shown, and the videos that also unlock it.
    int price = 0;
    int discount = 0;
    int videocount = 0;
    /// The sale's window (UTC).
    engine::DateTime start_date;
    engine::DateTime end_date;
};
