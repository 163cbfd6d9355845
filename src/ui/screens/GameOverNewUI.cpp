/*
 * Leads the player through the offers after a run in two stages. With coins, the lower panel opens
 * and its buttons stay locked until its animation ends; claiming or doubling them closes it
 * through HideDown. Then the screen's footer slides in and the close button appears, followed
 * after a claim or a run without coins by the upper panel with a trial or the lottery. The videos
 * are requested through GameOverScreen, and the After methods handle what follows them.
 */
#include "ui/screens/GameOverNewUI.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/FreeRewardManager.h"
#include "meta/WheelSurfPopup.h"
#include "online/OlmoCloud.h"
#include "run/GameStats.h"
#include "sdk/CheckRewardAdOfIconColor.h"
#include "sdk/VellSdk.h"
#include "shop/TrialManager.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<GameOverNewUI>("GameOverNewUI")
        .Field("downGo", &GameOverNewUI::downGo)
        .Field("downAnim", &GameOverNewUI::downAnim)
        .Field("claimGo", &GameOverNewUI::claimGo)
        .Field("graphic_claim", &GameOverNewUI::graphic_claim)
        .Field("ps_claim", &GameOverNewUI::ps_claim)
        .Field("doubleViewGo", &GameOverNewUI::doubleViewGo)
        .Field("doubleViewButton", &GameOverNewUI::doubleViewButton)
        .Field("graphic_double", &GameOverNewUI::graphic_double)
        .Field("label_double", &GameOverNewUI::label_double)
        .Field("doubleRewardAdOfIconColor", &GameOverNewUI::doubleRewardAdOfIconColor)
        .Field("upGo", &GameOverNewUI::upGo)
        .Field("tryCharacterGo", &GameOverNewUI::tryCharacterGo)
        .Field("tryIcon", &GameOverNewUI::tryIcon)
        .Field("ps_try", &GameOverNewUI::ps_try)
        .Field("tryRewardAdOfIconColor", &GameOverNewUI::tryRewardAdOfIconColor)
        .Field("lotteryGo", &GameOverNewUI::lotteryGo)
        .Field("ps_lotter_try", &GameOverNewUI::ps_lotter_try)
        .Field("lotteryRewardAdOfIconColor", &GameOverNewUI::lotteryRewardAdOfIconColor)
        .Field("closeGo", &GameOverNewUI::closeGo)
        .Field("claimButton", &GameOverNewUI::claimButton)
        .Field("tryButton", &GameOverNewUI::tryButton)
        .Field("lotteryButton", &GameOverNewUI::lotteryButton);
    return true;
}();

void SetActive(GameObject* go, bool on) {
    if (go != nullptr) go->SetActive(on);
}

void Taps(ui::Graphic* graphic, bool on) {
    if (graphic != nullptr) graphic->SetRaycastTarget(on);
}

bool VideoReady() {
    return VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag);
}

// Keeps the icon and the particle effect in step with whether a video is ready. Either may be
// missing without affecting the other.
void FollowVideo(CheckRewardAdOfIconColor* icon, ParticleSystem* effect, bool ready) {
    if (icon != nullptr) icon->Refresh(ready);
    if (effect == nullptr) return;
    if (ready)
        effect->Play();
    else
        effect->Stop();
}

}  // namespace

void GameOverNewUI::OnEnable() {
    // Removing first leaves exactly one subscription, however often the object is enabled.
    GameStats::Instance().OnGameOverPlayLotteryCountIncreased.Remove(this);
    GameStats::Instance().OnGameOverPlayLotteryCountIncreased.Add(this, &GameOverNewUI::OnLotteryPlayed);
}

void GameOverNewUI::OnDisable() {
    GameStats::Instance().OnGameOverPlayLotteryCountIncreased.Remove(this);
}

void GameOverNewUI::Init(GameOverScreen* screen) {
    gameOverScreen = screen;
    // The screen pointer is renewed on each call, while the handlers are added only once; a second
    // set would run every tap twice.
    if (connected_) return;
    connected_ = true;
    if (claimButton != nullptr) claimButton->onClick.Add(this, &GameOverNewUI::OnClaimClick);
    if (tryButton != nullptr) tryButton->onClick.Add(this, &GameOverNewUI::OnTryClick);
    if (doubleViewButton != nullptr) doubleViewButton->onClick.Add(this, &GameOverNewUI::OnDoubleClick);
    if (lotteryButton != nullptr) lotteryButton->onClick.Add(this, &GameOverNewUI::OnLotteryClick);
}

