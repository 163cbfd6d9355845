#pragma once

#include <map>

#include "shop/InAppProfile.h"

/// The store's product table by bill id (the id `VellSdk::Pay` takes and the payment event reports).
/// So far the table with its default prices; refreshing the prices from the store comes with the
/// purchase manager.
class InAppData {
public:
    using DataType = InAppDataType;

    /// The table, built on first use.
    static const std::map<int, InAppProfile>& inAppData();
    /// The product of a bill id, or null for an id outside the table.
    static const InAppProfile* Find(int billId);
};
