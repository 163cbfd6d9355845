/*
 * Checks how the in-run helmet display and the helmet stock button follow the profile, the coins
 * of the run and the movement power-ups. The display tests choose a helmet in the profile, push
 * IngameUI, take the display from the cached screen and call Init on it. The power-ups are never
 * really run: their components are created before the screen, and the tests raise their start and
 * stop events by hand. The last test builds a stock button without any screen and follows its
 * slide in and out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "character/BoundJump.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/OutController.h"
#include "character/SpringJump.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "run/GameStats.h"
#include "ui/UiFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/widgets/HelmetButtonHelp.h"
#include "ui/widgets/IngameHelmetHelper.h"

namespace {

struct IngameHelmetHelperTest : uitest::UiFixture {
    // The cast gives null for a cached screen of another type, and the null is passed on, so
    // callers assert on the result before using it.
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
    // Having nothing to show, the display has switched its own component off, which is what spares
    // it the frame updates.
    EXPECT_FALSE(display->enabled());
}

TEST_F(IngameHelmetHelperTest, AChargeFilledDuringAJetpackStaysGreyUntilItStops) {
    engine::GameObject* states = engine::GameObject::Create("States");
    // The Flypack exists before the screen is pushed and Init runs, so its events are there for
    // the display to listen to.
    Flypack* flypack = states->AddComponent<Flypack>();
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    ui->PushScreen("IngameUI");
    Frames(2);
    IngameHelmetHelper* display = Display();
    ASSERT_NE(display, nullptr);
    display->Init();
    ASSERT_EQ(display->state, IngameHelmetHelper::State::InProgressing);
    // The jetpack starts before the charge is full. The state and the grey are separate: the state
    // still moves on to CanUse at full charge, while the grey keeps the button from being pressed.
    flypack->OnStart.Invoke(false);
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

TEST_F(IngameHelmetHelperTest, EveryMovementPowerUpGreysItWhileItRuns) {
    engine::GameObject* states = engine::GameObject::Create("States");
    auto* spring = states->AddComponent<SpringJump>();
    auto* bound = states->AddComponent<BoundJump>();
    auto* elephant = states->AddComponent<Elephant>();
    auto* out = states->AddComponent<OutController>();
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    ui->PushScreen("IngameUI");
    Frames(2);
    IngameHelmetHelper* display = Display();
    ASSERT_NE(display, nullptr);
    display->Init();
    // One start and one stop event per row. The elephant has two rows because it can end through
    // two events, and either one has to take the grey away.
    struct Case {
        const char* name;
        std::function<void()> start, stop;
    };
    const Case cases[] = {
        {"spring jump", [&] { spring->OnStart.Invoke(); }, [&] { spring->OnStop.Invoke(); }},
        {"bound jump", [&] { bound->OnStart.Invoke(); }, [&] { bound->OnStop.Invoke(); }},
        {"elephant", [&] { elephant->OnSwitchToElephant.Invoke(); },
         [&] { elephant->OnEndElephant.Invoke(); }},
        {"elephant ended by the helmet", [&] { elephant->OnSwitchToElephant.Invoke(); },
         [&] { elephant->OnEndElephantByHelmet.Invoke(nullptr); }},
        {"scripted sequence", [&] { out->OnStart.Invoke(true); }, [&] { out->OnStop.Invoke(false); }},
    };
    // The cases share one display, so a stop that left the grey on would also blur the next case;
    // the check after c.stop() catches it in the case that caused it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        EXPECT_TRUE(display->gray);
        c.stop();
        EXPECT_FALSE(display->gray);
    }
    // A sequence that stops as a start keeps the display greyed.
    out->OnStart.Invoke(true);
    out->OnStop.Invoke(true);
    EXPECT_TRUE(display->gray);
}

TEST_F(IngameHelmetHelperTest, TheStockButtonSlidesOutWithTheLastHelmetAndReversesMidSlide) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // With a stock of exactly one, the single UseUpgrade below empties it.
    profile.SetUpgradeAmount(PropType::helmet, 1);
    profile.SetTutorialCompleted(true);
    engine::GameObject* go = engine::GameObject::Create("HelmetButton");
    auto* button = go->AddComponent<HelmetButtonHelp>();
    button->target = go->transform();
    button->offScreen = engine::Vector3(-200.0f, 0.0f, 0.0f);
    button->onScreen = engine::Vector3(100.0f, 0.0f, 0.0f);
    button->Init();
    button->Show();
    ASSERT_EQ(button->animatingState, HelmetButtonHelp::AnimatingState::AnimatingIn);
    Frames(12);  // 0.2 s of 0.5 s in
    const float in = button->current();
    // The last helmet is used mid-slide: the slide turns round from where it is.
    profile.UseUpgrade(PropType::helmet);
    EXPECT_EQ(button->animatingState, HelmetButtonHelp::AnimatingState::AnimatingOut);
    // Turning round mirrors the elapsed time: 0.2 s into a 0.5 s slide becomes 0.3 s into the
    // slide out, leaving 0.2 s to go. Starting again from 0 would make the button jump to its
    // on-screen place first.
    EXPECT_NEAR(button->current(), button->duration() - in, 1e-4f);
    // 40 frames are about 0.67 s, more than a whole 0.5 s slide, so the button has arrived
    // wherever it turned.
    Frames(40);
    EXPECT_EQ(button->animatingState, HelmetButtonHelp::AnimatingState::OffScreen);
    EXPECT_EQ(go->transform()->localPosition(), button->offScreen);
}

}  // namespace
