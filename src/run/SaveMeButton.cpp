/*
 * Turns a click on one of the offer's buttons into a revive by keys, video or free use. Key and
 * free clicks can revive at once, while a video click shows the ad and the revive follows from the
 * ad event. The successful paths meet in ReviveGameSuc, which starts the revive, raises the price
 * and clears the purchase flags. When the keys fall short, the flags are set and the key purchase
 * takes over.
 */
#include "run/SaveMeButton.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "meta/TasksManager.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/Revive.h"
#include "run/SaveMeManager.h"
#include "run/SaveMePopup.h"
#include "run/ThiefMove.h"
#include "sdk/VellSdk.h"
#include "shop/PurchaseHandler.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<SaveMeButton>("SaveMeButton")
        .RequireTransform("RectTransform")
        .Field("saveMePrice", &SaveMeButton::saveMePrice)
        .Field("saveMePopup", &SaveMeButton::saveMePopup)
        .Field("onClick", &SaveMeButton::onClick);
    return true;
}();
}  // namespace

void SaveMeButton::OnEnable() {
    // Only the video button listens, so that one finished video revives once.
    if (onClick == Action::Video)
        offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
            OnFreeReward(type, id, tag, adType);
        });
    // Written on enable, so a price raised by an earlier revive shows when the button is next
    // enabled.
    if (saveMePrice != nullptr)
        saveMePrice->SetText(std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe()));
}

void SaveMeButton::OnDisable() {
    offer_.Disable();
}

void SaveMeButton::OnPointerClick(engine::ui::PointerEventData&) {
    switch (onClick) {
        case Action::Keys:
            OnClick();
            break;
        case Action::Video:
            WatchVideoOnClick();
            break;
        case Action::Free:
            OnFreeClick();
            break;
    }
}

void SaveMeButton::OnClick() {
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    GameDataInfo& profile = GameDataInfo::Instance();
    // Read once into a local, because ReviveGameSuc raises the price before the statistics report
    // what was paid.
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    // Having exactly the price is enough: 2 keys at price 2 leave 0.
    if (price > profile.amountOfKeys()) {
        // Set before the purchase starts, because SaveMeManager ignores a payment result while the
        // first flag is false.
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
        // The not-enough-keys offer answers through the payment result.
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
    }
    profile.SetAmountOfKeys(profile.amountOfKeys() - price);
    if (saveMePopup != nullptr) saveMePopup->Close();
    ReviveGameSuc(price);
    OlmoCloud::Instance().Statistics("", "", "use_gems_buy_saveme", 0, price, nullptr);
}

void SaveMeButton::WatchVideoOnClick() {
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    OlmoCloud::Instance().Statistics("", "", "click_video_saveme_endless", 0, 0, nullptr);
    VellSdk& sdk = VellSdk::Instance();
    sdk.TrackEvent("click_video_saveme_endless", "default,default");
    // The network is checked before the ad; either failure shows its own notice and leaves the
    // offer open.
    if (!GlobalInit::CheckNetwork()) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("NoNetworkPopup");
    } else if (!sdk.HasRewardAd(GameDataInfo::videoTag)) {
        if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->OnNetErrorPickedUp();
    } else {
        sdk.ShowRewardAd(GameDataInfo::videoTag, kRewardId);
        offer_.Opened();
    }
}

void SaveMeButton::OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int eventType) {
    (void)tag;
    (void)eventType;
    // Other ad events and finished videos with another reward id end here without a revive.
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kRewardId) return;
    ReviveGameSuc(0);
    OlmoCloud::Instance().Statistics("", "", "show_video_saveme_endless", 0, 0, nullptr);
    VellSdk::Instance().TrackEvent("show_video_saveme_endless", "default,default");
    if (saveMePopup != nullptr) saveMePopup->Close();
}

void SaveMeButton::OnFreeClick() {
    // The popup shows the free button while this count is at least 1, so going from 1 to 0 makes
    // the next offer one of video or keys.
    GameStats::Instance().reviveCount -= 1;
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    if (saveMePopup != nullptr) saveMePopup->Close();
    ReviveGameSuc(0);
}

void SaveMeButton::ReviveGameSuc(int keysPaid) {
    if (ThiefMove* thief = ThiefMove::instance(); thief != nullptr && thief->IsInThiefSpeace)
        thief->canMove = true;
    SaveMePopup::SetPauseButtonVisible(true);
    if (Revive* revive = Revive::Instance()) revive->SendRevive();
    // Free and video revives raise the price as well: after a video revive at price 2, the next
    // one costs 4 keys.
    SaveMeManager::IncrementNumberOfUsedKeys();
    SaveMeManager::IncreaseNumOfUseSaveMe();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    // The keys actually paid, not the next price: free, video and trial revives spend none.
    if (keysPaid > 0) TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, keysPaid, -1);
}
