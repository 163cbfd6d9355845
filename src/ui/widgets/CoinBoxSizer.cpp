/*
 * Shows the profile's coin and key amounts and keeps them current through change events,
 * subscribed in OnEnable and dropped in OnDisable. Init chooses which halves show, places the box
 * and, on its first call, fills the labels. SetUpdateAutomatically can hold back coin updates,
 * while key updates have no such switch.
 */
#include "ui/widgets/CoinBoxSizer.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<CoinBoxSizer>("CoinBoxSizer")
        .RequireTransform("RectTransform")
        .Field("_coinsParent", &CoinBoxSizer::_coinsParent)
        .Field("_keysParent", &CoinBoxSizer::_keysParent)
        .Field("rectTransform", &CoinBoxSizer::rectTransform)
        .Field("coinAmountLabel", &CoinBoxSizer::coinAmountLabel)
        .Field("keyAmountLabel", &CoinBoxSizer::keyAmountLabel)
        .Field("_depthOffset_default", &CoinBoxSizer::_depthOffset_default);
    return true;
}();

// An unset parent counts as shown, so a label without one still updates.
bool Shown(const GameObject* go) {
    return go == nullptr || go->activeSelf();
}

}  // namespace

void CoinBoxSizer::OnEnable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Removing before adding keeps a single subscription per event, however often this runs.
    profile.onCoinsChanged.Remove(this, &CoinBoxSizer::OnCoinsChanged);
    profile.onCoinsChanged.Add(this, &CoinBoxSizer::OnCoinsChanged);
    profile.onKeysChanged.Remove(this, &CoinBoxSizer::OnKeysChanged);
    profile.onKeysChanged.Add(this, &CoinBoxSizer::OnKeysChanged);
    // Changes made while disabled reached no handler, so the labels are read afresh.
    if (isInitialized) Refresh();
}

void CoinBoxSizer::OnDisable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.onCoinsChanged.Remove(this, &CoinBoxSizer::OnCoinsChanged);
    profile.onKeysChanged.Remove(this, &CoinBoxSizer::OnKeysChanged);
}

void CoinBoxSizer::EnableElements(bool coinsEnabled, bool keysEnabled) {
    // The change handlers skip a hidden half, so its label keeps its old amount until the next
    // change or Refresh after it is shown.
    if (_coinsParent != nullptr) _coinsParent->SetActive(coinsEnabled);
    if (_keysParent != nullptr) _keysParent->SetActive(keysEnabled);
}

void CoinBoxSizer::Init(bool coinsEnabled, bool keysEnabled) {
    EnableElements(coinsEnabled, keysEnabled);
    parentAnchor =
        transform()->parent() != nullptr ? dynamic_cast<ui::RectTransform*>(transform()->parent()) : nullptr;
    if (parentAnchor != nullptr) {
        // The parent's anchored position becomes this object's local position, with the depth
        // taken from _depthOffset_default.
        const Vector2 at = parentAnchor->anchoredPosition();
        transform()->SetLocalPosition(Vector3(at.x, at.y, _depthOffset_default));
    }
    if (!isInitialized) {
        Refresh();
        isInitialized = true;
    }
    const UIScreenController* ui = UIScreenController::Instance();
    // This comes after the placement above, so if rectTransform is this object's own, the fixed
    // offset wins.
    if (ui != nullptr && ui->curDeviceType == UIScreenController::DeviceType::iPhoneX &&
        rectTransform != nullptr)
        rectTransform->SetAnchoredPosition(Vector2(0.0f, -132.0f));
}

void CoinBoxSizer::Refresh() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    if (coinAmountLabel != nullptr) coinAmountLabel->SetText(std::to_string(profile.amountOfCoins()));
    if (keyAmountLabel != nullptr) keyAmountLabel->SetText(std::to_string(profile.amountOfKeys()));
}

void CoinBoxSizer::OnCoinsChanged() {
    // Skipped changes are not queued. If the balance goes from 100 to 150 to 180 while updates are
    // held back, the label stays at 100 and jumps to 180 when they resume.
    if (!_updateAutomatically || !Shown(_coinsParent) || coinAmountLabel == nullptr) return;
    coinAmountLabel->SetText(std::to_string(GameDataInfo::Instance().amountOfCoins()));
}

void CoinBoxSizer::OnKeysChanged() {
    if (!Shown(_keysParent) || keyAmountLabel == nullptr) return;
    keyAmountLabel->SetText(std::to_string(GameDataInfo::Instance().amountOfKeys()));
}

void CoinBoxSizer::SetUpdateAutomatically(bool value) {
    _updateAutomatically = value;
    if (value) Refresh();
}
