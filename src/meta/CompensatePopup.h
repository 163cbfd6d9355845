#pragma once

#include "ui/framework/UIBaseScreen.h"

/// The popup "CompensatePopup": a compensation after the room data was repaired. So far it holds the
/// amounts the cover screen sets; granting them comes with the daily and returning-player rewards.
class CompensatePopup : public UIBaseScreen {
public:
    /// The coins and keys to grant.
    static inline int coins = 0;
    static inline int keys = 0;
};
