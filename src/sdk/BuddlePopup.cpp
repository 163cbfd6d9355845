/*
 * Offers a rewarded video and pays keys once it has been watched. OnEnable connects the offer and
 * the button, and OnDisable undoes both. The click only sends a request; the payout waits for the
 * ad event that reaches OnFreeReward.
 */
#include "sdk/BuddlePopup.h"

#include "core/profile/GameDataInfo.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "meta/FreeRewardManager.h"
#include "online/OlmoCloud.h"
#include "sdk/CheckRewardAdOfIconColor.h"
#include "sdk/WatchFreeViewSystem.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    // This is the component's type name; the screen controller uses kName, which is spelled
    // differently.
    engine::ComponentRegistry::Register<BuddlePopup>("BuddlePopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("videoButton", &BuddlePopup::videoButton)
        .Field("checkRewardColor", &BuddlePopup::checkRewardColor);
    return true;
}();
}  // namespace

void BuddlePopup::OnEnable() {
    offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        OnFreeReward(type, id, tag, adType);
    });
    if (videoButton != nullptr) {
        videoButton->onClick.Remove(this, &BuddlePopup::OnButtonClick);
        videoButton->onClick.Add(this, &BuddlePopup::OnButtonClick);
    }
    // The state is read once on each enabling, so a video that becomes ready later does not change
    // the button by itself.
    if (checkRewardColor != nullptr)
        checkRewardColor->Refresh(VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag));
}

void BuddlePopup::OnDisable() {
    offer_.Disable();
    if (videoButton != nullptr) videoButton->onClick.Remove(this, &BuddlePopup::OnButtonClick);
}

void BuddlePopup::OnButtonClick() {
    offer_.Request("click_video_main_pop");
}

void BuddlePopup::OnFreeReward(VellSdk::AdEventType type, int id, const std::string&, int) {
    // Other ad events and other reward ids are ignored, so neither keys nor cooldown follow from
    // them.
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kRewardId) return;
    OlmoCloud::Instance().Statistics("", "", "show_video_main_pop", 0, 0, nullptr);
    FreeRewardManager::Instance().SetFreeRewardType(
        RewardType::Keys, 3, "video_main_pop",
        [] {
            if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup(kName);
        },
        false);
    // Kind 0 is the one Bubble::IsAvailable checks.
    WatchFreeViewSystem::Instance().SetFreeTime(0);
}
