/*
 * Shows a single offer after a run, either a character trial or the coins multiplied for a video.
 * Taps go to GameOverScreen as video requests, and the After methods take the used offer away;
 * AfterDoubleCoins also pays the rest of the reward.
 */
#include "ui/screens/GameOverOldUI.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/FreeRewardManager.h"
#include "run/InitAssets.h"
#include "sdk/VellSdk.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/widgets/UITweener.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<GameOverOldUI>("GameOverOldUI")
        .Field("doubleViewGo", &GameOverOldUI::doubleViewGo)
        .Field("tryCharacterGo", &GameOverOldUI::tryCharacterGo)
        .Field("ts_double", &GameOverOldUI::ts_double)
        .Field("collider_double", &GameOverOldUI::collider_double)
        .Field("doubleViewSpr", &GameOverOldUI::doubleViewSpr)
        .Field("tryButton", &GameOverOldUI::tryButton);
    return true;
}();

void SetActive(GameObject* go, bool on) {
    if (go != nullptr) go->SetActive(on);
}

}  // namespace

void GameOverOldUI::Init(GameOverScreen* screen) {
    screen_ = screen;
    // The screen may change with each Init, but the handlers must be added only once, or one tap
    // would request the video twice.
    if (connected_) return;
    connected_ = true;
    if (collider_double != nullptr) collider_double->onClick.Add(this, &GameOverOldUI::OnDoubleClick);
    if (tryButton != nullptr) tryButton->onClick.Add(this, &GameOverOldUI::OnTryClick);
}

void GameOverOldUI::Show() {
    gameObject()->SetActive(true);
}

void GameOverOldUI::Hide() {
    gameObject()->SetActive(false);
}

void GameOverOldUI::RefreshUI(bool showTryRole, int coins) {
    (void)coins;
    SetActive(doubleViewGo, !showTryRole);
    SetActive(tryCharacterGo, showTryRole);
    // The rest prepares the double button, which is hidden while the trial is offered.
    if (showTryRole) return;
    const bool ready = VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag);
    if (collider_double != nullptr) collider_double->SetEnabled(ready);
    if (doubleViewSpr != nullptr) {
        const InitAssets* assets = InitAssets::Instance();
        // Grey marks the button as unavailable when no video is ready. A null material takes the
        // grey off again once there is one.
        doubleViewSpr->SetMaterial(!ready && assets != nullptr ? assets->GetUguiGrayMaterial() : nullptr);
    }
    if (ready && ts_double != nullptr) ts_double->PlayForward();
}

void GameOverOldUI::OnDoubleClick() {
    if (screen_ != nullptr) screen_->RequestDoubleVideo();
}

void GameOverOldUI::OnTryClick() {
    if (screen_ != nullptr) screen_->RequestTrialVideo();
}

void GameOverOldUI::AfterTryCharacter() {
    SetActive(tryCharacterGo, false);
}

int GameOverOldUI::DoubleFactor() {
    return GameDataInfo::Instance().hasSubscribed() ? 4 : 2;
}

void GameOverOldUI::AfterDoubleCoins(int coins) {
    SetActive(doubleViewGo, false);
    if (coins <= 0) return;
    // The run's coins were paid as the screen showed: the rest is added now and saved, and the reward
    // popup shows the whole amount without paying it again.
    GameDataInfo& profile = GameDataInfo::Instance();
    // Multiplies in 64 bits and caps the result at the largest int: 1,000,000,000 coins times 4
    // would overflow an int and become 2,147,483,647 here.
    const int total =
        static_cast<int>(std::min<long long>(static_cast<long long>(coins) * DoubleFactor(), 2147483647LL));
    // Adds only what the run hasn't paid yet. For a subscriber with 100 coins the total is 400, so
    // 300 are added and the popup shows 400. The difference is positive, since the factor is at
    // least 2 and coins is above 0.
    profile.SetAmountOfCoins(GameDataInfo::AddSaturated(profile.amountOfCoins(), total - coins));
    profile.SaveIfDirty();
    FreeRewardManager::Instance().SetFreeRewardType(RewardType::Coins, total, "from_endless", nullptr, true);
}
