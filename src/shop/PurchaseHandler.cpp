/*
 * Notes each request for keys and has InAppManager show the shortage, through a single handler
 * made on first use.
 */
#include "shop/PurchaseHandler.h"

#include <memory>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "shop/InAppManager.h"

namespace {

std::unique_ptr<PurchaseHandler>& Slot() {
    static std::unique_ptr<PurchaseHandler> instance;
    return instance;
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() {
    std::unique_ptr<PurchaseHandler>& slot = Slot();
    if (!slot) {
        slot = std::make_unique<PurchaseHandler>();
        // Registered along with each new handler; running it empties the slot, and the next
        // Instance() starts with no noted requests.
        engine::Singletons::Register([] { Slot().reset(); });
    }
    return *slot;
}

// Does not compare price and balance: the caller must already have found the balance short.
void PurchaseHandler::PurchaseKeysIfNeeded(int amountToSaveMe) {
    keyRequests_.push_back(amountToSaveMe);
    InAppManager::instance()->SetupNativePopup(amountToSaveMe, GameDataInfo::Instance().amountOfKeys(),
                                               InAppDataType::Key);
}