void GameOverNewUI::Show() {
    gameObject()->SetActive(true);
    SetActive(closeGo, false);
    SetActive(downGo, false);
    SetActive(upGo, false);
    GameStats::Instance().SetGameOverPlayLotteryCount(0);
    showConfirmPopup = false;
    // Both stay off until ShowDown has played the opening animation, so a tap can't land on a
    // panel that is still moving.
    Taps(graphic_claim, false);
    Taps(graphic_double, false);
}

void GameOverNewUI::Hide() {
    SetActive(closeGo, false);
    SetActive(downGo, false);
    SetActive(upGo, false);
    gameObject()->SetActive(false);
}

void GameOverNewUI::RefreshUI(bool showTry, int coins) {
    showTryRole = showTry;
    if (coins != 0) {
        SetActive(doubleViewGo, true);
        SetActive(claimGo, true);
        StartRoutine(ShowDown());
        // Kept in the member because AfterDoubleCoins pays this same amount later; the label and
        // the payment thus agree.
        gameOverDoubleCoinView = GameDataInfo::Instance().CheckGameOverDoubleCoinView(coins);
        if (label_double != nullptr) label_double->SetText("+" + std::to_string(gameOverDoubleCoinView));
        if (doubleRewardAdOfIconColor != nullptr) doubleRewardAdOfIconColor->Refresh(VideoReady());
    } else {
        // Without coins there is nothing to claim or double, so the lower panel is skipped and the
        // upper one follows the footer directly.
        FooterThenClose(true);
    }
}

void GameOverNewUI::FooterThenClose(bool showUp) {
    if (gameOverScreen == nullptr) return;
    // The animation runs on the screen's routine, not on this object's, so it can finish after
    // this object is gone. The callback checks the reference before it touches a member.
    Ref<GameOverNewUI> self = this;
    gameOverScreen->StartRoutine(gameOverScreen->AnimateFoot([self, showUp] {
        GameOverNewUI* ui = self.Get();
        if (ui == nullptr) return;
        SetActive(ui->closeGo, true);
        if (showUp) ui->ShowUpGo(ui->showTryRole);
    }));
}

Routine GameOverNewUI::ShowDown() {
    SetActive(downGo, true);
    if (doubleViewButton != nullptr) doubleViewButton->SetInteractable(false);
    if (downAnim != nullptr) {
        downAnim->Play();
        const auto clip = downAnim->clip();
        // Holds the buttons back for the length of the clip. Without an animation or a clip they
        // are unlocked at once.
        if (clip) co_await WaitForSeconds(clip->length());
    }
    if (doubleViewButton != nullptr) doubleViewButton->SetInteractable(true);
    Taps(graphic_double, true);
    Taps(graphic_claim, true);
}

void GameOverNewUI::OnClaimClick() {
    // Claiming and doubling exclude each other, and a second tap on claim ends here because
    // MarkClaimed has run by then.
    if (gameOverScreen == nullptr || gameOverScreen->claimed() || gameOverScreen->doubled()) return;
    // The coins were credited as the screen showed: the claim only records and celebrates them.
    const int n = gameOverScreen->creditedCoins();
    gameOverScreen->MarkClaimed();
    OlmoCloud::Instance().Statistics("", "", "get_coins_in_game_run", 0, n, nullptr);
    Taps(graphic_claim, false);
    Taps(graphic_double, false);
    GameDataInfo::Instance().DonotClickDoubleCoinView();
    GameDataInfo::Instance().SaveIfDirty();
    StartRoutine(ClaimEffect());
}

Routine GameOverNewUI::ClaimEffect() {
    // The panel stays until the particles have faded: a lifetime of 1 second gives a wait of 1.2
    // seconds, and without an effect it is 0.2.
    float wait = 0.2f;
    if (ps_claim != nullptr) {
        ps_claim->Play();
        wait += ps_claim->main().startLifetimeMultiplier();
    }
    co_await WaitForSeconds(wait);
    HideDown(false);
}

void GameOverNewUI::OnDoubleClick() {
    showConfirmPopup = false;
    if (gameOverScreen != nullptr) gameOverScreen->RequestDoubleVideo();
}

