/*
 * Shows a finished race's result, pays its prize and lets a reward video double it. Show compares
 * the race manager's finish count with paidRace_: a new count pays, reports and resets doubled_,
 * while a known one just redraws the stored prize. A click on the double button goes through
 * offer_, whose result returns to OnFreeView, which adds the second half and withdraws the offer.
 * OnEnable and OnDisable attach and detach both the offer callback and the click handler.
 */
#include "ui/screens/RaceGameOverScreen.h"

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/FreeRewardManager.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "meta/UIGuildNotify.h"
#include "online/OlmoCloud.h"
#include "run/GlobalInit.h"
#include "run/RaceGameOverCell.h"
#include "run/RaceManager.h"
#include "run/Record.h"
#include "sdk/AdStrategy.h"
#include "ui/framework/UIModelController.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<RaceGameOverScreen>("RaceGameOverScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("one", &RaceGameOverScreen::one)
        .Field("two", &RaceGameOverScreen::two)
        .Field("three", &RaceGameOverScreen::three)
        .Field("coinLbl", &RaceGameOverScreen::coinLbl)
        .Field("coinRectTrans", &RaceGameOverScreen::coinRectTrans)
        .Field("doubleCollider", &RaceGameOverScreen::doubleCollider)
        .Field("characterGo", &RaceGameOverScreen::characterGo)
        .Field("characterTip", &RaceGameOverScreen::characterTip)
        .Field("bottomAnchor", &RaceGameOverScreen::bottomAnchor)
        .Field("footerAnim", &RaceGameOverScreen::footerAnim);
    return true;
}();

void Statistic(const std::string& name, int number) {
    OlmoCloud::Instance().Statistics("", "", name, 0, number, nullptr);
}

ui::Button* DoubleButton(ui::Graphic* graphic) {
    return graphic != nullptr ? graphic->GetComponent<ui::Button>() : nullptr;
}

// All conditions must hold: a screen controller, a network, a device type other than iPhoneX, and
// no purchase that removes ads.
bool BannerAllowed() {
    const UIScreenController* ui = UIScreenController::Instance();
    return ui != nullptr && GlobalInit::CheckNetwork() &&
           ui->curDeviceType != UIScreenController::DeviceType::iPhoneX &&
           !GameDataInfo::Instance().hasRemoveAds();
}

}  // namespace

void RaceGameOverScreen::OnEnable() {
    // The callback captures this, so the Disable in OnDisable has to stay paired with it.
    offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        OnFreeView(type, id, tag, adType);
    });
    if (ui::Button* b = DoubleButton(doubleCollider)) {
        // Removing first keeps a single handler when the object is enabled repeatedly; two would
        // request the video twice for one click.
        b->onClick.Remove(this, &RaceGameOverScreen::OnDoubleClick);
        b->onClick.Add(this, &RaceGameOverScreen::OnDoubleClick);
    }
    const UIScreenController* ui = UIScreenController::Instance();
    const bool tall = ui != nullptr && ui->curDeviceType == UIScreenController::DeviceType::iPhoneX;
    // On the iPhoneX device type the bottom group is raised by 102 units; on others it is set back
    // to 0.
    if (bottomAnchor != nullptr) bottomAnchor->SetAnchoredPosition(Vector2(0.0f, tall ? 102.0f : 0.0f));
}

void RaceGameOverScreen::OnDisable() {
    offer_.Disable();
    if (ui::Button* b = DoubleButton(doubleCollider))
        b->onClick.Remove(this, &RaceGameOverScreen::OnDoubleClick);
}

void RaceGameOverScreen::SetMainCamera() {
    SetMainCameraEnable(false);
}

void RaceGameOverScreen::FillRows() {
    const Record* record = Record::Instance();
    if (record == nullptr) return;
    const int ranking = record->ranking();
    RaceGameOverCell* rows[] = {one, two, three};
    // Both arrays run in finishing order, so index i stands for place i + 1. With a ranking of 2,
    // the second row is the one that gets true as its last argument.
    const SingleRaceHandleData* racers[] = {record->first(), record->middle(), record->last()};
    for (int i = 0; i < 3; ++i) {
        if (rows[i] == nullptr) continue;
        // A missing opponent leaves its row out.
        rows[i]->gameObject()->SetActive(racers[i] != nullptr);
        if (racers[i] == nullptr) continue;
        const SingleRaceHandleData& r = *racers[i];
        rows[i]->Set(r.time, r.coutryCode, r.playerName, r.character, r.themeId, i + 1 == ranking);
    }
}

