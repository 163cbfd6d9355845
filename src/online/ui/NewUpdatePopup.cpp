/*
 * Looks up two rewards for the profile's update-reward index and shows them beside a store button
 * and a close button. Init does the lookup and leaves its result in the reward fields and
 * hasRewards; Show reads just those, so Init has to run first for the rewards to appear.
 */
#include "online/ui/NewUpdatePopup.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "meta/RewardsData.h"
#include "meta/UIRewardHelp.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIScreenController.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<NewUpdatePopup>("NewUpdatePopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("uiReward1", &NewUpdatePopup::uiReward1)
        .Field("uiReward2", &NewUpdatePopup::uiReward2)
        .Field("updateButton", &NewUpdatePopup::updateButton)
        .Field("closeButton", &NewUpdatePopup::closeButton);
    return true;
}();

}  // namespace

void NewUpdatePopup::Init() {
    // Cleared first, so a failed lookup hides the views instead of showing the pair of an earlier
    // Init.
    hasRewards = false;
    int first = 0;
    int second = 0;
    // The order matters: PairAt is reached once the table exists, and its two outputs serve as
    // indices only when it succeeds.
    if (RewardsData::LoadUpdateReward() && RewardsData::updateReward &&
        RewardsData::updateReward->PairAt(GameDataInfo::Instance().UpdateRewardIndex(), first, second)) {
        rewardInfo1 = RewardsData::updateReward->rewards[static_cast<size_t>(first)];
        rewardInfo2 = RewardsData::updateReward->rewards[static_cast<size_t>(second)];
        hasRewards = true;
    }
    // Init may run again on the same object; a second Add could make one press open the store
    // twice.
    if (!connected_) {
        connected_ = true;
        if (updateButton != nullptr) updateButton->onClick.Add(this, &NewUpdatePopup::GetApp);
        if (closeButton != nullptr) closeButton->onClick.Add(this, &NewUpdatePopup::CloseBtnOnClick);
    }
    UIBaseScreen::Init();
}

void NewUpdatePopup::Show() {
    UIBaseScreen::Show();
    for (UIRewardHelp* view : {uiReward1, uiReward2})
        if (view != nullptr && view->gameObject()->activeSelf() != hasRewards)
            view->gameObject()->SetActive(hasRewards);
    // Without a pair the reward fields may be unset or left from before, so they are not drawn.
    if (!hasRewards) return;
    if (uiReward1 != nullptr) uiReward1->RefreshUI(rewardInfo1);
    if (uiReward2 != nullptr) uiReward2->RefreshUI(rewardInfo2);
}

void NewUpdatePopup::GetApp() {
    VellSdk& sdk = VellSdk::Instance();
    sdk.GetApp(sdk.GetConfig(VellSdk::CONFIG_KEY_PACKAGE_NAME));
}

void NewUpdatePopup::CloseBtnOnClick() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup("");
}
