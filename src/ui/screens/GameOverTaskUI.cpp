/*
 * Registers a task panel for the game-over screen and keeps one shared reference to it for
 * Instance. Awake claims that reference if it is free and notes where the three rows rest, and
 * OnDestroy gives it up. A tap raises the progress speed, and disabling the panel puts it back to
 * normal.
 */
#include "ui/screens/GameOverTaskUI.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "run/Game.h"
#include "run/GameStats.h"

namespace {

engine::Ref<GameOverTaskUI> instance;

const bool registered = [] {
    engine::ComponentRegistry::Register<GameOverTaskUI>("GameOverTaskUI")
        .Field("Multiple", &GameOverTaskUI::Multiple)
        .Field("MultipleAnimation", &GameOverTaskUI::MultipleAnimation)
        .Field("Task_1_Label", &GameOverTaskUI::Task_1_Label)
        .Field("Task_2_Label", &GameOverTaskUI::Task_2_Label)
        .Field("Task_3_Label", &GameOverTaskUI::Task_3_Label)
        .Field("Task1Objs", &GameOverTaskUI::Task1Objs)
        .Field("Task2Objs", &GameOverTaskUI::Task2Objs)
        .Field("Task3Objs", &GameOverTaskUI::Task3Objs)
        .Field("ProgerssValueSpeed", &GameOverTaskUI::ProgerssValueSpeed)
        .Field("OnClickSpeed", &GameOverTaskUI::OnClickSpeed);
    return true;
}();

}  // namespace

GameOverTaskUI* GameOverTaskUI::Instance() {
    // The search is repeated on each call while the reference is empty, and a scene without a
    // panel yields null, so callers must test the result.
    if (!instance) instance = engine::Object::FindObjectOfType<GameOverTaskUI>(true);
    return instance.Get();
}

void GameOverTaskUI::Awake() {
    if (!instance) instance = this;
    if (Task1Objs != nullptr) obj1pos = Task1Objs->transform()->localPosition();
    if (Task2Objs != nullptr) obj2pos = Task2Objs->transform()->localPosition();
    if (Task3Objs != nullptr) obj3pos = Task3Objs->transform()->localPosition();
}

void GameOverTaskUI::OnDestroy() {
    // A second panel that never became the instance must not clear the first one's claim.
    if (instance.Get() == this) instance = nullptr;
}

void GameOverTaskUI::OnDisable() {
    ProgerssValueSpeed = 1.0f;
    canPlayMultipleAnimation = false;
}

void GameOverTaskUI::OnClickTaskUI() {
    ProgerssValueSpeed = OnClickSpeed;
}

int GameOverTaskUI::oneOfEach() const {
    const Game* game = Game::Instance();
    if (game == nullptr || !game->IsInGame.Value()) return 4;
    const GameStats& stats = GameStats::Instance();
    int missing = 0;
    // Counts kinds, not pickups: with 0, 2, 0 and 1 picked up, two kinds are missing and the
    // result is 2.
    for (int picked : {stats.doubleMultiplierPickups(), stats.coinMagnetsPickups(),
                       stats.doubleCoinsPickups(), stats.flypackPickups()})
        if (picked <= 0) ++missing;
    return missing;
}
