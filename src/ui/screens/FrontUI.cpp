/*
 * Runs the main menu in two steps. Show settles whether a new day began, refreshes buttons, red
 * dots and guide hints and requests campaign data; AfterShow lets one frame pass and then
 * InShowAfterTween decides which greeting popups to queue. The steps share newDay and _showTimes:
 * the first sets the flag, the second reads both and only then clears the one and advances the
 * other. What must outlast a session, such as counts, dates and marks of popups already shown,
 * lives in GameDataInfo and PlayerPrefs.
 */
#include "ui/screens/FrontUI.h"

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/text/Localize.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/EnumTable.h"
#include "engine/lang/Format.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/MarathonLotteryBtn.h"
#include "meta/MarathonSpinManager.h"
#include "meta/UIGuildNotify.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "sdk/AdStrategy.h"
#include "sdk/Bubble.h"
#include "sdk/PomotionInfoHelper.h"
#include "sdk/VellSdk.h"
#include "shop/CharacterSpecialsInfo.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/HelmetManager.h"
#include "shop/InAppManager.h"
#include "shop/TrialManager.h"
#include "shop/christmasbtu.h"
#include "ui/framework/NotificationsObserver.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/CoverUI.h"
#include "ui/screens/TopManager.h"

using namespace engine;

namespace {

// Lets only the first Awake register the reset callback. The callback clears this flag too, so the
// first Awake after a reset registers again.
bool staticsRegistered = false;

const bool registered = [] {
    ComponentRegistry::Register<FrontUI>("FrontUI")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("bubble", &FrontUI::bubble)
        .Field("giftButton", &FrontUI::giftButton)
        .Field("play", &FrontUI::play)
        .Field("buttons", &FrontUI::buttons)
        .Field("pomotionInfoHelper", &FrontUI::pomotionInfoHelper)
        .Field("marathonLotteryBtn", &FrontUI::marathonLotteryBtn)
        .Field("adPackBtn", &FrontUI::adPackBtn);
    return true;
}();

// No notifier in the scenes: every guide counts as started and finished.
bool GuideFinished(UIGuildNotify::Type type, int id) {
    UIGuildNotify* guide = UIGuildNotify::Instance();
    return guide == nullptr || guide->IsFinished(type, id);
}

// A greeting popup: queued, and marked as shown by itself for the ad strategy.
void Queue(const char* popup) {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->QueuePopup(popup);
    if (AdStrategy* ads = AdStrategy::Instance()) ads->autoShowPopup = true;
}

}  // namespace

bool FrontUI::IsNewDay() {
    // Both sides are UTC dates: a local date on one side resets the day for hours off UTC.
    const int days = (Clock::UtcNow().Date() - GameDataInfo::Instance().lastPlayDate().Date()).Days();
    // A negative difference counts as well: with a last play date of 10 March, a clock set back to
    // 9 March gives -1 and starts a new day. From 23:59 to 00:01 UTC gives 1, although two minutes
    // passed.
    return days != 0;
}

void FrontUI::Awake() {
    if (!staticsRegistered) {
        staticsRegistered = true;
        Singletons::Register([] {
            opened = false;
            staticsRegistered = false;
        });
    }
    if (UIGuildNotify* guide = UIGuildNotify::Instance(); guide != nullptr && play != nullptr)
        guide->SetTarget(UIGuildNotify::Type::Start, 0, 0, play->transform());
}

void FrontUI::OnDestroy() {
    // The action registered in Init captures this, so it has to go before the object does.
    NotificationsObserver::instance().UnRegisterNotificationAction(this);
}

void FrontUI::Init() {
    UIBaseScreen::Init();
    _showTimes = 0;
    newDay = false;
    // Starts from the stored count, so game overs of an earlier session don't bring up the trial
    // popup by themselves. With 5 stored, the later test sees 5 against 5 and waits until the
    // count changes.
    _lastGameoverScreenShowCountForTrailRole = GameDataInfo::Instance().gameOverScreenShowCount();
    NotificationsObserver::instance().RegisterNotificationAction(this, [this] { UpdateTips(); });
    SendFirstUnlockEvents();
}

// Reports each unlocked character and helmet once. The enum entry's name is the PlayerPrefs key
// that marks it as sent, so renaming an entry sends its event again. As Init is the caller,
// something unlocked during play is reported at the next Init.
void FrontUI::SendFirstUnlockEvents() {
    GameDataInfo& profile = GameDataInfo::Instance();
    for (const auto& [type, name] : EnumTable<Characters::CharacterType>::entries) {
        if (type == Characters::CharacterType::none || !profile.IsCharacterTypeUnlock(type)) continue;
        if (PlayerPrefs::GetInt(name, 0) != 0) continue;
        VellSdk::Instance().TrackEventToFirebase(Format("user_role{0}", Characters::GetIdByCharType(type)),
                                                 "");
        PlayerPrefs::SetInt(name, 1);
    }
    for (const auto& [type, name] : EnumTable<Helmets::HelmType>::entries) {
        if (type == Helmets::HelmType::notset || !HelmetManager::Instance().isHelmetUnlocked(type)) continue;
        if (PlayerPrefs::GetInt(name, 0) != 0) continue;
        VellSdk::Instance().TrackEventToFirebase(Format("user_board{0}", Helmets::GetIdByHelmType(type)), "");
        PlayerPrefs::SetInt(name, 1);
    }
}

