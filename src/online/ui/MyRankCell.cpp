/*
 * Draws the player's own row from the current values of ServerManager and the profile, keeping
 * just the list type and the portrait texture itself. UpdateUI stores the type and runs the
 * Refresh methods; between such calls, the change events registered in OnEnable rerun the one
 * Refresh method concerned. Renaming runs beside this: OnChangeNameClick opens the panel, and
 * SubmitNameClick checks the typed text and hands it to ServerManager. The name label is written
 * in RefreshPlayerName, not by the submit itself.
 */
#include "online/ui/MyRankCell.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "online/CountryCode.h"
#include "online/FacebookManger.h"
#include "online/PictureUrl.h"
#include "online/PlayerName.h"
#include "online/RankID.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServerManager.h"
#include "online/ShownPlayerName.h"
#include "online/services/ImageManager.h"
#include "online/ui/TopRunCell.h"

namespace {

// The initialiser runs during static initialisation, so the type is registered without a call from
// elsewhere; the constant exists to trigger it.
const bool registration = [] {
    engine::ComponentRegistry::Register<MyRankCell>("MyRankCell")
        .Field("rankLabel", &MyRankCell::rankLabel)
        .Field("scoreLabel", &MyRankCell::scoreLabel)
        .Field("nameLabel", &MyRankCell::nameLabel)
        .Field("flagImage", &MyRankCell::flagImage)
        .Field("vipBadge", &MyRankCell::vipBadge)
        .Field("headImage", &MyRankCell::headImage)
        .Field("changeNameButton", &MyRankCell::changeNameButton)
        .Field("changeNamePanel", &MyRankCell::changeNamePanel)
        .Field("inputField", &MyRankCell::inputField)
        .Field("submitNameButton", &MyRankCell::submitNameButton)
        .Field("changeNameCloseButton", &MyRankCell::changeNameCloseButton);
    return true;
}();

// Removing the key's handler before adding the new one keeps a repeated call from stacking two
// handlers, which would run the action twice per press.
template <class F>
void Hook(engine::ui::Button* button, const void* key, F&& f) {
    if (button == nullptr) return;
    button->onClick.Remove(key);
    button->onClick.Add(key, std::forward<F>(f));
}

}  // namespace

void MyRankCell::Awake() {
    if (rankLabel != nullptr) rankLabel->SetText("--");
    if (scoreLabel != nullptr) scoreLabel->SetText("-----");
    // A player name is free text, so markup typed into it must appear as plain characters instead
    // of styling the label.
    if (nameLabel != nullptr) nameLabel->SetSupportRichText(false);
    Hook(changeNameButton, this, [this] { OnChangeNameClick(); });
    Hook(submitNameButton, this, [this] { SubmitNameClick(); });
    Hook(changeNameCloseButton, this, [this] { OnChangeNameCloseClick(); });
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(false);
}

// The callbacks capture this object, so each registration needs its counterpart in OnDisable under
// the same key; one left behind could call into a destroyed cell. The subscription badge has no
// event here and changes through UpdateUI.
void MyRankCell::OnEnable() {
    Network::ServerManager& values = Network::ServerManager::Instance();
    values.RegisterOnPlayerNameChange(this, [this] { RefreshPlayerName(); });
    values.RegisterOnPictrueUrlChange(this, [this] { RefreshHead(); });
    values.RegisterOnScoreChange(this, [this] { RefreshScore(); });
    values.RegisterOnRankIDChange(this, [this] { RefreshRankID(); });
    values.RegisterOnCountryCodeChange(this, [this] { RefreshCountryCode(); });
}

void MyRankCell::OnDisable() {
    Network::ServerManager& values = Network::ServerManager::Instance();
    values.UnregisterOnPlayerNameChange(this);
    values.UnregisterOnPictrueUrlChange(this);
    values.UnregisterOnScoreChange(this);
    values.UnregisterOnRankIDChange(this);
    values.UnregisterOnCountryCodeChange(this);
}

