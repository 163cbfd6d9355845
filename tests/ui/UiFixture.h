/*
 * Builds the scene that screen tests run in: the engine first, then the catalogues, a run object
 * with its mode, and last the UI scene. Stack and Queue read through the controller found at the
 * end of SetUp, so they are valid only once SetUp has succeeded.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "meta/CelebrationRewardManager.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"
#include "ui/framework/UIScreenController.h"

namespace uitest {

/// The game's UI scene with a run controller and a mode, for driving screens by name.
struct UiFixture : testsupport::EngineTest {
    UIScreenController* ui = nullptr;
    Game* game = nullptr;
    BaseGameManager* mode = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The game reads its catalogues before any screen shows.
        Characters::LoadFile();
        Helmets::Load();
        // These are statics, so a value left by an earlier test would otherwise carry over into
        // this one.
        CelebrationRewardManager::highestScoreReward = nullptr;
        UIScreenController::isGetBtnPressed = false;
        engine::GameObject* run = engine::GameObject::Create("Game");
        game = run->AddComponent<Game>();
        mode = run->AddComponent<BaseGameManager>();
        game->gameManager = mode;
        ASSERT_NE(engine::SceneManager::LoadScene("UI", engine::LoadSceneMode::Additive), nullptr);
        ui = UIScreenController::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Stack and Queue are not
        // reached with a null controller.
        ASSERT_NE(ui, nullptr);
        Frames(1);
    }
    void TearDown() override {
        CelebrationRewardManager::highestScoreReward = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> Stack() const { return ui->screenStack(); }
    std::vector<std::string> Queue() const { return ui->popupQueue(); }
};

}  // namespace uitest
