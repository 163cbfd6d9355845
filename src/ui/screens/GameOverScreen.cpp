#include "ui/screens/GameOverScreen.h"

#include "engine/scene/ComponentRegistration.h"

void GameOverScreen::SetupBeforeChest() {
    preparedBeforeChest = true;
}

void GameOverScreen::SetupAfterChest() {
    finishedAfterChest = true;
}

void GameOverScreen::Show() {
    preparedBeforeChest = false;
    finishedAfterChest = false;
    UIBaseScreen::Show();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<GameOverScreen>("GameOverScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide);
    return true;
}();

}  // namespace