void FrontUI::ShowBubble(bool on) {
    if (bubble != nullptr) bubble->Active(on);
}

void FrontUI::GainFocus() {
    UIBaseScreen::GainFocus();
    ShowBubble(true);
    // Has the last word on the bubble: it overrides the line before and hides the bubble while
    // guide step 4 is unfinished.
    RefreshGuild();
    UpdateTips();
}

void FrontUI::LooseFocus() {
    UIBaseScreen::LooseFocus();
    ShowBubble(false);
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) guide->Cancel();
}

void FrontUI::Hide() {
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) guide->Cancel();
    UIBaseScreen::Hide();
}

void FrontUI::SetMainCamera() {
    SetMainCameraEnable(true);
}

void FrontUI::UpdateTips() {
    NotificationsObserver::instance().SetNotificationShow(gameObject());
}

void FrontUI::RefreshPlay() {
    if (play == nullptr) return;
    for (Localize* text : play->GetComponentsInChildren<Localize>(true))
        text->OnLocalize();
}

void FrontUI::CheckGiftButtonShow() {
    if (giftButton != nullptr) giftButton->SetActive(InAppManager::CheckOnceGiftExist());
}

// The opened flag is static, so one queued popup blocks this for every instance until the statics
// are reset. The pack may be null and is tested before its Check is called.
bool FrontUI::canShowChristmas() {
    if (opened) return false;
    const CollectUpgradeManager::Pack* pack = CollectUpgradeManager::Instance().GetRolePack();
    return pack != nullptr && GuideFinished(UIGuildNotify::Type::Once, 1) && pack->Check();
}

// Compares before it stores today's date, so a second call on the same day returns false. The
// newDay member therefore carries the news on to the popup step. The per-day counters restart
// here, and the player stops being new at the first change of day.
bool FrontUI::CheckNewDay() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (!IsNewDay()) return false;
    profile.SetLastPlayDate(Clock::UtcNow().Date());
    profile.SetGameOverFullAdCount(0);
    profile.SetMainScreenShowCount(0);
    profile.SetGameOverScreenShowCount(0);
    profile.SetDayFreeVideoGetCoinAmount(8);
    profile.SetIsNewPlayer(false);
    newDay = true;
    return true;
}

void FrontUI::RefreshGuild() {
    UIGuildNotify* guide = UIGuildNotify::Instance();
    const bool guiding = guide != nullptr && guide->Check_Start(0, 0);
    if (TopManager* top = TopManager::Instance()) top->RefreshGuild(guiding);
    // Without a notifier this is true while guiding above is false, so the whole menu is shown and
    // no hint is active.
    const bool allowed = GuideFinished(UIGuildNotify::Type::Once, 4);
    for (GameObject* button : buttons)
        if (button != nullptr) button->SetActive(allowed);
    ShowBubble(allowed);
}

void FrontUI::Show() {
    UIBaseScreen::Show();
    CheckNewDay();
    // The cover screen began the day before the first show: its new day counts here.
    if (_showTimes == 0 && CoverUI::newDay) {
        newDay = true;
        // Cleared once taken over, so that the same day start isn't counted a second time.
        CoverUI::newDay = false;
    }
    RefreshGuild();
    UpdateTips();
    CheckGiftButtonShow();
    if (AdStrategy* ads = AdStrategy::Instance()) ads->CloseBanner();
    if (marathonLotteryBtn != nullptr) marathonLotteryBtn->CheckShow();
    if (adPackBtn != nullptr) adPackBtn->CheckShow();
    CollectUpgradeManager::Instance().RequestCampaignInfo();
    MarathonSpinManager::Instance().RequestCampaignCommon();
    GameDataInfo& profile = GameDataInfo::Instance();
    if (PlayerPrefs::GetInt("AutoShowCollect", 0) == 1 && profile.tutorialCompleted() &&
        GuideFinished(UIGuildNotify::Type::Once, 1)) {
        // The request is used up before the pack is looked up: without an active pack it lapses.
        // While the tutorial or the guide is unfinished it stays at 1 and waits for a later show.
        PlayerPrefs::SetInt("AutoShowCollect", 0);
        if (CollectUpgradeManager::Instance().GetActiveRolePack() != nullptr)
            Queue("ActiviteCollectionPopup");
    }
}

Routine FrontUI::AfterShow() {
    co_await NextFrame();
    InShowAfterTween();
}

