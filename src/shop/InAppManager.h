#pragma once

#include <string>
#include <vector>

/// The purchase manager. So far it answers whether the one-time gift packs are still for sale; the
/// not-enough popup's data comes with the shop.
class InAppManager {
public:
    /// The one-time gift bills.
    static inline std::vector<std::string> onceBillIds{"14", "15"};

    /// True while some bill of `onceBillIds` has no settings-store key "PaymentResult_" + id; false for an
    /// empty list.
    static bool CheckOnceGiftExist();
};
