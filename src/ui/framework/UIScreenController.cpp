#include "ui/framework/UIScreenController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "meta/CelebrationReward.h"
#include "meta/CelebrationRewardManager.h"

namespace {

engine::Ref<UIScreenController> registered;

}  // namespace

UIScreenController* UIScreenController::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<UIScreenController>(true);
    return registered.Get();
}

bool UIScreenController::isInstanced() {
    return Instance() != nullptr;
}

void UIScreenController::Awake() {
    if (!registered) registered = this;
}

void UIScreenController::PushScreen(const std::string& screenOverride) { _currentScreen = screenOverride; }

void UIScreenController::QueuePopup(const std::string& popupName) { _popupQueue.push_back(popupName); }

void UIScreenController::PushPopup(const std::string& name) {
    _popupQueue.insert(_popupQueue.begin(), name);
}

std::string UIScreenController::GetCurrentPopupName() const {
    return _popupQueue.empty() ? std::string() : _popupQueue.front();
}

bool UIScreenController::IsPopupQueueEmpty() const {
    return _popupQueue.empty();
}

void UIScreenController::AddUnlockForCharacterToReward(Characters::CharacterType characterType, int themeId) {
    auto reward = std::make_shared<CelebrationReward>();
    reward->CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward->rewardType = CelebrationRewardType::character;
    reward->characterType = characterType;
    reward->characterThemeIndex = themeId;
    CelebrationRewardManager::AddRewardToUnlock(reward, true);
}

void UIScreenController::AddUnlockForHelmetToReward(Helmets::HelmType helmType, Helmet::HelmAbility ability) {
    auto reward = std::make_shared<CelebrationReward>();
    reward->CelebrationRewardOrigin = CelebrationRewardOrigin::HelmetUnlock;
    reward->rewardType = CelebrationRewardType::helmet;
    reward->helmType = helmType;
    reward->helmPower = ability;
    CelebrationRewardManager::AddRewardToUnlock(reward, true);
}
