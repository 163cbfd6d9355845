/*
 * Does the title screen's start work and then lets a tap lead on. Show keeps the last play date,
 * makes the new-day reset and starts StartChecks, which compares times, updates the profile and
 * may push popups. Only at its end does it set canChange, and until then OnClick does nothing.
 */
#include "ui/screens/CoverUI.h"

#include "core/profile/GameDataInfo.h"
#include "decoration/DataBase.h"
#include "decoration/DialogueDatas.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/lang/TimeSpan.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/CompensatePopup.h"
#include "online/OlmoCloud.h"
#include "online/ServeTimeUpdate.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/FrontUI.h"

using namespace engine;

namespace {

bool staticsRegistered = false;

const bool registered = [] {
    ComponentRegistry::Register<CoverUI>("CoverUI")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("background", &CoverUI::background);
    return true;
}();

// 23:59:00 of a date.
DateTime EndOfDay(const DateTime& t) {
    return t.Date() + TimeSpan::FromMinutes(23.0 * 60.0 + 59.0);
}

}  // namespace

void CoverUI::Init() {
    UIBaseScreen::Init();
    // The reset callback is registered once. It also clears this guard, so the first Init after a
    // reset registers it again.
    if (!staticsRegistered) {
        staticsRegistered = true;
        Singletons::Register([] {
            newDay = false;
            staticsRegistered = false;
        });
    }
    if (background != nullptr)
        if (auto* button = background->gameObject()->GetComponent<ui::Button>()) {
            // Removing first keeps a repeated Init from leaving two listeners, which would push
            // two screens on one tap.
            button->onClick.Remove(this);
            button->onClick.Add(this, [this] { OnClick(); });
        }
}

void CoverUI::SetMainCamera() {
    SetMainCameraEnable(false);
}

void CoverUI::Show() {
    UIBaseScreen::Show();
    newDay = false;
    GameDataInfo& profile = GameDataInfo::Instance();
    // Must be read before SetLastPlayDate below, or a new day would measure the absence from today
    // and the return reward would not come.
    lastPlayDateBeforeShow_ = profile.lastPlayDate();
    if (FrontUI::IsNewDay()) {
        profile.SetLastPlayDate(Clock::UtcNow().Date());
        profile.SetGameOverFullAdCount(0);
        profile.SetMainScreenShowCount(0);
        profile.SetGameOverScreenShowCount(0);
        profile.SetDayFreeVideoGetCoinAmount(8);
        profile.SetIsNewPlayer(false);
        PlayerPrefs::SetInt("ChangeScreenAdShowCount", 0);
        SendUMEventMessage();
        newDay = true;
    }
    StartRoutine(StartChecks());
}

void CoverUI::SendUMEventMessage() {
    GameDataInfo& profile = GameDataInfo::Instance();
    const int n = profile.AmountOfClickDayFreeCoins();
    static constexpr const char* kEvents[] = {"get_online_reward_1time", "get_online_reward_2time",
                                              "get_online_reward_3time", "get_online_reward_4time",
                                              "get_online_reward_5time"};
    // A count of 3 sends "get_online_reward_3time", 6 or more share the event ending in an
    // underscore, and 0 sends nothing. The count is cleared in each case.
    if (n >= 6)
        OlmoCloud::Instance().Statistics("", "", "get_online_reward_5time_", 0, 0, nullptr);
    else if (n >= 1)
        OlmoCloud::Instance().Statistics("", "", kEvents[n - 1], 0, 0, nullptr);
    profile.SetAmountOfClickDayFreeCoins(0);
}

void CoverUI::CheckReturnTime(DateTime now) {
    // Measured to 23:59 of the present day: last played on day 10, day 12 gives 2 days 23:59 and
    // no reward, day 13 gives 3 days 23:59 and the popup.
    const TimeSpan away = EndOfDay(now) - lastPlayDateBeforeShow_;
    if (away >= TimeSpan::FromDays(3.0))
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("ReturnRewardPopup");
}

void CoverUI::HandleServerTime() {
    CheckReturnTime(Network::ServeTimeUpdate::Instance()->ServerDateTime());
}

Routine CoverUI::StartChecks() {
    co_await WaitForSeconds(0.5f);
    GameDataInfo& profile = GameDataInfo::Instance();
    if (Network::ServeTimeUpdate::Instance()->ServerTimeValid()) {
        HandleServerTime();
    } else {
        const DateTime utcNow = Clock::UtcNow();
        // The stored time is a day's 23:59, so the one-minute margin keeps it from moving on
        // before that day is over.
        if (utcNow - profile.LastPlayTime() > TimeSpan::FromMinutes(1.0))
            profile.SetLastPlayTime(EndOfDay(utcNow));
        // With 23:59 of day 10 stored, a clock before 23:59 of day 9 is flagged; an earlier hour
        // on day 10 is not.
        if (utcNow < profile.LastPlayTime() - TimeSpan::FromDays(1.0)) profile.SetChangeLocalTime(true);
    }
    if (profile.UpdateFromLastApp() && profile.Version() <= 3) profile.SetVersion(4);
    if (!profile.isFirstOpenUpdate()) {
        int coins = 0;
        int keys = 0;
        Cultivate::DataBase::Instance().Check(coins, keys);
        if (coins != 0 || keys != 0) {
            // If only one amount is nonzero the other takes its default: 500 coins and 0 keys are
            // offered as 500 and 10.
            CompensatePopup::coins = coins != 0 ? coins : 1000;
            CompensatePopup::keys = keys != 0 ? keys : 10;
            if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("CompensatePopup");
        }
    }
    co_await NextFrame();
    canChange = true;
    hasShowed = true;
}

void CoverUI::OnClick() {
    if (!canChange) return;
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) return;
    // A new player's story panel comes with the dialogue; until its screen exists the main menu shows.
    if (!GameDataInfo::Instance().dialogueCompleted() &&
        Resources::Exists("Prefabs/UGUI/Screens/StoryPanel")) {
        Dialogue::DialogueDatas::Instance().Load();
        ui->PushScreen("StoryPanel");
    } else {
        ui->PushScreen("FrontUI");
    }
}
