/*
 * Checks how screens and popups come and go when their hiding is tied to an animation. Some tests
 * use popups from the game's templates, where an exit clip hides the popup at its trigger; others
 * build a screen whose state machine starts child animators on entering and hides the screen on
 * leaving. Both kinds have to work with the time scale at 0, so frames are given a fixed step and
 * counted against clip lengths. Screens are cached and shown again, so a second showing must not
 * inherit anything from the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiFixture.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIAnimatorController.h"
#include "ui/framework/UIBaseScreen.h"

namespace {

using namespace engine;

struct ScreenAnimationTest : uitest::UiFixture {
    // Gives the controller's kept instance of a screen, which stays available after the screen is
    // hidden.
    UIBaseScreen* Cached(const char* name) const { return ui->GetScreenFromCache(name); }
};

TEST_F(ScreenAnimationTest, AScreenWithoutAnExitClipHidesAtOnceAndOneWithAClipAtItsTriggerWhilePaused) {
    ui->PushPopup("JigsawPopup");
    Frames(2);
    ui->ClosePopup("JigsawPopup");
    // No frame passes between the close and this check, so the hiding cannot have been put off.
    EXPECT_FALSE(Cached("JigsawPopup")->isActive()) << "no exit animation: hidden at once";

    ui->PushPopup("PromotionInfoPopup");
    Frames(20);
    auto* animation = Cached("PromotionInfoPopup")->GetComponent<UIAnimation>();
    ASSERT_NE(animation, nullptr);
    // Scaled time now stands still, so the exit clip can only advance on real time.
    Time::SetTimeScale(0.0f);
    ui->ClosePopup("PromotionInfoPopup");
    Frames(5, 0.02f);  // 0.1 s of the 0.2 s exit clip
    EXPECT_TRUE(Cached("PromotionInfoPopup")->gameObject()->activeSelf());
    // The state stays 1 while the exit clip is under way.
    EXPECT_EQ(animation->state, 1);
    // Six more steps of 0.02 s bring the total to 0.22 s, just past the 0.2 s clip.
    Frames(6, 0.02f);
    EXPECT_FALSE(Cached("PromotionInfoPopup")->gameObject()->activeSelf()) << "hidden at the exit trigger";
}

TEST_F(ScreenAnimationTest, APopupShownAgainAfterAnEarlyExitStaysAndClosingItLetsTheNextOneShow) {
    // An exit clip whose trigger comes before its end, and no enter clip.
    ui->PushPopup("PromotionInfoPopup");
    Frames(20);
    auto* animation = Cached("PromotionInfoPopup")->GetComponent<UIAnimation>();
    ASSERT_NE(animation, nullptr);
    // Without an enter clip, no new clip takes the place of the old exit one when the popup is
    // shown again. A trigger at 0.5 hides the popup with part of that clip still to come, and this
    // remainder must not hide the second showing.
    animation->enter.clear();
    animation->exitTrigger = 0.5f;
    ui->ClosePopup("");
    Frames(20);
    ASSERT_FALSE(Cached("PromotionInfoPopup")->isActive());
    ui->PushPopup("PromotionInfoPopup");
    Frames(20);
    EXPECT_TRUE(Cached("PromotionInfoPopup")->isActive()) << "shown again, it stays";
    ui->ClosePopup("");
    Frames(20);
    // A queued popup shows only when it reaches the head, so RatePopup appearing proves that the
    // close before it really emptied the queue.
    ui->QueuePopup("RatePopup");
    Frames(2);
    EXPECT_EQ(ui->GetCurrentPopupName(), "RatePopup");
    EXPECT_TRUE(Cached("RatePopup") != nullptr && Cached("RatePopup")->isActive()) << "the next popup shows";
}

TEST_F(ScreenAnimationTest, AShowingPopupThatHidItselfStillClosesAndTheQueueMovesOn) {
    ui->PushPopup("JigsawPopup");
    Frames(2);
    // The popup is now hidden while the controller still lists it as the head. The close that
    // follows must remove it all the same, or RatePopup would wait behind it for good.
    Cached("JigsawPopup")->Hide();  // gone without the controller's close
    Frames(2);
    ui->ClosePopup("");
    ui->QueuePopup("RatePopup");
    Frames(2);
    EXPECT_EQ(ui->GetCurrentPopupName(), "RatePopup");
    EXPECT_TRUE(Cached("RatePopup") != nullptr && Cached("RatePopup")->isActive());
    EXPECT_TRUE(ui->isShowingPopup());
    ui->ClosePopup("");
    Frames(2);
    EXPECT_FALSE(ui->isShowingPopup()) << "no popup holds the input";
}

// A screen with an entering state machine that starts six child animators, and its exit.
struct AnimatedScreen {
    UIBaseScreen* screen = nullptr;
    UIAnimatorController* controller = nullptr;
    std::vector<Animator*> children;

    AnimatedScreen() {
        // The enter state lasts 0.5 s and starts the children at 0.6 of it, which is 0.3 s. The
        // trigger leads from any state to the exit, which lasts 0.3 s, and the screen is hidden as
        // the machine moves on to the last state.
        const auto machine = AnimatorController::Parse(nlohmann::ordered_json::parse(R"({
            "parameters": [{"name": "trigger", "type": "Trigger"}],
            "defaultState": "enter",
            "states": [{"name": "enter", "length": 0.5}, {"name": "idle", "length": 1, "loop": true},
                       {"name": "exit", "length": 0.3}, {"name": "gone", "length": 1, "loop": true}],
            "transitions": [{"from": "enter", "to": "idle", "exitTime": 1},
                            {"from": "Any State", "to": "exit", "trigger": "trigger"},
                            {"from": "exit", "to": "gone", "exitTime": 1}],
            "behaviours": [{"state": "enter", "type": "UIAnimatorEnterBehaviour", "normalizedTime": 0.6},
                           {"state": "exit", "type": "UIAnimatorExitBehaviour"}]})"),
                                                       "screen");
        // Two seconds is long against the steps in the test, so a child that has just started is
        // still near its beginning.
        const auto pop = AnimatorController::Parse(
            nlohmann::ordered_json::parse(R"({"states": [{"name": "pop", "length": 2}]})"), "child");
        GameObject* go = ui::RectTransform::CreateObject("AnimatedScreen");
        go->AddComponent<Animator>()->SetRuntimeAnimatorController(machine);
        controller = go->AddComponent<UIAnimatorController>();
        // With the limit on, five children play from the start. The loop below makes six, so
        // exactly one falls outside it.
        controller->limit = true;
        controller->immediately = true;
        for (int i = 0; i < 6; ++i) {
            GameObject* child = ui::RectTransform::CreateObject("Child", go->transform());
            Animator* a = child->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(pop);
            children.push_back(a);
            controller->AddAnimator(a);
        }
        // Adding the same animator twice must not give it two places; the test expects six
        // entries.
        controller->AddAnimator(children[0]);  // listed once
        screen = go->AddComponent<UIBaseScreen>();
        // Called last, when the controller and its list of children are complete.
        screen->Init();
    }
    // A child counts as started once its animator is enabled; until then it only holds its pose.
    int Playing() const {
        int n = 0;
        for (const Animator* a : children)
            n += a->enabled() ? 1 : 0;
        return n;
    }
};

TEST_F(ScreenAnimationTest, ACachedScreenShownAgainStartsItsChildrenAgain) {
    AnimatedScreen s;
    ASSERT_EQ(s.controller->animators.size(), 6u);
    Time::SetTimeScale(0.0f);  // screens animate on real time
    // The second round repeats the first on the same cached screen, so the children must have been
    // reset and the exit must not linger.
    for (int show = 0; show < 2; ++show) {
        s.screen->Show();
        EXPECT_EQ(s.Playing(), 0) << "show " << show << ": posed, not yet started";
        Frames(10, 0.02f);  // 0.2 s: before the enter state's 0.6
        EXPECT_EQ(s.Playing(), 0) << "show " << show;
        // Twenty steps make 0.4 s, past the start at 0.3 s. The children have then run for about
        // 0.1 s of their 2 s, a normalized time near 0.05 and well under the 0.2 allowed.
        Frames(10, 0.02f);
        EXPECT_EQ(s.Playing(), 6) << "show " << show << ": the children start";
        // The five within the limit start from their first frame, the sixth wound to its end.
        EXPECT_LT(s.children[0]->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f) << "show " << show;
        EXPECT_GE(s.children[5]->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "show " << show;

        s.screen->TryHide();
        // 0.2 s falls inside the 0.3 s exit state, and the ten steps after the next check take it
        // to 0.4 s, beyond its end.
        Frames(10, 0.02f);
        EXPECT_TRUE(s.screen->isActive()) << "show " << show << ": the exit state plays";
        Frames(10, 0.02f);
        EXPECT_FALSE(s.screen->isActive()) << "show " << show << ": hidden when the exit state is left";
    }
}

TEST_F(ScreenAnimationTest, AnimatorsAreReorderedBySwapsInListOrder) {
    AnimatedScreen s;
    const std::vector<Animator*> before = s.controller->animators;
    // Starting from a, b, c, the first swap gives c, b, a and the second, acting on that result,
    // gives b, c, a. The list is thus a series of swaps and not a set of target positions. The 9
    // is logged and moves nothing.
    s.controller->OrderAnimators({2, 0, 9});  // i = 0 swaps with 2, i = 1 with 0, 9 is no index
    EXPECT_EQ(s.controller->animators[0], before[1]);
    EXPECT_EQ(s.controller->animators[1], before[2]);
    EXPECT_EQ(s.controller->animators[2], before[0]);
    EXPECT_TRUE(Logged("no animator 9"));
}

}  // namespace
