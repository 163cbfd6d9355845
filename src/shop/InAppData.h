#pragma once

#include <map>

#include "shop/InAppProfile.h"

/// The store's product table by bill id (the id `VellSdk::Pay` takes and the payment event reports).
/// Built once per process; the first read takes the store's price texts.
class InAppData {
public:
    using DataType = InAppDataType;

    /// The table, built on first use; the first read runs Reset.
    static const std::map<int, InAppProfile>& inAppData();
    /// Takes the price texts (and the amounts of the gift and pack bills) from the store's payment data.
    static void Reset();
    /// Whether the price refresh has run.
    static inline bool hasReset = false;
    /// The product of a bill id, or null for an id outside the table.
    static const InAppProfile* Find(int billId);
};
