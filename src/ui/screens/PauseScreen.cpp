/*
 * Pauses the run while the screen is up and handles the two ways out of it. Show stops the game,
 * reports the time spent in the current lane and points the resume button at the screen that fits
 * the game mode. The menu button leaves a race directly, while an endless run first shows the
 * Leaving panel, whose OK button restores the menu state and starts DelayGameOverScreen. That
 * routine sends the run's reports, offers an ad and opens the game-over screen once the ad flag
 * clears.
 */
#include "ui/screens/PauseScreen.h"

#include "character/Character.h"
#include "character/HitByElephant.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "sdk/AdStrategy.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<PauseScreen>("PauseScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("resumeBtnHelper", &PauseScreen::resumeBtnHelper)
        .Field("Leaving", &PauseScreen::Leaving)
        .Field("menuButton", &PauseScreen::menuButton)
        .Field("leavingOkButton", &PauseScreen::leavingOkButton)
        .Field("leavingCloseButton", &PauseScreen::leavingCloseButton);
    return true;
}();

template <class F>
void Hook(engine::ui::Button* button, const void* key, F&& f) {
    if (button == nullptr) return;
    // Removing the key's handler before adding keeps one handler per button even if Init runs
    // again; otherwise one click would act twice.
    button->onClick.Remove(key);
    button->onClick.Add(key, std::forward<F>(f));
}

}  // namespace

void PauseScreen::Init() {
    UIBaseScreen::Init();
    Hook(menuButton, this, [this] { OnMenuClick(); });
    Hook(leavingOkButton, this, [this] { LeavingOK(); });
    Hook(leavingCloseButton, this, [this] { LeavingClose(); });
}

void PauseScreen::OnEnable() {
    // The cast gives null when the cache holds no such screen or one of another type, and the
    // effect clean-up is then skipped.
    if (UIScreenController* ui = UIScreenController::Instance())
        if (auto* ingame = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI")))
            ingame->ClearTuoWeiEffectObj();
    if (HitByElephant* knocked = HitByElephant::Instance()) knocked->ResetObjPos();
}

void PauseScreen::SetMainCamera() {
    SetMainCameraEnable(false);
}

void PauseScreen::Show() {
    UIBaseScreen::Show();
    Game* game = Game::Instance();
    if (game != nullptr) {
        game->TriggerPause(true);
        if (Character* runner = game->character) {
            // Pausing closes the current lane stretch. With a stamp of 40.0 and a pause at 47.8,
            // the task is credited 7 seconds, the fraction being cut. Moving the stamp to now
            // keeps those seconds from being counted again later.
            const float now = engine::Time::time();
            TasksManager::Instance().PlayerDidThis(TaskTarget::StayInOneLane,
                                                   static_cast<int>(now - runner->sameLaneTimeStamp), -1);
            runner->sameLaneTimeStamp = now;
        }
    }
    // Chosen at each Show, since the same screen object can serve a race one time and an endless
    // run the next.
    if (resumeBtnHelper != nullptr)
        resumeBtnHelper->ScreenNameToOpen =
            game != nullptr && game->IsInRaceGame() ? "MatchIngameUI" : "IngameUI";
    // Closes a confirmation that was still open when the screen was last left.
    if (Leaving != nullptr) Leaving->SetActive(false);
    // The headless engine has no collector to ask; unused assets are let go.
    engine::Resources::UnloadUnusedAssets();
}

void PauseScreen::OnMenuClick() {
    Game* game = Game::Instance();
    if (game != nullptr && game->IsInRaceGame()) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->GoToMainMenuFromGame();
        return;
    }
    if (Leaving != nullptr) Leaving->SetActive(true);
}

void PauseScreen::LeavingClose() {
    if (Leaving != nullptr) Leaving->SetActive(false);
}

void PauseScreen::LeavingOK() {
    if (Leaving != nullptr) Leaving->SetActive(false);
    TasksManager::Instance().inRun = false;
    if (Game* game = Game::Instance()) {
        // The game is put back to its top menu while still paused, and only then is the pause
        // lifted.
        game->StartTopMenu();
        game->TriggerPause(false);
    }
    StartRoutine(DelayGameOverScreen());
}

engine::Routine PauseScreen::DelayGameOverScreen() {
    EndlessManager* endless = EndlessManager::Instance();
    if (endless != nullptr) endless->UM_OnSingleRunDuration();
    // The value 1 marks a report still due; writing 2 afterwards makes it go out once.
    if (PlayerPrefsDict::GetInt("UMOnTutorialSingleRun", 0) == 1) {
        if (endless != nullptr) endless->UM_OnTutorialSingleRunDuration();
        PlayerPrefsDict::SetInt("UMOnTutorialSingleRun", 2);
    }
    if (AdStrategy* ads = AdStrategy::Instance()) ads->EndlessGameOverCustomAd();
    // At least one frame passes before the ad flag is first read.
    co_await engine::NextFrame();
    // The instance is fetched anew on each pass, so the wait also ends if the game object goes
    // away meanwhile.
    while (Game::Instance() != nullptr && Game::Instance()->closePopupOnAdEvent)
        co_await engine::NextFrame();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->EndlessGameOver();
}
