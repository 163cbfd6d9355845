#pragma once

#include "ui/framework/UIBaseScreen.h"

/// The carousel of the publisher's other games. So far it keeps which promotion is shown; the cards,
/// the swipes and the page dots come with the shop's promotion offers.
class PromotionInfoPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "PromotionInfoPopup";
    /// The promotion shown, kept between showings.
    static inline int Index = 0;
};
