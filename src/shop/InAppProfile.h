#pragma once

#include <string>

#include "shop/InAppDataType.h"

/// One in-app product of the store: what it grants and how the shop shows it.
struct InAppProfile {
    int amountOfCoins = 0;
    int amountOfKeys = 0;
    int amountOfHelmets = 0;
    /// Head starts granted (the power-up stock `PropType::headsprint`).
    int amountOfHeadstarts = 0;
    int amountOfScoreboosters = 0;
    /// Plain product title (not a localisation key).
    std::string title;
    std::string description;
    /// Sprite name of the shop icon.
    std::string iconName;
    InAppDataType type = InAppDataType::None;
    bool isDynamicId = false;
    /// The product can be bought again.
    bool isConsumable = false;
    /// Price text shown to the player.
    std::string price = "Buy";
    /// Price as a number, for a struck-through full price.
    float priceAmount = 0.0f;
    bool validInApp = true;
};
