/*
 * Keeps the latest reward request and asks the screen controller to open the popup that reads it
 * back. The forms of SetFreeRewardType lead into the vector one: a kind and amount become a
 * Reward, and a Reward becomes a list of one. There is a single slot and no queue, so a second
 * request replaces the first.
 */
#include "meta/FreeRewardManager.h"

#include "engine/core/GameObject.h"
#include "ui/framework/UIScreenController.h"

namespace {

engine::Ref<FreeRewardManager> registered;

}  // namespace

FreeRewardManager& FreeRewardManager::Instance() {
    if (!registered) {
        engine::GameObject* host = engine::GameObject::Create("FreeRewardManager");
        engine::Object::DontDestroyOnLoad(host);
        FreeRewardManager* manager = host->AddComponent<FreeRewardManager>();
        // If Awake has already run during AddComponent, the manager is registered; otherwise it is
        // registered here.
        if (!registered) registered = manager;
    }
    return *registered;
}

void FreeRewardManager::Awake() {
    if (!registered) registered = this;
}

void FreeRewardManager::SetFreeRewardType(std::vector<Reward> rewards, const std::string& statistics,
                                          bool awarded, std::function<void()> getCallback) {
    FreeRewardPopupData data;
    data.rewards = std::move(rewards);
    data.statistics = statistics;
    data.awarded = awarded;
    data.getCallback = std::move(getCallback);
    // Stored before the popup is pushed, because the popup's Show copies the request from here.
    _popupData = std::move(data);
    // Without a screen controller the request is only kept; nothing is granted.
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->PushPopup("GetFreeRewardPopup");
}

void FreeRewardManager::SetFreeRewardType(const Reward& reward, const std::string& statistics,
                                          std::function<void()> getCallback, bool awarded) {
    // The vector form takes `awarded` before the callback, the reverse of this one.
    SetFreeRewardType(std::vector<Reward>{reward}, statistics, awarded, std::move(getCallback));
}

void FreeRewardManager::SetFreeRewardType(RewardType type, int amount, const std::string& statistics,
                                          std::function<void()> getCallback, bool awarded) {
    SetFreeRewardType(Reward(type, amount), statistics, std::move(getCallback), awarded);
}

const FreeRewardPopupData* FreeRewardManager::GetRewardPopupData() const {
    // The pointer refers to the stored request, which the next SetFreeRewardType overwrites; copy
    // it to keep it.
    return _popupData ? &*_popupData : nullptr;
}
