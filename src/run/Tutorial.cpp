#include "run/Tutorial.h"

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/UIGuildNotify.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<Tutorial>("Tutorial")
        .Field("displayText", &Tutorial::displayText)
        .Field("text", &Tutorial::text)
        .Field("displayMesh", &Tutorial::displayMesh)
        .Field("meshDir", &Tutorial::meshDir)
        .Field("endTutorial", &Tutorial::endTutorial);
    return true;
}();

}  // namespace

void Tutorial::Start() {
    game = Game::Instance();
    if (game && !hasInited) {
        character = game->character;
        trackController = TrackController::Instance();
        hasInited = true;
    }
}

void Tutorial::OnTriggerExit(Collider* other) {
    if (other == nullptr || other->gameObject()->name() != "Character") return;
    if (character && character->stopColliding) return;
    // The message (the localised `text` through the slide-in controller) shows here once the
    // localisation and the slide-ins exist.
    if (displayMesh && game) {
        // The in-run screen's swipe hint (IngameScreen::TutorialTeach) takes this over once it exists:
        // it shows the hint and freezes the game the same way.
        game->TutorialPause(meshDir);
    }
    if (endTutorial) {
        PlayerPrefsDict::SetInt("UMOnTutorialSingleRun", 1);
        PlayerPrefsDict::SetInt("TutorialSingleRunFirstSave", 1);
        PlayerPrefsDict::SetInt("IsNewPlayGame", 1);
        if (trackController) trackController->SetIsRunningOnTutorialTrack(false);
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetTutorialCompleted(true);
        profile.SetSliverChestContainerCount(profile.numberOfRuns());
        if (UIGuildNotify* guide = UIGuildNotify::Instance()) {
            guide->OnEnd(UIGuildNotify::Type::Start, 0, 0);
            guide->OnStart(UIGuildNotify::Type::Start, 2);
            guide->OnStart(UIGuildNotify::Type::Recycle, 0);
        }
        // The in-run screen's top-right part (IngameScreen::showTopRight) is shown here once it exists.
    }
}