// Pays only the bonus. With 100 coins from the run and a bonus of 150, the balance grows by 150
// and the popup shows 250. With no coins the offer is just locked and nothing is paid or shown.
void GameOverNewUI::AfterDoubleCoins(int coins) {
    Taps(graphic_claim, false);
    Taps(graphic_double, false);
    if (coins <= 0) return;
    // The run's coins are in the balance already: the bonus is added now and saved, and the reward
    // popup shows the whole doubled amount without paying it a second time.
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetAmountOfCoins(GameDataInfo::AddSaturated(profile.amountOfCoins(), gameOverDoubleCoinView));
    profile.SaveIfDirty();
    Ref<GameOverNewUI> self = this;
    FreeRewardManager::Instance().SetFreeRewardType(
        RewardType::Coins, GameDataInfo::AddSaturated(coins, gameOverDoubleCoinView), "get_coins_in_game_run",
        [self] {
            // The lower panel closes from the popup's callback; the reference covers the case that
            // this object is gone by then.
            if (GameOverNewUI* ui = self.Get()) ui->HideDown(true);
        },
        true);
}

void GameOverNewUI::HideDown(bool isClickDouble) {
    if (showConfirmPopup)
        if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopup("");
    SetActive(downGo, false);
    if (doubleViewButton != nullptr) doubleViewButton->SetInteractable(false);
    // The argument is turned round: a claim passes false and so brings up the upper panel, while a
    // doubled reward gets only the footer and the close button.
    FooterThenClose(!isClickDouble);
}

void GameOverNewUI::ShowUpGo(bool showTry) {
    SetActive(upGo, true);
    StartRoutine(ScaleUp(0.0f, 1.0f, 0.2f, false));
    // Drops the trial of an earlier showing. If showTry is false, no manager exists or no trial is
    // valid, it stays empty, and an empty trial selects the lottery below.
    trialInfo.reset();
    if (showTry)
        if (const TrialManager* trials = TrialManager::Instance())
            trialInfo = trials->SelectValidlyTrialInfo();
    const bool ready = VideoReady();
    SetActive(tryCharacterGo, trialInfo.has_value());
    SetActive(lotteryGo, !trialInfo.has_value());
    if (trialInfo) {
        FollowVideo(tryRewardAdOfIconColor, ps_try, ready);
        if (tryIcon != nullptr && !trialInfo->icon.empty())
            ImageEx::SetSpriteWithBuffer(tryIcon, trialInfo->icon);
    } else {
        FollowVideo(lotteryRewardAdOfIconColor, ps_lotter_try, ready);
    }
}

Routine GameOverNewUI::ScaleUp(float from, float to, float duration, bool hideAtEnd) {
    if (upGo == nullptr) co_return;
    // The panel can be destroyed while the routine waits for the next frame, so the reference is
    // tested again after each wait.
    Ref<GameObject> panel = upGo;
    const Vector3 start = Vector3::one() * from;
    const Vector3 end = Vector3::one() * to;
    for (float f = 0.0f; f < 1.0f; f += Time::deltaTime() / duration) {
        if (!panel) co_return;
        panel->transform()->SetLocalScale(Vector3::Slerp(start, end, f));
        co_await NextFrame();
    }
    if (!panel) co_return;
    // The loop ends before it draws the last step. With a duration of 0.2 and frames of 0.05
    // seconds, f takes about 0, 0.25, 0.5 and 0.75, and this line sets the exact end scale.
    panel->transform()->SetLocalScale(end);
    if (hideAtEnd) panel->SetActive(false);
}

void GameOverNewUI::OnTryClick() {
    if (gameOverScreen != nullptr) gameOverScreen->RequestTrialVideo();
}

void GameOverNewUI::AfterTryCharacter() {
    SetActive(upGo, false);
}

void GameOverNewUI::OnLotteryClick() {
    // Set before the push, so the wheel already has its origin when it opens.
    WheelSurfPopup::screenUI = ScreenUI::GameOverUI;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(WheelSurfPopup::kName);
}

void GameOverNewUI::OnLotteryPlayed() {
    // Shrinks from the present scale, so a panel that is still growing doesn't jump to full size
    // first. One axis is enough because ScaleUp sets all three alike. The panel is switched off at
    // the end.
    const float from = upGo != nullptr ? upGo->transform()->localScale().x : 1.0f;
    StartRoutine(ScaleUp(from, 0.0f, 0.5f, true));
}
