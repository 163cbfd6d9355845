/*
 * Runs tweens, springs and the tween animator on widget objects over a set number of frames and
 * checks where the values land and when completion is reported. A test usually starts a component
 * through Begin or AddComponent, advances the clock with Frames(count, seconds), then reads back a
 * transform, an alpha, an enabled flag or a listener count. Easing and ping-pong are checked
 * through a probe component that records the factor it is handed, and Sample applies a factor
 * directly without any frame passing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/framework/UITweenAnimator.h"
#include "ui/widgets/NGUIMath.h"
#include "ui/widgets/SpringPosition.h"
#include "ui/widgets/TweenAlpha.h"
#include "ui/widgets/TweenHeight.h"
#include "ui/widgets/TweenPosition.h"
#include "ui/widgets/TweenScale.h"

namespace {

using namespace engine;

struct TweenTest : testsupport::EngineTest {
    GameObject* MakeImage() {
        GameObject* go = ui::RectTransform::CreateObject("Widget");
        go->AddComponent<ui::Image>();
        return go;
    }
};

// The tween members apply whatever the base hands them, so a probe member shows the factors.
class FactorProbe : public UITweener {
public:
    // Starts at -1, a factor that no expected value equals, so a Sample that never reached
    // OnUpdate would fail the comparison.
    float last = -1.0f;
    bool finished = false;
    void OnUpdate(float factor, bool isFinished) override {
        last = factor;
        finished = isFinished;
    }
};

TEST_F(TweenTest, AOnceTweenOfNoDurationEndsOnItsFirstFrameAndReportsOnce) {
    GameObject* go = MakeImage();
    go->AddComponent<ui::CanvasGroup>();
    int fired = 0;
    // This Begin leaves the tween still to run even with no duration, so the from, to and listener
    // set on the next lines take effect before the first frame samples them.
    TweenAlpha* tween = UITweener::Begin<TweenAlpha>(go, 0.0f);
    tween->from = 1.0f;
    tween->to = 0.25f;
    // The address of the counter identifies the listener. The list is empty after the tween ends,
    // and the three further frames below show that the report is not repeated.
    tween->AddOnFinished(&fired, [&fired] { ++fired; });
    Frames(1);
    EXPECT_FLOAT_EQ(go->GetComponent<ui::CanvasGroup>()->alpha(), 0.25f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_TRUE(tween->onFinished.empty());
    Frames(3);
    EXPECT_EQ(fired, 1);

    // Begin with no duration lands at once and leaves the tween off.
    TweenAlpha* again = TweenAlpha::Begin(go, 0.0f, 0.75f);
    // The finished tween is switched off but still on the object, and Begin hands back that same
    // component instead of adding another.
    EXPECT_EQ(again, tween);
    EXPECT_FLOAT_EQ(go->GetComponent<ui::CanvasGroup>()->alpha(), 0.75f);
    EXPECT_FALSE(again->enabled());
}

TEST_F(TweenTest, TweensRunOnRealTimeWhileTheGameIsStopped) {
    GameObject* go = MakeImage();
    TweenScale* tween = TweenScale::Begin(go, 0.5f, Vector3(2.0f, 2.0f, 2.0f));
    Time::SetTimeScale(0.0f);
    // 15 frames of 0.02 s make 0.3 s of the 0.5 s, a factor of 0.6, so the scale goes from 1
    // towards 2 and reads 1.6. The next 15 frames pass the end and the value stops at exactly 2.
    Frames(15, 0.02f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.6f, 1e-4f);
    Frames(15, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, PingPongFoldsALongFrameBackAndTurns) {
    FactorProbe* tween = MakeImage()->AddComponent<FactorProbe>();
    tween->style = UITweener::Style::PingPong;
    tween->duration = 1.0f;
    Frames(1, 0.0f);  // starts the clock
    // 1.3 s overshoots the one-second run by 0.3, which folds back to 1 - 0.3 = 0.7 with the
    // direction reversed.
    Frames(1, 1.3f);
    EXPECT_NEAR(tween->tweenFactor(), 0.7f, 1e-5f);
    EXPECT_EQ(tween->direction(), -1);
    Frames(1, 0.9f);  // 0.7 - 0.9 = -0.2 folds to 0.2, forwards again
    EXPECT_NEAR(tween->tweenFactor(), 0.2f, 1e-5f);
    EXPECT_EQ(tween->direction(), 1);
}

TEST_F(TweenTest, BeginBesideAGroupOneTweenAddsASecondOne) {
    GameObject* go = MakeImage();
    TweenPosition* grouped = go->AddComponent<TweenPosition>();
    // Begin looks for a tween of group 0 to reuse, so moving this one to group 1 keeps its
    // settings from being overwritten.
    grouped->tweenGroup = 1;
    TweenPosition* begun = TweenPosition::Begin(go, 1.0f, Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_NE(begun, grouped);
    EXPECT_EQ(go->GetComponents<TweenPosition>().size(), 2u);
    EXPECT_EQ(TweenPosition::Begin(go, 1.0f, Vector3()), begun) << "a group-0 tween is reused";
}

TEST_F(TweenTest, EasingShapes) {
    struct Case {
        UITweener::Method method;
        bool steeper;
        float factor;
        float expected;
    };
    const float pi = Mathf::PI;
    // The steeper EaseIn squares the plain result: 1 - sin(pi/4) is about 0.293, squared about
    // 0.086. BounceOut mirrors BounceIn: at 0.8 it gives 1 minus the BounceIn value at 0.2, that
    // is 1 - 0.3025 = 0.6975.
    const Case cases[] = {
        {UITweener::Method::Linear, false, 0.3f, 0.3f},
        {UITweener::Method::EaseIn, false, 0.5f, 1.0f - std::sin(pi / 4.0f)},
        {UITweener::Method::EaseIn, true, 0.5f, std::pow(1.0f - std::sin(pi / 4.0f), 2.0f)},
        {UITweener::Method::EaseOut, false, 0.5f, std::sin(pi / 4.0f)},
        {UITweener::Method::EaseOut, true, 0.5f, 1.0f - std::pow(1.0f - std::sin(pi / 4.0f), 2.0f)},
        {UITweener::Method::EaseInOut, false, 0.25f, 0.25f - std::sin(pi / 2.0f) / (2.0f * pi)},
        {UITweener::Method::EaseInOut, true, 0.5f, 0.5f},
        {UITweener::Method::BounceIn, false, 0.2f, 7.5625f * 0.04f},
        {UITweener::Method::BounceIn, false, 0.8f,
         7.5625f * (0.8f - 0.818181f) * (0.8f - 0.818181f) + 0.9375f},
        {UITweener::Method::BounceOut, false, 0.8f, 1.0f - 7.5625f * 0.04f},
        {UITweener::Method::Linear, false, 1.7f, 1.0f},  // clamped first
    };
    FactorProbe* tween = MakeImage()->AddComponent<FactorProbe>();
    // Sample is called by hand here, so the probe does not need to advance by itself.
    tween->SetEnabled(false);
    for (const Case& c : cases) {
        tween->method = c.method;
        tween->steeperCurves = c.steeper;
        tween->Sample(c.factor, false);
        EXPECT_NEAR(tween->last, c.expected, 1e-4f) << static_cast<int>(c.method) << " at " << c.factor;
    }
    // The default curve is the identity; the bounce joins its segments without a jump.
    tween->method = UITweener::Method::BounceIn;
    // 7.5625 times 0.363636 squared is about 1, so the first bounce segment ends at the full value
    // and the next one must start there.
    tween->Sample(0.363636f, false);
    EXPECT_NEAR(tween->last, 1.0f, 1e-4f);
}

TEST_F(TweenTest, HeightsRoundToWholeUnits) {
    GameObject* go = MakeImage();
    TweenHeight* tween = TweenHeight::Begin(go->GetComponent<ui::Image>(), 1.0f, 150);
    // Overrides the start after Begin, so the result depends on 100 and 150 alone and not on the
    // height the widget was created with.
    tween->from = 100.0f;
    tween->Sample(0.25f, false);  // 112.5 rounds to the even 112
    EXPECT_FLOAT_EQ(go->GetComponent<ui::RectTransform>()->rect().height, 112.0f);
}

TEST_F(TweenTest, SpringsMoveByWholeMilliseconds) {
    // 0.4 ms rounds to no whole millisecond, so the spring does not move at all.
    EXPECT_EQ(NGUIMath::SpringLerp(10.0f, 0.0004f), 0.0f);
    // Each millisecond covers 10 x 0.001 = 1% of what is left, so 16 ms leave 0.99^16, about 0.85,
    // and cover about 0.15.
    EXPECT_NEAR(NGUIMath::SpringLerp(10.0f, 0.016f), 1.0f - std::pow(0.99f, 16.0f), 1e-5f);
    // 0.99^1000 is about 0.00004, above the tolerance of 0.00001, so running all 5000 steps would
    // give a result this check can tell from the capped one.
    EXPECT_NEAR(NGUIMath::SpringLerp(10.0f, 5.0f), 1.0f - std::pow(0.99f, 1000.0f), 1e-5f)
        << "a second at most";
    Vector3 velocity(10.0f, 0.0f, 0.0f);
    const Vector3 moved = NGUIMath::SpringDampen(velocity, 0.0f, 0.1f);
    EXPECT_NEAR(moved.x, 10.0f * 100.0f * 0.06f, 1e-3f) << "no damping covers velocity x ms x 0.06";
    EXPECT_FALSE(std::isnan(moved.x));
}

TEST_F(TweenTest, ASpringStartedAtItsTargetSnapsAndReportsOnTheFirstFrame) {
    GameObject* go = MakeImage();
    int arrived = 0;
    SpringPosition* spring = SpringPosition::Begin(go, Vector3::zero(), 10.0f);
    // The listener is attached after Begin, so the arrival has to be reported in a frame and not
    // inside Begin.
    spring->onFinished = [&arrived] { ++arrived; };
    Frames(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(spring->enabled());
}

TEST_F(TweenTest, ATweenAnimatorReportsOncePerPlayAfterItsLastTween) {
    GameObject* go = MakeImage();
    GameObject* child = MakeImage();
    child->transform()->SetParent(go->transform(), false);
    FactorProbe* quick = go->AddComponent<FactorProbe>();
    quick->duration = 0.1f;
    FactorProbe* slow = child->AddComponent<FactorProbe>();
    slow->duration = 0.3f;
    slow->tweenGroup = 2;
    // Both probes are switched off first, so only Play can start them and the waiting time counts
    // from there.
    quick->SetEnabled(false);
    slow->SetEnabled(false);
    UITweenAnimator* animator = go->AddComponent<UITweenAnimator>();
    int finished = 0;
    animator->onFinished.Add(&finished, [&finished] { ++finished; });
    animator->Play(true);
    // 0.2 s is past the 0.1 s tween and short of the 0.3 s one, so a report now would mean the
    // animator did not wait for the child's tween. The next ten frames reach 0.4 s.
    Frames(10, 0.02f);
    EXPECT_EQ(finished, 0) << "the slow one still runs";
    Frames(10, 0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animator->onFinished.HasListeners());

    // Nothing selected: nothing to wait for, and no report.
    animator->ingoreTweenGroupType = 1;
    animator->tweenGroup = 7;
    // The first report emptied the listener list, so the listener has to be added again; otherwise
    // the count would stay at 1 even if the animator did report.
    animator->onFinished.Add(&finished, [&finished] { ++finished; });
    animator->Play(true);
    Frames(30, 0.02f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
