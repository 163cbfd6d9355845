/*
 * Offers a rewarded video on a button and pays keys once it has been watched. OnEnable looks for a
 * ready video and only then hooks OnFreeReward to the offer; a click requests the video, and
 * OnFreeReward pays on the finished event. Readiness is checked only in OnEnable, so the button
 * keeps its look until it is enabled again.
 */
#include "sdk/FreeViewButton.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/FreeRewardManager.h"
#include "online/OlmoCloud.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<FreeViewButton>("FreeViewButton")
        .RequireTransform("RectTransform")
        .Field("rewardAmount", &FreeViewButton::rewardAmount)
        .Field("canvasGroup", &FreeViewButton::canvasGroup);
    return true;
}();
}  // namespace

void FreeViewButton::Visible(bool on) {
    engine::ui::CanvasGroup* group =
        canvasGroup != nullptr ? canvasGroup : GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) return;
    // Hiding works through alpha and raycasts; the object stays active, so hiding does not itself
    // lead to OnDisable.
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(on);
}

void FreeViewButton::OnEnable() {
    if (VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag)) {
        offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
            OnFreeReward(type, id, tag, adType);
        });
        Visible(true);
    } else {
        Visible(false);
    }
}

void FreeViewButton::OnDisable() {
    offer_.Disable();
}

void FreeViewButton::OnPointerClick(engine::ui::PointerEventData&) {
    offer_.Request("click_video_role_diamond");
}

void FreeViewButton::OnFreeReward(VellSdk::AdEventType type, int id, const std::string&, int adType) {
    // Only the finished event of a video with id 25 pays: with 5 keys and a rewardAmount of 2, the
    // profile then holds 7.
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kRewardId ||
        adType != VellSdk::ADTYPE_VIDEO)
        return;
    OlmoCloud::Instance().Statistics("", "", "show_video_role_diamond", 0, 0, nullptr);
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetAmountOfKeys(profile.amountOfKeys() + rewardAmount);
    FreeRewardManager::Instance().SetFreeRewardType(RewardType::Keys, rewardAmount, "video_role", nullptr,
                                                    true);
}
