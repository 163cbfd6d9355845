/*
 * Registers the free-view popup and connects its button, its reward-ad offer and the reward
 * manager. While the popup is enabled, a click requests a video through the offer, and the offer's
 * ad events come back to OnFreeReward, which draws the prize and hands it over with a callback
 * that closes the popup.
 */
#include "sdk/WatchFreeViewPopup.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "meta/FreeRewardManager.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<WatchFreeViewPopup>("WatchFreeViewPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("videoButton", &WatchFreeViewPopup::videoButton);
    return true;
}();

// A free function that looks the controller up when called, so the reward manager can hold it
// without holding a pointer to the popup.
void CloseOwnPopup() {
    if (UIScreenController* ui = UIScreenController::Instance())
        ui->CloseActivePopup(WatchFreeViewPopup::kName);
}
}  // namespace

WatchFreeViewPopup::WatchFreeViewPopup() : random(engine::Random::Stream().NextUInt()) {}

void WatchFreeViewPopup::OnEnable() {
    offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        OnFreeReward(type, id, tag, adType);
    });
    if (videoButton != nullptr) {
        // Removing first keeps a single subscription, so that one click makes one request even if
        // the handler was already attached.
        videoButton->onClick.Remove(this, &WatchFreeViewPopup::OnFreeViewClick);
        videoButton->onClick.Add(this, &WatchFreeViewPopup::OnFreeViewClick);
    }
}

void WatchFreeViewPopup::OnDisable() {
    offer_.Disable();
    if (videoButton != nullptr) videoButton->onClick.Remove(this, &WatchFreeViewPopup::OnFreeViewClick);
}

void WatchFreeViewPopup::OnFreeViewClick() {
    offer_.Request("click_video_free_view");
}

void WatchFreeViewPopup::OnFreeReward(VellSdk::AdEventType type, int id, const std::string&, int) {
    // Other ad events, and finished videos with another reward id, pay nothing here.
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kRewardId) return;
    if (random.NextDouble() < 0.5) {
        FreeRewardManager::Instance().SetFreeRewardType(RewardType::Coins, 800, "from_free_view",
                                                        CloseOwnPopup, false);
    } else {
        FreeRewardManager::Instance().SetFreeRewardType(RewardType::Keys, 2, "from_free_view", CloseOwnPopup,
                                                        false);
    }
}
