/*
 * Keeps one persistent manager object and prepares the popup for a price the player cannot pay.
 * Init creates the object on demand, while Start and OnDestroy keep the shared reference in step
 * with the component's life. SetupNativePopup stores the content before it pushes the popup, so
 * GetPopupData already has it when the popup reads it.
 */
#include "shop/InAppManager.h"

#include "core/text/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/PlayerPrefs.h"
#include "ui/framework/UIScreenController.h"

namespace {
engine::Ref<InAppManager> _instance;
}  // namespace

void InAppManager::Init() {
    if (_instance) return;
    engine::GameObject* go = engine::GameObject::Create("InAppManager");
    engine::Object::DontDestroyOnLoad(go);
    // Set here without waiting for Start, so instance() can return the component at once.
    _instance = go->AddComponent<InAppManager>();
}

InAppManager* InAppManager::instance() {
    Init();
    return _instance.Get();
}

void InAppManager::Start() {
    if (_instance && _instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    _instance = this;
}

void InAppManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live instance.
    if (_instance.Get() == this) _instance = nullptr;
}

void InAppManager::SetupNativePopup(int cost, int amount, InAppDataType type) {
    // With cost 30 and amount 29 one unit is missing and the singular text is used; from two on it
    // is the plural.
    const int missing = cost - amount;
    std::string title;
    std::string description;
    const char* textKey = nullptr;
    if (type == InAppDataType::Key) {
        title = Localization::Get("NotEnoughGems");
        textKey = missing > 1 ? "You_Need_Gems" : "You_Need_Gem";
    } else if (type == InAppDataType::Coin) {
        title = Localization::Get("NotEnoughCoins");
        textKey = missing > 1 ? "You_Need_Coins" : "You_Need_Coin";
    }
    // The colour tags close and reopen around the number, which gives it a colour of its own
    // inside the sentence.
    if (textKey != nullptr)
        description = "<color=#234A7D>" +
                      Localization::Format(textKey, "</color> <color=#FC8800>" + std::to_string(missing) +
                                                        "</color> <color=#234A7D>") +
                      " </color>";
    // Leaves before _popupData is replaced, so earlier content stays readable.
    if (!UIScreenController::isInstanced()) return;
    _popupData = std::make_shared<PopupData>(PopupData{type, title, description, amount});
    UIScreenController::Instance()->PushPopup("NotEnoughPopup");
}

bool InAppManager::CheckOnceGiftExist() {
    for (const std::string& id : onceBillIds)
        if (!engine::PlayerPrefs::HasKey("PaymentResult_" + id)) return true;
    return false;
}
