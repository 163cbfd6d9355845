/*
 * Keeps the key price of a revive and settles a key purchase started from the offer. Success pays
 * the price and revives the runner; failure skips the revive and restores the time scale. Both act
 * just while IngameUI is the top screen and the purchase flag is set, and they clear the flags so
 * that a repeated result does nothing.
 */
#include "run/SaveMeManager.h"

#include <climits>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "meta/TasksManager.h"
#include "online/OlmoCloud.h"
#include "run/Revive.h"
#include "run/SaveMePopup.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

void SaveMeManager::IncrementNumberOfUsedKeys() {
    int& price = _numberOfUsedKeysInCurrentRun;
    // Prices run 2, 4, 8 and so on; above half of INT_MAX the price is pinned there, since
    // doubling would overflow.
    if (price <= 0)
        price = 2;
    else if (price > INT_MAX / 2)
        price = INT_MAX;
    else
        price *= 2;
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) {
        Debug::LogWarning("SaveMeManager: UIScreenController instance null");
        return;
    }
    if (ui->GetTopScreenName() != "IngameUI" || !IS_PURCHASE_MADE_FROM_INGAME) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    // Taken before IncrementNumberOfUsedKeys, so the payment, statistics and tasks share the same
    // amount.
    const int price = GetNumberOfKeysToSaveMe();
    if (profile.amountOfKeys() < price) return;
    profile.SetAmountOfKeys(profile.amountOfKeys() - price);
    // Above 1024, the tenth price when doubling from 2, just these two statistics are left out;
    // payment and task progress still count.
    if (price <= 1024) {
        OlmoCloud::Instance().Statistics("", "", "use_gems_total", 0, price, nullptr);
        OlmoCloud::Instance().Statistics("", "", "use_gems_in_game_revive", 0, price, nullptr);
    }
    TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, price, -1);
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
    if (Revive* revive = Revive::Instance())
        revive->SendRevive();
    else
        Debug::LogWarning("SaveMeManager: reviveInstance is null");
    IncrementNumberOfUsedKeys();
    if (ui->GetTopScreenName() == "IngameUI") SaveMePopup::SetPauseButtonVisible(true);
    ui->ClosePopup("");
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) {
        Debug::LogWarning("SaveMeManager: UIScreenController instance null");
        return;
    }
    if (ui->GetTopScreenName() != "IngameUI" || !IS_PURCHASE_MADE_FROM_INGAME) return;
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
    if (Revive* revive = Revive::Instance())
        revive->SendSkipRevive();
    else
        Debug::LogWarning("SaveMeManager: reviveInstance is null");
    // Reached with or without a Revive instance.
    Time::SetTimeScale(1.0f);
}
