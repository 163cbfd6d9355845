/*
 * Runs the settings popup: it draws the player's name, flag and weekly score, and handles
 * renaming, language choice and rating. Init wires the buttons, OnEnable and OnDisable pair the
 * ServerManager callbacks, and each callback redraws just the part that changed. The chosen
 * language lives in PlayerPrefs under "InitLanguage" and is read from there whenever it is needed,
 * so the popup keeps no copy of its own. Scene references are checked before use, so a layout may
 * leave some of them unset.
 */
#include "ui/screens/SettingsPopup.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "core/text/Localization.h"
#include "core/text/Localize.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/CountryCode.h"
#include "online/FacebookManger.h"
#include "online/PlayerName.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServerManager.h"
#include "online/ShownPlayerName.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/BottomManager.h"
#include "ui/screens/FrontUI.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

// Eleven entries, so valid language indices run from 0 to 10.
constexpr int kLanguageCount = static_cast<int>(std::size(SettingsPopup::kLanguages));

const bool registered = [] {
    ComponentRegistry::Register<SettingsPopup>("SettingsPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("scoreLbl", &SettingsPopup::scoreLbl)
        .Field("countryCodeSpr", &SettingsPopup::countryCodeSpr)
        .Field("playerNameLbl", &SettingsPopup::playerNameLbl)
        .Field("changeNameSprs", &SettingsPopup::changeNameSprs)
        .Field("changeNameGraphic", &SettingsPopup::changeNameGraphic)
        .Field("changeNameButton", &SettingsPopup::changeNameButton)
        .Field("settingPanel", &SettingsPopup::settingPanel)
        .Field("changeNamePanel", &SettingsPopup::changeNamePanel)
        .Field("changeLanguagePanel", &SettingsPopup::changeLanguagePanel)
        .Field("languageText", &SettingsPopup::languageText)
        .Field("languageButtonsBg", &SettingsPopup::languageButtonsBg)
        .Field("inputField", &SettingsPopup::inputField)
        .Field("inputName", &SettingsPopup::inputName)
        .Field("localize", &SettingsPopup::localize)
        .Field("changeNameCloseButton", &SettingsPopup::changeNameCloseButton)
        .Field("submitNameButton", &SettingsPopup::submitNameButton)
        .Field("openLanguageButton", &SettingsPopup::openLanguageButton)
        .Field("closeLanguageButton", &SettingsPopup::closeLanguageButton)
        .Field("urlButton", &SettingsPopup::urlButton)
        .Field("rateButton", &SettingsPopup::rateButton)
        .Field("languageButtons", &SettingsPopup::languageButtons);
    return true;
}();

// Binds one action to a button under the given key. Removing the key first keeps a repeated Init
// from stacking listeners, which would run the action twice per tap. An unassigned button is
// skipped.
template <class F>
void Hook(ui::Button* button, const void* key, F&& f) {
    if (button == nullptr) return;
    button->onClick.Remove(key);
    button->onClick.Add(key, std::forward<F>(f));
}

}  // namespace

void SettingsPopup::Init() {
    UIBaseScreen::Init();
    Hook(changeNameButton, this, [this] { OnChangeNameClick(); });
    Hook(changeNameCloseButton, this, [this] { OnChangeNameCloseClick(); });
    Hook(submitNameButton, this, [this] { SubmitNameClick(); });
    Hook(openLanguageButton, this, [this] { OpenLanguagePanel(); });
    Hook(closeLanguageButton, this, [this] { CloseLanguagePanel(); });
    Hook(urlButton, this, [this] { URL(); });
    Hook(rateButton, this, [this] { Rate(); });
    // The index is captured by value, so each button keeps its own: the third button passes 2,
    // which is German. The button order must therefore match kLanguages; ChangeGameLanguage
    // ignores an index past the table.
    for (int k = 0; k < static_cast<int>(languageButtons.size()); ++k)
        Hook(languageButtons[static_cast<size_t>(k)], this, [this, k] { ChangeGameLanguage(k); });
}

void SettingsPopup::OnEnable() {
    Network::ServerManager& values = Network::ServerManager::Instance();
    // The popup itself is the key for all three callbacks, and OnDisable must remove them with the
    // same key because the lambdas hold a raw pointer to it.
    values.RegisterOnPlayerNameChange(this, [this] { RefreshName(); });
    values.RegisterOnCountryCodeChange(this, [this] { RefreshFlag(); });
    values.RegisterOnScoreChange(this, [this] { RefreshScore(); });
}

void SettingsPopup::OnDisable() {
    Network::ServerManager& values = Network::ServerManager::Instance();
    values.UnregisterOnPlayerNameChange(this);
    values.UnregisterOnCountryCodeChange(this);
    values.UnregisterOnScoreChange(this);
}

void SettingsPopup::Show() {
    UIBaseScreen::Show();
    // Changes that arrive while the popup is disabled reach no callback, so showing it redraws all
    // three values.
    RefreshName();
    RefreshFlag();
    RefreshScore();
}

void SettingsPopup::Hide() {
    // Routines are stopped first, so none is still running when the base class hides the popup.
    StopAllRoutines();
    UIBaseScreen::Hide();
}

