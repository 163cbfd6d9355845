#pragma once

#include <vector>

/// The shop's single spender of coins and keys. So far only the request for keys a caller cannot pay,
/// answered by the not-enough popup.
class PurchaseHandler {
public:
    /// The single handler, made on first use.
    static PurchaseHandler& Instance();

    /// Asks for the not-enough-keys popup for a price of `amountToSaveMe` keys.
    void PurchaseKeysIfNeeded(int amountToSaveMe);
    /// The key prices asked for so far.
    const std::vector<int>& keyRequests() const { return keyRequests_; }

private:
    std::vector<int> keyRequests_;
};
