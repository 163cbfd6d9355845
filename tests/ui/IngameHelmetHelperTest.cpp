#include <gtest/gtest.h>

#include "character/Flypack.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "run/GameStats.h"
#include "ui/UiFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/widgets/IngameHelmetHelper.h"

namespace {

struct IngameHelmetHelperTest : uitest::UiFixture {
    IngameHelmetHelper* Display() {
        auto* ingame = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI"));
        return ingame != nullptr ? ingame->ingameHelmetHelper : nullptr;
    }
};

TEST_F(IngameHelmetHelperTest, WithoutAHelmetItShowsNothingAndDoesNoFrameWork) {
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::notset);
    ui->PushScreen("IngameUI");
    Frames(2);
    IngameHelmetHelper* display = Display();
    ASSERT_NE(display, nullptr);
    display->Init();
    EXPECT_EQ(display->state, IngameHelmetHelper::State::None);
    EXPECT_FALSE(display->enabled());
}

TEST_F(IngameHelmetHelperTest, AChargeFilledDuringAJetpackStaysGreyUntilItStops) {
    engine::GameObject* states = engine::GameObject::Create("States");
    Flypack* flypack = states->AddComponent<Flypack>();
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    ui->PushScreen("IngameUI");
    Frames(2);
    IngameHelmetHelper* display = Display();
    ASSERT_NE(display, nullptr);
    display->Init();
    ASSERT_EQ(display->state, IngameHelmetHelper::State::InProgressing);
    display->OnFlypackStart(false);
    GameStats& stats = GameStats::Instance();
    stats.SetCoinsForHelm(display->full);
    Frames(2);
    EXPECT_EQ(display->state, IngameHelmetHelper::State::CanUse);
    EXPECT_TRUE(display->gray);
    EXPECT_FALSE(display->btn->interactable());
    // The jetpack's end takes the grey away.
    flypack->OnStop.Invoke();
    EXPECT_FALSE(display->gray);
    EXPECT_TRUE(display->btn->interactable());
}

}  // namespace