void FrontUI::InShowAfterTween() {
    GameDataInfo& profile = GameDataInfo::Instance();
    bool trialQueued = false;
    if (profile.tutorialCompleted() && GuideFinished(UIGuildNotify::Type::Once, 4)) {
        // Counts the campaign and discount popups queued in this pass. The promotion joins only
        // after at most one of them: one pack gives 1 and lets it through, two packs give 2 and
        // hold it back.
        int c = 0;
        // Each campaign pack greets once per title and version.
        for (const CollectUpgradeManager::Pack& pack : CollectUpgradeManager::Instance().packs) {
            const std::string seen = pack.title + "_" + pack.version;
            // A pack that fails its Check isn't marked as seen, so it can still greet later. Title
            // "A" with version "2" is stored as "A_2"; version "3" makes a new key and greets
            // again.
            if (!pack.Check() || PlayerPrefs::GetInt(seen, 0) != 0) continue;
            PlayerPrefs::SetInt(seen, 1);
            if (Game* game = Game::Instance()) game->QueuePopup(pack.title);
            if (AdStrategy* ads = AdStrategy::Instance()) ads->autoShowPopup = true;
            ++c;
        }
        // Only on the first show of the session, and then either on a new player's second launch
        // or on a new day.
        if (InAppManager::CheckOnceGiftExist() && _showTimes == 0 &&
            ((profile.isNewPlayer() && profile.openAppCount() == 2) || newDay)) {
            Queue("DiscountPopup");
            ++c;
        }
        if (c <= 1 && profile.openAppCount() > 1 && _showTimes == 0 && !hasPomotionInfoPopup &&
            pomotionInfoHelper != nullptr && pomotionInfoHelper->isShow) {
            hasPomotionInfoPopup = true;
            Queue("PromotionInfoPopup");
        }
        if (canShowChristmas()) {
            // Set here and not in canShowChristmas, which stays a pure question that can be asked
            // without using up the popup.
            opened = true;
            if (UIScreenController* ui = UIScreenController::Instance()) ui->QueuePopup("HolidayAD_Popup");
        }
        // Day 0, the day of installation, passes. Only a clock that stands before the installation
        // date gives a negative value and blocks the popup.
        const int daysSinceInstall = (Clock::UtcNow().Date() - profile.firstInstallDate().Date()).Days();
        if (daysSinceInstall >= 0 && profile.shouldShowDailyLandingPopup() &&
            !profile.hasShowDailyLandingPopup() && GuideFinished(UIGuildNotify::Type::Once, 4)) {
            Queue("DailyRewardsPopup");
            // Both flags change together with the queueing, so the next show doesn't queue the
            // popup again.
            profile.SetShouldShowDailyLandingPopup(false);
            profile.SetHasShowDailyLandingPopup(true);
        }
        // False means that a trial is available but hasn't been queued in this pass. It starts as
        // true so that the game-over rule below stays off when there is no trial at all.
        bool t = true;
        TrialManager* trials = TrialManager::Instance();
        if (trials != nullptr && trials->currentTrialInfo.has_value() && !trials->nothingElse &&
            trials->CheckOnMainScreen()) {
            t = false;
            // The new-day offer raises the popup count but isn't held back by the limit of 4 that
            // applies below.
            if (!profile.isNewPlayer() && newDay) {
                profile.SetShowTrialPopupCount(profile.showTrialPopupCount() + 1);
                OlmoCloud::Instance().Statistics("", "", "Try_popup_auto", 0, 0, nullptr);
                Queue("TrialPopup");
                t = true;
                trialQueued = true;
            }
        }
        const int gameOvers = profile.gameOverScreenShowCount();
        // The limit is tested before the count is raised: at 4 the popup still comes and leaves 5,
        // which blocks the next one. The game-over count must also have changed since the last
        // pass and be at least 4.
        if (profile.showTrialPopupCount() <= 4 && !t &&
            gameOvers != _lastGameoverScreenShowCountForTrailRole && gameOvers >= 4) {
            profile.SetShowTrialPopupCount(profile.showTrialPopupCount() + 1);
            OlmoCloud::Instance().Statistics("", "", "Try_popup_auto", 0, 0, nullptr);
            Queue("TrialPopup");
            profile.SetGameOverScreenShowCount(0);
            trialQueued = true;
        }
        if (trials != nullptr) trials->preUseTryRole = false;
        // Read again rather than taken from gameOvers, because the count may just have gone back
        // to 0. Keeping the old 4 would make the next climb to 4 look unchanged and skip the
        // popup.
        _lastGameoverScreenShowCountForTrailRole = profile.gameOverScreenShowCount();
    }
    Game* game = Game::Instance();
    // Stands outside the guide check above, but gives way when a trial was queued in this pass.
    // The pointer tests come before the uses of the sale info, so their order matters.
    if (profile.numberOfRuns() == 5 && !trialQueued && !profile.hasShowCharacterSpectialsPopup() &&
        game != nullptr && game->characterSpecialsInfo != nullptr &&
        game->CanGetRemoteConfigCharacterSales() && game->characterSpecialsInfo->end_date > Clock::UtcNow() &&
        !profile.IsCharacterTypeUnlock(game->characterSpecialsInfo->characterType)) {
        profile.SetHasShowCharacterSpectialsPopup(true);
        Queue("CharSpecialsPopup");
    }
    profile.SetMainScreenShowCount(profile.mainScreenShowCount() + 1);
    // Cleared only after the last reader, and also when the guide kept the popups back. The show
    // counter below likewise moves last, since the conditions above take 0 to mean the first show.
    newDay = false;
    ++_showTimes;
}
