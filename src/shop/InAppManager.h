#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "shop/InAppDataType.h"

/// The purchase manager, one component kept for the whole process: the content of the not-enough
/// popup, the one-time gift packs and the coin shop's showing count.
class InAppManager : public engine::Behaviour {
public:
    /// The content of the not-enough popup.
    struct PopupData {
        /// The missing currency.
        InAppDataType type = InAppDataType::None;
        std::string popupTitle;
        /// Rich text with colour tags.
        std::string popupDescription;
        /// The player's balance of that currency when the popup was set up.
        int amount = 0;
    };

    /// Creates the persistent object "InAppManager" when there is no instance.
    static void Init();
    /// Init(), then the instance.
    static InAppManager* instance();

    /// Becomes the instance, or destroys itself when one exists already.
    void Start() override;
    void OnDestroy() override;

    /// The last popup content built; null when none was built.
    const PopupData* GetPopupData() const { return _popupData.get(); }
    /// `cost` cannot be paid from the balance `amount` of `type`: builds the popup content and pushes
    /// "NotEnoughPopup" (nothing without a screen controller).
    void SetupNativePopup(int cost, int amount, InAppDataType type);

    /// The one-time gift bills.
    static inline std::vector<std::string> onceBillIds{"14", "15"};
    /// Showings of the coin shop since the app started, from -1.
    int showOnceCount = -1;

    /// True while some bill of `onceBillIds` has no settings-store key "PaymentResult_" + id; false for an
    /// empty list.
    static bool CheckOnceGiftExist();

private:
    std::shared_ptr<PopupData> _popupData;
};