void SettingsPopup::RefreshName() {
    if (playerNameLbl != nullptr) playerNameLbl->SetText(Network::ShownPlayerName());
    // One flag drives the whole rename button: its material, its touch handling and its
    // interactable state change together.
    const bool canRename = Network::ServerManager::Instance().CanUploadPlayerName();
    InitAssets* assets = InitAssets::Instance();
    // Without InitAssets there is no material to choose, and the images keep the one they have;
    // touch handling and the button state are still updated below.
    Material* material = assets == nullptr ? nullptr
                         : canRename       ? assets->uguiDefault
                                           : assets->GetUguiGrayMaterial();
    for (ui::Image* image : changeNameSprs) {
        if (image == nullptr) continue;
        if (assets != nullptr) image->SetMaterial(material);
        image->SetRaycastTarget(canRename);
    }
    if (changeNameGraphic != nullptr && assets != nullptr) changeNameGraphic->SetMaterial(material);
    if (changeNameButton != nullptr) changeNameButton->SetInteractable(canRename);
}

void SettingsPopup::RefreshFlag() {
    Network::CountryCode* code = Network::ServerManager::Instance().CountryCode();
    const std::string value = code != nullptr ? code->Value() : std::string();
    // The sprite name is the country code plus a suffix, so "DE" gives "DE@3x"; a missing or empty
    // code falls back to the NOTSET sprite.
    ImageEx::SetSpriteWithBuffer(countryCodeSpr, value.empty() ? "NOTSET@3x" : value + "@3x");
}

void SettingsPopup::RefreshScore() {
    const Network::Score* score = Network::ServerManager::Instance().Score_Week();
    // Dashes mean there is no score object; a real score of zero is shown as "0".
    if (scoreLbl != nullptr) scoreLbl->SetText(score != nullptr ? std::to_string(score->score()) : "----");
}

void SettingsPopup::OnChangeNameClick() {
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(true);
    const std::string name = Network::ShownPlayerName();
    // The field starts with the name currently shown, or with "player" when there is none, so it
    // does not open empty.
    if (inputField != nullptr) inputField->SetText(name.empty() ? "player" : name);
}

void SettingsPopup::OnChangeNameCloseClick() {
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(false);
}

void SettingsPopup::SubmitNameClick() {
    // The panel closes whatever was typed. An empty result after trimming is dropped without an
    // upload.
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(false);
    const std::string name =
        Network::TrimTypedName(inputField != nullptr ? inputField->text() : std::string());
    if (name.empty()) return;
    // The label is not touched here; it is redrawn when the name-change callback runs RefreshName.
    Network::ServerManager::Instance().UploadPlayerName(name);
}

// Turns the stored name into an index by exact, case-sensitive comparison: "Turkish" gives 7. A
// value that is not in the table counts as 0, English.
int SettingsPopup::StoredLanguage() {
    const std::string stored = PlayerPrefs::GetString("InitLanguage", "English");
    for (int k = 0; k < kLanguageCount; ++k)
        if (stored == kLanguages[k]) return k;
    return 0;
}

// Lights the background at index k and turns the others off. An index outside the table leaves the
// language text as it was.
void SettingsPopup::Highlight(int k) {
    for (int i = 0; i < static_cast<int>(languageButtonsBg.size()); ++i)
        if (GameObject* bg = languageButtonsBg[static_cast<size_t>(i)]) bg->SetActive(i == k);
    if (languageText != nullptr && k >= 0 && k < kLanguageCount) languageText->SetText(kLanguages[k]);
}

void SettingsPopup::OpenLanguagePanel() {
    if (changeLanguagePanel != nullptr) changeLanguagePanel->SetActive(true);
    if (settingPanel != nullptr) settingPanel->SetActive(false);
    // The highlight is recomputed from the stored choice on each opening.
    Highlight(StoredLanguage());
}

void SettingsPopup::ChangeGameLanguage(int k) {
    if (k < 0 || k >= kLanguageCount) return;
    const std::string stored = PlayerPrefs::GetString("InitLanguage", "English");
    // Compares names rather than indices. With an unknown stored value the panel highlights
    // English, yet tapping English still goes through and stores a valid name.
    if (stored == kLanguages[k]) return;
    Highlight(k);
    PlayerPrefs::SetString("InitLanguage", kLanguages[k]);
    if (GlobalInit* init = GlobalInit::Instance()) init->defaultLanguage = kLanguages[k];
    // The language must be set before OnLocalize below, so that the text refreshes in the new
    // language.
    Localization::SetLanguage(kLanguages[k]);
    if (localize != nullptr) localize->OnLocalize();
}

void SettingsPopup::CloseLanguagePanel() {
    if (settingPanel != nullptr) settingPanel->SetActive(true);
    if (changeLanguagePanel != nullptr) changeLanguagePanel->SetActive(false);
    // The bottom bar and the front screen lie outside this popup, so they are refreshed on
    // closing, whether or not the language changed. The cast yields null when the cached screen is
    // absent or of another type, and the refresh is then skipped.
    if (BottomManager* bar = BottomManager::Instance()) bar->Init();
    if (UIScreenController* ui = UIScreenController::Instance())
        if (auto* front = dynamic_cast<FrontUI*>(ui->GetScreenFromCache("FrontUI"))) front->RefreshPlay();
}

void SettingsPopup::URL() {
    Network::FacebookManger::Instance()->URL();
}

void SettingsPopup::Rate() {
    VellSdk::Instance().Rate();
    // The flag is set by the tap itself; whether the player really leaves a rating is not checked.
    GameDataInfo::Instance().SetHasRated(true);
}
