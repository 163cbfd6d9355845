/*
 * Turns the runner's exit from a trigger volume into tutorial steps. Start caches the game objects
 * the zone needs, and OnTriggerExit then carries out whichever of the three actions its flags
 * select. The ending zone also saves the completion and moves the guide on.
 */
#include "run/Tutorial.h"

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "core/text/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/UIGuildNotify.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/IngameScreen.h"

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
    // Without a game nothing is cached and hasInited stays false, so the later uses of these
    // references check them first.
    if (game && !hasInited) {
        character = game->character;
        trackController = TrackController::Instance();
        hasInited = true;
    }
}

namespace {

IngameScreen* InRunScreen() {
    UIScreenController* ui = UIScreenController::Instance();
    // The cast gives null when the cached screen is absent or of another type, and callers then
    // skip the screen step.
    return ui != nullptr ? dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI")) : nullptr;
}

}  // namespace

void Tutorial::OnTriggerExit(Collider* other) {
    // The runner is recognised by the exact object name, so renaming that object would silence
    // every tutorial zone.
    if (other == nullptr || other->gameObject()->name() != "Character") return;
    if (character && character->stopColliding) return;
    // The three flags are tested independently, so one zone can show a message, give the swipe
    // hint and end the tutorial on the same exit.
    if (displayText) {
        if (UISliderInController* slideIns = UISliderInController::Instance())
            slideIns->QueueMessage(Localization::Get(text));
    }
    if (displayMesh) {
        if (IngameScreen* screen = InRunScreen()) screen->TutorialTeach(meshDir);
    }
    if (endTutorial) {
        PlayerPrefsDict::SetInt("UMOnTutorialSingleRun", 1);
        PlayerPrefsDict::SetInt("TutorialSingleRunFirstSave", 1);
        PlayerPrefsDict::SetInt("IsNewPlayGame", 1);
        if (trackController) trackController->SetIsRunningOnTutorialTrack(false);
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetTutorialCompleted(true);
        // Stores the current number of runs, so a player with 1 run gets the value 1.
        profile.SetSliverChestContainerCount(profile.numberOfRuns());
        if (UIGuildNotify* guide = UIGuildNotify::Instance()) {
            // Closes step 0 before opening step 2. AdStrategy asks whether this same step 0 is
            // finished before it allows the start ad or the icon ad.
            guide->OnEnd(UIGuildNotify::Type::Start, 0, 0);
            guide->OnStart(UIGuildNotify::Type::Start, 2);
            guide->OnStart(UIGuildNotify::Type::Recycle, 0);
        }
        if (IngameScreen* screen = InRunScreen()) screen->showTopRight();
    }
}
