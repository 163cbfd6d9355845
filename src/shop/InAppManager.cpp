#include "shop/InAppManager.h"

#include "engine/io/PlayerPrefs.h"

bool InAppManager::CheckOnceGiftExist() {
    for (const std::string& id : onceBillIds)
        if (!engine::PlayerPrefs::HasKey("PaymentResult_" + id)) return true;
    return false;
}
