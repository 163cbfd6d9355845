/*
 * Fills the panel that shows the best score and the comparison with the entry last overtaken. Init
 * hides the title and the figure and starts the SetUI routine, which writes the score, makes both
 * visible and asks HighestScoreSystem for its lastBeatenTopRun. With such an entry, RefreshUI
 * fills both rows and the rank animation plays a second later; without one the routine ends there.
 * Every label, picture and animation pointer may be null, and its step is then skipped.
 */
#include "ui/screens/NewHighScoreHandler.h"

#include <algorithm>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "online/PictureUrl.h"
#include "online/PlayerName.h"
#include "online/ServerManager.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "ui/widgets/ImageEx.h"

namespace {

// The lambda runs during static initialisation, so the type is registered without a call from
// elsewhere. The strings are names of their own: renaming a C++ member does not change them.
const bool registration = [] {
    engine::ComponentRegistry::Register<NewHighScoreHandler>("NewHighScoreHandler")
        .RequireTransform("RectTransform")
        .Field("_Title", &NewHighScoreHandler::_Title)
        .Field("_highScoreLbl", &NewHighScoreHandler::_highScoreLbl)
        .Field("_myRankLbl", &NewHighScoreHandler::_myRankLbl)
        .Field("_myScoreLbl", &NewHighScoreHandler::_myScoreLbl)
        .Field("_myNameLbl", &NewHighScoreHandler::_myNameLbl)
        .Field("_myHeadTxt", &NewHighScoreHandler::_myHeadTxt)
        .Field("_otherRankLbl", &NewHighScoreHandler::_otherRankLbl)
        .Field("_otherScoreLbl", &NewHighScoreHandler::_otherScoreLbl)
        .Field("_otherNameLbl", &NewHighScoreHandler::_otherNameLbl)
        .Field("_otherHeadTxt", &NewHighScoreHandler::_otherHeadTxt)
        .Field("upAnim", &NewHighScoreHandler::upAnim);
    return true;
}();

void SetText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Compares addresses, not user ids, so a copy of a built-in entry would not be recognised. Callers
// have to pass the very object that topRuns_AI holds.
bool IsBuiltIn(const HighestScoreSystem* system, const TopRun& entry) {
    if (system == nullptr) return false;
    return std::any_of(system->topRuns_AI.begin(), system->topRuns_AI.end(),
                       [&entry](const std::shared_ptr<TopRun>& ai) { return ai.get() == &entry; });
}

}  // namespace

void NewHighScoreHandler::Init() {
    ImageEx::SetAlpha(_Title, 0.0f);
    ImageEx::SetAlpha(_highScoreLbl, 0.0f);
    StartRoutine(SetUI());
}

engine::Routine NewHighScoreHandler::SetUI() {
    SetText(_highScoreLbl, std::to_string(GameDataInfo::Instance().highestScore()));
    ImageEx::SetAlpha(_Title, 1.0f);
    ImageEx::SetAlpha(_highScoreLbl, 1.0f);
    // Hidden before the early return below, so the animation object stays off when no entry was
    // passed.
    if (upAnim != nullptr) upAnim->gameObject()->SetActive(false);
    HighestScoreSystem* system = HighestScoreSystem::Instance();
    if (system == nullptr || system->lastBeatenTopRun == nullptr) co_return;
    // The local shared_ptr keeps the entry alive, at the same address, while RefreshUI reads it.
    const std::shared_ptr<TopRun> passed = system->lastBeatenTopRun;
    RefreshUI(*passed);
    co_await engine::WaitForSeconds(1.0f);
    if (upAnim != nullptr) {
        upAnim->gameObject()->SetActive(true);
        upAnim->Play();
    }
}

void NewHighScoreHandler::RefreshUI(const TopRun& passed) {
    Network::ServerManager& server = Network::ServerManager::Instance();
    // The player takes over the passed entry's rank and that entry moves one place down: passing
    // rank 4 shows 4 for the player and 5 for the other.
    SetText(_myRankLbl, std::to_string(passed.rank));
    Network::PlayerName* name = server.PlayerName();
    SetText(_myNameLbl, name != nullptr ? name->Value() : "----");
    SetText(_myScoreLbl, std::to_string(GameDataInfo::Instance().highestScore()));
    if (_myHeadTxt != nullptr) {
        Network::PictureUrl* picture = server.PictureUrl();
        const std::shared_ptr<engine::Texture2D> image = picture != nullptr ? picture->Image() : nullptr;
        _myHeadTxt->SetTexture(image.get());
        // Without a picture the whole image object is switched off, so no blank frame is drawn.
        _myHeadTxt->gameObject()->SetActive(image != nullptr);
    }
    // A built-in entry carries its localised name; a server entry is named by what is known of its
    // user, never by the raw user id.
    std::string other = passed.userId;
    if (!IsBuiltIn(HighestScoreSystem::Instance(), passed)) {
        other = server.GetTopRunInfo(passed)->playerName;
        if (other.empty()) other = "----";
    }
    SetText(_otherNameLbl, other);
    SetText(_otherRankLbl, std::to_string(passed.rank + 1));
    SetText(_otherScoreLbl, std::to_string(passed.highestScore));
    if (_otherHeadTxt != nullptr) {
        // The other row shows no picture for either kind of entry; clearing the texture also drops
        // one set earlier.
        _otherHeadTxt->SetTexture(nullptr);
        _otherHeadTxt->gameObject()->SetActive(false);
    }
}
