/*
 * Shows the coin and key balances and a restore button. The profile's change events drive the
 * labels while the panel is enabled, and the balances are read afresh from the profile on each
 * update. Init must run before OnEnable refreshes the labels; until then it only subscribes.
 */
#include "ui/screens/TopPanel.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/AdStrategy.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<TopPanel>("TopPanel")
        .RequireTransform("RectTransform")
        .Field("coinAmountLabel", &TopPanel::coinAmountLabel)
        .Field("keyAmountLabel", &TopPanel::keyAmountLabel)
        .Field("restoreGo", &TopPanel::restoreGo);
    return true;
}();

}  // namespace

void TopPanel::SetUpdateAutomatically(bool value) {
    _updateAutomatically = value;
    // Changes that came while updating was off were dropped by the handlers. If coins went from
    // 120 to 150 meanwhile, the label still says 120 until this refresh.
    if (value) {
        OnCoinsChanged();
        OnKeysChanged();
    }
}

void TopPanel::Init() {
    UIBaseScreen::Init();
    if (restoreGo != nullptr)
        if (auto* button = restoreGo->GetComponent<engine::ui::Button>()) {
            // Removing the old listener first keeps one restore call per tap if Init runs again.
            button->onClick.Remove(this);
            button->onClick.Add(this, [this] { OnRestoreClick(); });
        }
    isInitialized = true;
    OnCoinsChanged();
    OnKeysChanged();
}

void TopPanel::Show() {
    UIBaseScreen::Show();
    // The static flag is read at each Show, so changing it while the panel is visible has no
    // effect until the next one.
    if (restoreGo != nullptr) restoreGo->SetActive(restoreEnable);
}

void TopPanel::OnEnable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Each handler is removed before it is added, so enabling twice does not subscribe it twice.
    profile.onCoinsChanged.Remove(this, &TopPanel::OnCoinsChanged);
    profile.onCoinsChanged.Add(this, &TopPanel::OnCoinsChanged);
    profile.onKeysChanged.Remove(this, &TopPanel::OnKeysChanged);
    profile.onKeysChanged.Add(this, &TopPanel::OnKeysChanged);
    // Catches up with balances that changed while the panel was disabled and unsubscribed.
    if (isInitialized) {
        OnCoinsChanged();
        OnKeysChanged();
    }
}

void TopPanel::OnDisable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.onCoinsChanged.Remove(this, &TopPanel::OnCoinsChanged);
    profile.onKeysChanged.Remove(this, &TopPanel::OnKeysChanged);
}

void TopPanel::OnRestoreClick() {
    if (AdStrategy* ads = AdStrategy::Instance()) ads->Restore();
}

void TopPanel::OnCoinsChanged() {
    // With automatic updating off, the event still arrives but the label keeps its last text.
    if (_updateAutomatically && coinAmountLabel != nullptr)
        coinAmountLabel->SetText(std::to_string(GameDataInfo::Instance().amountOfCoins()));
}

void TopPanel::OnKeysChanged() {
    if (_updateAutomatically && keyAmountLabel != nullptr)
        keyAmountLabel->SetText(std::to_string(GameDataInfo::Instance().amountOfKeys()));
}
