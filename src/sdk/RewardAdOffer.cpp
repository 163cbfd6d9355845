/*
 * Takes a reward video from the tap to its single payout. Request or Opened records the offer in a
 * map shared by all offers, keyed by reward id, and OnAdEvent pays only if that entry still points
 * at the offer hearing the finish. Enable and Disable control the subscription to the ad events,
 * while the map entry outlives a Disable. Since the map holds plain pointers, the destructor takes
 * the offer's own entry out.
 */
#include "sdk/RewardAdOffer.h"

#include <map>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "online/OlmoCloud.h"
#include "run/GlobalInit.h"
#include "sdk/VellSdkListener.h"
#include "sdk/VideoLoadingPopup.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

namespace {

// The offer that opened the show of each reward id (one show per id: a newer one takes it over).
std::map<int, RewardAdOffer*>& OpenShows() {
    static std::map<int, RewardAdOffer*> shows;
    return shows;
}

// Makes the first offer register the clean-up for all of them; the clean-up lowers the flag, so
// the next offer built afterwards registers it again.
bool resetRegistered = false;

}  // namespace

// Delegates with the id and the keep flag alone, so the handler, the subscription and the grant
// count stay with the original.
RewardAdOffer::RewardAdOffer(const RewardAdOffer& other)
    : RewardAdOffer(other.rewardId_, other.keepsListening_) {}

RewardAdOffer& RewardAdOffer::operator=(const RewardAdOffer& other) {
    if (this == &other) return *this;
    Disable();
    rewardId_ = other.rewardId_;
    keepsListening_ = other.keepsListening_;
    return *this;
}

RewardAdOffer::RewardAdOffer(int rewardId, bool keepsListening)
    : rewardId_(rewardId), keepsListening_(keepsListening) {
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Singletons::Register([] {
            resetRegistered = false;
            OpenShows().clear();
        });
    }
}

RewardAdOffer::~RewardAdOffer() {
    VellSdkListener::OnAdEvent.Remove(this, &RewardAdOffer::OnAdEvent);
    auto it = OpenShows().find(rewardId_);
    // Another offer may have taken over this id; its entry has to stay, or its finish would pay
    // nothing.
    if (it != OpenShows().end() && it->second == this) OpenShows().erase(it);
}

void RewardAdOffer::Reset() {
    OpenShows().clear();
}

void RewardAdOffer::Enable(Handler onFinished) {
    enabled_ = true;
    // The handler stays stored after Disable, because a kept reward may still call it; whatever it
    // captures must live that long.
    onFinished_ = std::move(onFinished);
    VellSdkListener::OnAdEvent.Remove(this, &RewardAdOffer::OnAdEvent);
    VellSdkListener::OnAdEvent.Add(this, &RewardAdOffer::OnAdEvent);
}

void RewardAdOffer::Disable() {
    enabled_ = false;
    if (keepsListening_ && showOpen()) return;
    VellSdkListener::OnAdEvent.Remove(this, &RewardAdOffer::OnAdEvent);
}

bool RewardAdOffer::showOpen() const {
    auto it = OpenShows().find(rewardId_);
    return it != OpenShows().end() && it->second == this;
}

void RewardAdOffer::Opened() {
    // The lookup inserts a null owner for a new id. Once the pointer is replaced, showOpen turns
    // false for the previous owner, so the next finish of this id pays the newer offer alone.
    RewardAdOffer*& owner = OpenShows()[rewardId_];
    if (owner != nullptr && owner != this)
        engine::Debug::Log("Reward video " + std::to_string(rewardId_) +
                           ": a new show takes over the open one");
    owner = this;
}

bool RewardAdOffer::Request(const std::string& clickEvent) {
    // Both reports go out before the checks, so a tap is counted even when no video can be shown.
    OlmoCloud::Instance().Statistics("", "", clickEvent, 0, 0, nullptr);
    VellSdk& sdk = VellSdk::Instance();
    sdk.TrackEvent(clickEvent, "default,default");
    UIScreenController* ui = UIScreenController::Instance();
    if (!GlobalInit::CheckNetwork()) {
        if (ui != nullptr) ui->PushPopup("NoNetworkPopup");
        return false;
    }
    if (!sdk.HasRewardAd(GameDataInfo::videoTag)) {
        if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->OnNetErrorPickedUp();
        return false;
    }
    VideoLoadingPopup::adType = VellSdk::ADTYPE_VIDEO;
    VideoLoadingPopup::rewardId = rewardId_;
    // Marked open before the popup is pushed, so that a finish arriving during the push already
    // finds its owner.
    Opened();
    if (ui != nullptr) ui->PushPopup(VideoLoadingPopup::kName);
    return true;
}

void RewardAdOffer::OnAdEvent(VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != rewardId_) return;
    if (!showOpen()) {
        engine::Debug::Log("Reward video " + std::to_string(id) +
                           " finished for no show of this offer: nothing granted here");
        return;
    }
    // Erased before the handler runs: a duplicate finish then finds no open show, and a new show
    // that the handler opens for the same id is not wiped out afterwards.
    OpenShows().erase(rewardId_);
    ++grants_;
    // A kept reward heard while its owner was away stops listening once paid.
    if (!enabled_) VellSdkListener::OnAdEvent.Remove(this, &RewardAdOffer::OnAdEvent);
    if (onFinished_) onFinished_(type, id, tag, adType);
}