void MyRankCell::Show() {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The profile flag is cleared after the panel has been opened. If renaming is not possible
    // yet, the flag stays set and a later Show tries again.
    if (!profile.autoShowChangePlayerName() || !Network::ServerManager::Instance().CanUploadPlayerName())
        return;
    OnChangeNameClick();
    profile.SetAutoShowChangePlayerName(false);
}

void MyRankCell::UpdateUI(int type) {
    // Stored before the refreshes because RefreshScore and RefreshRankID read it to decide what to
    // print.
    type_ = type;
    RefreshPlayerName();
    RefreshScore();
    RefreshRankID();
    RefreshCountryCode();
    RefreshSubscription();
    RefreshHead();
}

void MyRankCell::RefreshPlayerName() {
    if (nameLabel != nullptr) nameLabel->SetText(Network::ShownPlayerName());
    if (changeNameButton != nullptr)
        changeNameButton->SetInteractable(Network::ServerManager::Instance().CanUploadPlayerName());
}

void MyRankCell::RefreshScore() {
    if (scoreLabel == nullptr) return;
    const Network::Score* week = Network::ServerManager::Instance().Score_Week();
    // The type is tested first, so a week score of 500 prints "500" for type 0 but "0" for types 1
    // and 2. The dashes mean that type 0 has no score record.
    scoreLabel->SetText(type_ != 0        ? std::string("0")
                        : week != nullptr ? std::to_string(week->score())
                                          : std::string("-----"));
}

void MyRankCell::RefreshRankID() {
    if (rankLabel == nullptr) return;
    const Network::RankID* rank = Network::ServerManager::Instance().RankID_Week();
    // The null test must stand before the read of rankID(). A rank of 12 prints "12" for type 0
    // and "--" for another type; -1 counts as no rank.
    const bool known = type_ == 0 && rank != nullptr && rank->rankID() != -1;
    rankLabel->SetText(known ? std::to_string(rank->rankID()) : std::string("--"));
}

void MyRankCell::RefreshCountryCode() {
    Network::CountryCode* code = Network::ServerManager::Instance().CountryCode();
    // Without a country record SetFlag still runs, with an empty code, so the choice of what to
    // show then is left to it.
    TopRunCell::SetFlag(flagImage, code != nullptr ? code->Value() : std::string());
}

void MyRankCell::RefreshSubscription() {
    if (vipBadge != nullptr) vipBadge->SetActive(GameDataInfo::Instance().hasSubscribed());
}

void MyRankCell::RefreshHead() {
    if (headImage == nullptr) return;
    Network::PictureUrl* url = Network::ServerManager::Instance().PictureUrl();
    // The image is given a raw pointer, so head_ shares ownership to keep the texture alive while
    // it is on show.
    head_ = url != nullptr ? ImageManager::Instance().GetTexture(url->Value()) : nullptr;
    headImage->SetTexture(head_.get());
    // With no texture the whole image object is hidden, and a later refresh that finds one brings
    // it back.
    headImage->gameObject()->SetActive(head_ != nullptr);
}

void MyRankCell::OnChangeNameClick() {
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(true);
    // Filled on each opening, so text abandoned in an earlier edit does not come back.
    if (inputField != nullptr) inputField->SetText(Network::ShownPlayerName());
}

void MyRankCell::SubmitNameClick() {
    // The panel closes whatever was typed; a rejected name gives no message here.
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(false);
    const std::string name =
        Network::TrimTypedName(inputField != nullptr ? inputField->text() : std::string());
    Network::ServerManager& values = Network::ServerManager::Instance();
    Network::PlayerName* current = values.PlayerName();
    // The comparison uses the stored name, not the one ShownPlayerName returns for the label. A
    // missing record, an empty result after trimming or an unchanged name ends here without an
    // upload.
    if (current == nullptr || name.empty() || name == current->Value()) return;
    values.UploadPlayerName(name);
}

void MyRankCell::OnChangeNameCloseClick() {
    if (changeNamePanel != nullptr) changeNamePanel->SetActive(false);
}
