/*
 * Shows the current reward request and grants it when the player presses Get. Init connects the
 * buttons, Show copies the request from FreeRewardManager and fills the group of cells that fits
 * its size, and Hide drops the copy. Both button handlers work only between Show and Hide, which
 * isRewardShowing tracks.
 */
#include "meta/GetFreeRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "meta/FreeRewardManager.h"
#include "meta/RewardsManager.h"
#include "meta/UIRewardHelp.h"
#include "ui/framework/UIScreenController.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<GetFreeRewardPopup>("GetFreeRewardPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("RewardBG", &GetFreeRewardPopup::RewardBG)
        .Field("one", &GetFreeRewardPopup::one)
        .Field("one_uiReward", &GetFreeRewardPopup::one_uiReward)
        .Field("two", &GetFreeRewardPopup::two)
        .Field("two_uiReward", &GetFreeRewardPopup::two_uiReward)
        .Field("three", &GetFreeRewardPopup::three)
        .Field("three_uiReward", &GetFreeRewardPopup::three_uiReward)
        .Field("closeBtn", &GetFreeRewardPopup::closeBtn)
        .Field("getButton", &GetFreeRewardPopup::getButton)
        .Field("closeButton", &GetFreeRewardPopup::closeButton);
    return true;
}();

void Fill(UIRewardHelp* cell, const std::vector<Reward>& rewards, size_t i) {
    // An unassigned cell or a missing reward is skipped, so a cell without a reward keeps its
    // former content.
    if (cell != nullptr && i < rewards.size()) cell->RefreshUI(rewards[i]);
}

}  // namespace

void GetFreeRewardPopup::Init() {
    UIBaseScreen::Init();
    // A repeated Init would otherwise add each handler a second time. The flag is set even when a
    // button is null, so a button assigned later is not connected by another Init.
    if (connected_) return;
    connected_ = true;
    if (getButton != nullptr) getButton->onClick.Add(this, &GetFreeRewardPopup::GetBtnOnClick);
    if (closeButton != nullptr) closeButton->onClick.Add(this, &GetFreeRewardPopup::CloseBtnOnClick);
}

void GetFreeRewardPopup::Switch(engine::GameObject* group, bool on) {
    if (group != nullptr && group->activeSelf() != on) group->SetActive(on);
}

void GetFreeRewardPopup::Show() {
    UIBaseScreen::Show();
    isRewardShowing = true;
    const FreeRewardPopupData* data = FreeRewardManager::Instance().GetRewardPopupData();
    // The popup works on its own copy, so a request made while it is open does not change what it
    // shows or grants.
    popupData = data != nullptr ? std::optional<FreeRewardPopupData>(*data) : std::nullopt;
    // closeBtn is the object hidden here; closeButton is a separate field, the one Init connects
    // to CloseBtnOnClick.
    if (closeBtn != nullptr) closeBtn->SetActive(false);
    // Without a request the three groups keep their former state, and Get then grants nothing and
    // only closes.
    if (!popupData) return;
    const std::vector<Reward>& rewards = popupData->rewards;
    Switch(one, rewards.size() == 1);
    Switch(two, rewards.size() == 2);
    // This group takes every count other than one and two, including zero, where its cells are
    // left unfilled.
    Switch(three, rewards.size() != 1 && rewards.size() != 2);
    if (rewards.size() == 1) {
        Fill(one_uiReward, rewards, 0);
    } else if (rewards.size() == 2) {
        // Bounded by the assigned cells as well as by two, so a shorter cell list is not read past
        // its end.
        for (size_t i = 0; i < two_uiReward.size() && i < 2; ++i)
            Fill(two_uiReward[i], rewards, i);
    } else {
        for (size_t i = 0; i < three_uiReward.size() && i < 3; ++i)
            Fill(three_uiReward[i], rewards, i);
    }
}

void GetFreeRewardPopup::Hide() {
    isRewardShowing = false;
    popupData.reset();
    UIBaseScreen::Hide();
}

void GetFreeRewardPopup::GetBtnOnClick() {
    if (!isRewardShowing) return;
    // The grant, then the caller's callback, then the close: callers rely on this order.
    std::optional<FreeRewardPopupData> data = popupData;
    // `data` is a copy because the callback may lead to Hide, which resets popupData while the
    // request is still in use. A request already paid skips the grant but still runs its callback.
    if (data && !data->awarded) RewardsManager::Instance().GetRewards(data->rewards, data->statistics, 1);
    // Calling an empty std::function would throw, so the callback is tested first.
    if (data && data->getCallback) data->getCallback();
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup("");
}

void GetFreeRewardPopup::CloseBtnOnClick() {
    // Closing this way neither grants the rewards nor runs the callback.
    if (!isRewardShowing) return;
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup("");
}
