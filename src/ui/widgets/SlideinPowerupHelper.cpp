/*
 * Runs a panel of power-up buttons from offer to withdrawal. ShowPowerups slides in the buttons
 * whose Check passes, subscribes to the events that end the offer and starts a countdown, which
 * Update runs down. The timer, the jetpack event, game over and the save-me popup lead to
 * HidePowerups, which also drops the per-offer subscriptions. A button reports its click by index,
 * and that index selects the kind in types.
 */
#include "ui/widgets/SlideinPowerupHelper.h"

#include "character/Flypack.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "run/EndlessManager.h"
#include "run/GameStats.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/SlideinPowerupButton.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SlideinPowerupHelper>("SlideinPowerupHelper")
        .RequireTransform("RectTransform")
        .Field("powerupButtons", &SlideinPowerupHelper::powerupButtons)
        .Field("types", &SlideinPowerupHelper::types)
        .Field("center", &SlideinPowerupHelper::center)
        .Field("positionOff", &SlideinPowerupHelper::positionOff)
        .Field("positionOn", &SlideinPowerupHelper::positionOn)
        .Field("off", &SlideinPowerupHelper::off);
    return true;
}();

constexpr float kShowSeconds = 5.0f;

}  // namespace

// ShowPowerups may already have set the panel up, and a second setup would put the buttons back at
// their hidden places.
void SlideinPowerupHelper::Start() {
    if (!_hasInited) InitHelper();
}

void SlideinPowerupHelper::InitHelper() {
    GameDataInfo& profile = GameDataInfo::Instance();
    for (size_t i = 0; i < powerupButtons.size(); ++i) {
        SlideinPowerupButton* button = powerupButtons[i];
        if (button == nullptr) continue;
        // A button without a matching entry in types gets _notset.
        const PropType type = i < types.size() ? types[i] : PropType::_notset;
        // With the default step of 120, button 2 starts at y 170 + 240 = 410.
        button->InitSlideinButton(this, static_cast<int>(i), type, positionOff + off * static_cast<float>(i));
        // Removing first keeps one handler per button when setup runs again.
        profile.onPowerupAmountChanged.Remove(button, &SlideinPowerupButton::UpdateAmount);
        profile.onPowerupAmountChanged.Add(button, &SlideinPowerupButton::UpdateAmount);
    }
    curOff = positionOff;
    curOn = positionOn;
    _hasInited = true;
}

// Both the offer's events and the buttons' stock updates are released, so neither calls into this
// panel after it is gone.
void SlideinPowerupHelper::OnDestroy() {
    Unsubscribe();
    GameDataInfo& profile = GameDataInfo::Instance();
    for (SlideinPowerupButton* button : powerupButtons)
        if (button != nullptr)
            profile.onPowerupAmountChanged.Remove(button, &SlideinPowerupButton::UpdateAmount);
}

void SlideinPowerupHelper::OnEnable() {
    if (UIScreenController* ui = UIScreenController::Instance()) {
        // Paired with OnDisable; the removal guards against a double entry.
        ui->OnChangedScreen.Remove(this, &SlideinPowerupHelper::ScreenDidChange);
        ui->OnChangedScreen.Add(this, &SlideinPowerupHelper::ScreenDidChange);
    }
}

void SlideinPowerupHelper::OnDisable() {
    if (UIScreenController* ui = UIScreenController::Instance())
        ui->OnChangedScreen.Remove(this, &SlideinPowerupHelper::ScreenDidChange);
}