void RaceGameOverScreen::Show() {
    PlayerPrefsDict::SetInt("IsNewPlayRace", 1);
    const RaceManager* race = RaceManager::Instance();
    // Without a race manager the id is 0, which still differs from the initial paidRace_ of -1, so
    // the first show counts as a new race.
    const int raceId = race != nullptr ? race->FinishCount() : 0;
    // A return to this screen from another one shows the same race: nothing is paid or counted again.
    const bool fresh = raceId != paidRace_;
    // doubled_ may still belong to the previous race here, as it is reset further down; testing
    // fresh first lets a new race have its offer regardless.
    SetDoubleView(fresh || !doubled_);
    UIBaseScreen::Show();
    UpdateTips();
    Record* record = Record::Instance();
    FillRows();
    if (!fresh) {
        // Redraws what was paid: a second place shows 300, or 600 once doubled.
        if (coinLbl != nullptr) coinLbl->SetText(std::to_string(doubled_ ? 2 * prize_ : prize_));
        if (doubled_) SetDoubleView(false);
        if (footerAnim != nullptr) footerAnim->Play();
        return;
    }
    // Stored before anything is paid, so a later Show with the same finish count takes the branch
    // above.
    paidRace_ = raceId;
    doubled_ = false;
    Statistic("game_mode_race", 0);
    // A missing record counts as third place and so pays 100.
    const int ranking = record != nullptr ? record->ranking() : 3;
    prize_ = Prize(ranking);
    if (coinLbl != nullptr) coinLbl->SetText(std::to_string(prize_));
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetAmountOfCoins(profile.amountOfCoins() + prize_);
    Statistic("get_coins_race_endrun", prize_);
    TasksManager& tasks = TasksManager::Instance();
    // The win task needs first place, while the RunRace side mission below counts any place.
    if (ranking == 1) tasks.PlayerDidThis(TaskTarget::WinRace, 1, -1);
    if (BannerAllowed()) {
        if (AdStrategy* ads = AdStrategy::Instance()) ads->ShowBanner(VellSdk::POS_BANNER_MIDDLE_TOP);
    }
    tasks.PlayerDidSideMission(TaskTarget::RunRace, 1);
    if (record != nullptr) {
        ++record->raceRunNum;
        ++record->raceRunCount;
    }
    if (characterGo != nullptr) {
        const UIGuildNotify* guide = UIGuildNotify::Instance();
        // The character button stays hidden until the tutorial is completed and the guide reports
        // its step as finished.
        characterGo->SetActive(profile.tutorialCompleted() && guide != nullptr &&
                               guide->IsFinished(UIGuildNotify::Type::Once, 4));
    }
    if (footerAnim != nullptr) footerAnim->Play();
}

void RaceGameOverScreen::Hide() {
    if (UIModelController* models = UIModelController::Instance()) models->ClearModels(true);
    if (AdStrategy* ads = AdStrategy::Instance()) ads->CloseBanner();
    UIBaseScreen::Hide();
}

void RaceGameOverScreen::SetDoubleView(bool active) {
    // The argument can only be lowered here: a request to show the offer is dropped if no video is
    // ready or the network is absent.
    if (!VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag) || !GlobalInit::CheckNetwork())
        active = false;
    if (doubleCollider != nullptr) {
        doubleCollider->SetRaycastTarget(active);
        doubleCollider->gameObject()->SetActive(active);
    }
    if (coinRectTrans != nullptr) {
        // Only x changes: -110 makes room beside the button, 0 is used without it. The y set in
        // the layout is kept.
        const Vector2 p = coinRectTrans->anchoredPosition();
        coinRectTrans->SetAnchoredPosition(Vector2(active ? -110.0f : 0.0f, p.y));
    }
}

void RaceGameOverScreen::UpdateTips() {
    if (characterTip != nullptr)
        characterTip->SetActive(GameDataInfo::Instance().CanUnlockCharacterOrCTheme());
}

void RaceGameOverScreen::OnDoubleClick() {
    offer_.Request("click_video_double_race");
}

void RaceGameOverScreen::OnFreeView(VellSdk::AdEventType eventType, int id, const std::string& tag,
                                    int type) {
    (void)tag;
    (void)type;
    // Other ad events, and finished videos with another reward id, are ignored.
    if (eventType != VellSdk::AdEventType::RewardAdShowFinished || id != kDoubleRewardId) return;
    // The offer road grants once per show; a prize already doubled is not doubled again.
    if (doubled_) return;
    // Set before the payment, so a repeated finish event stops at the check above.
    doubled_ = true;
    const char* kShow = "show_video_double_race";
    VellSdk::Instance().TrackEvent(kShow, "default,default");
    Statistic(kShow, 0);
    if (coinLbl != nullptr) coinLbl->SetText(std::to_string(2 * prize_));
    // The prize paid at the show stays: the second half is added and saved now, and the reward popup
    // shows the doubled prize without paying it again, so no save in between can lose either half.
    if (prize_ > 0) {
        // For a second place, Show has paid 300; this adds another 300 and the popup displays 600.
        // The addition saturates, so a nearly full balance cannot wrap around.
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetAmountOfCoins(GameDataInfo::AddSaturated(profile.amountOfCoins(), prize_));
        profile.SaveIfDirty();
        FreeRewardManager::Instance().SetFreeRewardType(RewardType::Coins, 2 * prize_, "from_race", nullptr,
                                                        true);
    }
    // Takes the button away and moves the coin figure back to x = 0.
    SetDoubleView(false);
}