void SlideinPowerupHelper::ShowPowerups() {
    if (!_hasInited) InitHelper();
    curOff = positionOff;
    curOn = positionOn;
    if (center) {
        int offered = 0;
        for (SlideinPowerupButton* button : powerupButtons)
            if (button != nullptr && button->Check()) ++offered;
        // Half the group's length. Three buttons 120 apart move back by 120, so from 170 they
        // stand at 50, 170 and 290.
        const Vector3 back = off * (0.5f * static_cast<float>(offered - 1));
        // With none offered the shift would be minus half a step, so it is not applied.
        if (offered > 0) {
            curOff = curOff - back;
            curOn = curOn - back;
        }
        int k = 0;
        for (SlideinPowerupButton* button : powerupButtons) {
            if (button == nullptr || !button->Check()) continue;
            // Counts only offered buttons, so a centred group has no gaps.
            const Vector3 step = off * static_cast<float>(k++);
            button->Show(curOff + step, curOn + step);
        }
    } else {
        for (size_t i = 0; i < powerupButtons.size(); ++i) {
            SlideinPowerupButton* button = powerupButtons[i];
            if (button == nullptr || !button->Check()) continue;
            // Uses the button's own index, so a button that is not offered leaves its slot empty.
            const Vector3 step = off * static_cast<float>(i);
            button->Show(curOff + step, curOn + step);
        }
    }
    // Showing again during an offer would otherwise add the handlers twice.
    Unsubscribe();
    if (Flypack* flypack = Flypack::Instance())
        flypack->OnHidTurboHeadstartButtons.Add(this, &SlideinPowerupHelper::HideForJetpack);
    if (EndlessManager* endless = EndlessManager::Instance())
        endless->OnGameOver.Add(this, &SlideinPowerupHelper::OnGameOver);
    subscribed_ = true;
    // A repeated call restarts the full countdown.
    showDuration = kShowSeconds;
    updating_ = true;
}

void SlideinPowerupHelper::Update() {
    if (!updating_) return;
    // Counts on scaled time, so slowing the game stretches the offer.
    showDuration -= Time::deltaTime();
    if (showDuration > 0.0f) return;
    HidePowerups(false);
    updating_ = false;
}

void SlideinPowerupHelper::Unsubscribe() {
    // Makes repeated calls harmless: HidePowerups and OnDestroy both come here whether or not an
    // offer is open.
    if (!subscribed_) return;
    subscribed_ = false;
    if (Flypack* flypack = Flypack::Instance())
        flypack->OnHidTurboHeadstartButtons.Remove(this, &SlideinPowerupHelper::HideForJetpack);
    if (EndlessManager* endless = EndlessManager::Instance())
        endless->OnGameOver.Remove(this, &SlideinPowerupHelper::OnGameOver);
}

void SlideinPowerupHelper::HidePowerups(bool instant) {
    Unsubscribe();
    for (size_t i = 0; i < powerupButtons.size(); ++i)
        HidePowerup(instant, static_cast<int>(i));
}

void SlideinPowerupHelper::HidePowerup(bool instant, int index) {
    // The index is checked here because the method is public and takes it from its callers.
    if (index < 0 || index >= static_cast<int>(powerupButtons.size())) return;
    if (SlideinPowerupButton* button = powerupButtons[static_cast<size_t>(index)])
        button->Hide(instant, curOff + off * static_cast<float>(index));
}

void SlideinPowerupHelper::SlideinPowerupClicked(int index) {
    // Checked against types rather than the buttons, since the kind is looked up there.
    if (index < 0 || index >= static_cast<int>(types.size())) return;
    const PropType kind = types[static_cast<size_t>(index)];
    // The two kinds with an immediate effect each start it, report to the tasks and slide their
    // own button away. The other buttons stay until the offer ends.
    if (kind == PropType::scorebooster) {
        GameStats::Instance().SetScoreBoosterActivated(true);
        TasksManager::Instance().PlayerDidThis(TaskTarget::ScoreBooster, 1, -1);
        OnScoreBoostActivated.Invoke();
        HidePowerup(false, index);
    } else if (kind == PropType::headsprint) {
        if (EndlessManager* endless = EndlessManager::Instance()) endless->Megaheadstart();
        HidePowerup(false, index);
        TasksManager::Instance().PlayerDidThis(TaskTarget::Headstart, 1, -1);
    }
    // Reached for each kind with a valid index, including those without a branch above.
    GameDataInfo::Instance().UseUpgrade(kind);
}

void SlideinPowerupHelper::HideForJetpack() {
    HidePowerups(false);
}

void SlideinPowerupHelper::OnGameOver(GameStats& stats) {
    (void)stats;
    HidePowerups(false);
    // Stops the countdown, so Update does not hide the buttons a second time.
    updating_ = false;
}

void SlideinPowerupHelper::ScreenDidChange(const std::string& screenOrPopupName) {
    // Other screens and popups leave the offer open.
    if (screenOrPopupName != "SaveMePopup") return;
    HidePowerups(false);
    updating_ = false;
}
