/*
 * Exercises UI pieces that follow live game state: a label bound to a profile value, reward icons
 * that pop, drop and fly to a target, and the collectible counter of a run. The fixtures build
 * their objects in code, trigger them through profile setters, component calls or the game-start
 * event, then step the engine with Frames and read the components' public fields. Much of what is
 * checked is timing, so the frame counts are chosen against the durations in play. The profile,
 * the campaign list and the time scale are shared state that the tests write directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/UIGuildNotify.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "shop/CollectUpgradeManager.h"
#include "support/EngineTest.h"
#include "track/objects/CollectPickup.h"
#include "ui/UiFixture.h"
#include "ui/framework/CollectFlyHelper.h"
#include "ui/framework/GameDataInfoIntLabel.h"
#include "ui/framework/RD.h"
#include "ui/framework/RewardFly.h"
#include "ui/screens/IngameScreen.h"

namespace {

using namespace engine;

struct LiveLabelTest : testsupport::EngineTest {
    // The object stays inactive while its fields are filled, so the label wakes with its text
    // target, key, format and value already in place. Activation comes last for that reason.
    GameDataInfoIntLabel* MakeLabel(IntLabel::Key key, const char* format, int value = 0) {
        GameObject* go = ui::RectTransform::CreateObject("Label");
        go->SetActive(false);
        auto* label = go->AddComponent<GameDataInfoIntLabel>();
        label->lbl = go->AddComponent<ui::Text>();
        label->key = key;
        label->format = format;
        label->value = value;
        go->SetActive(true);
        return label;
    }
};

TEST_F(LiveLabelTest, ACoinLabelListensOnceHoweverOftenItIsEnabledAndShowsChangesMadeWhileOff) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetAmountOfCoins(120);
    // Taken before the label exists, so the later counts measure just this label's handler,
    // whatever else listens to the event.
    const int before = profile.onCoinsChanged.Count();
    GameDataInfoIntLabel* label = MakeLabel(IntLabel::Key::Coin, "{0} coins");
    Frames(1);
    EXPECT_EQ(label->lbl->text(), "120 coins");
    label->SetEnabled(false);
    profile.SetAmountOfCoins(300);
    EXPECT_EQ(label->lbl->text(), "120 coins") << "off: not attached";
    // The change to 300 was raised while the label was detached, so its text can catch up only if
    // enabling reads the profile again.
    label->SetEnabled(true);
    EXPECT_EQ(label->lbl->text(), "300 coins");
    // A second off and on cycle: a handler left behind by disabling, or added once more by
    // enabling, would raise the count above before + 1.
    label->SetEnabled(false);
    label->SetEnabled(true);
    EXPECT_EQ(profile.onCoinsChanged.Count(), before + 1) << "one handler after enable, disable, enable";
    profile.SetAmountOfCoins(301);
    EXPECT_EQ(label->lbl->text(), "301 coins");
    Object::Destroy(label->gameObject());
    // One frame passes before counting, so detaching need not happen inside the Destroy call
    // itself.
    Frames(1);
    EXPECT_EQ(profile.onCoinsChanged.Count(), before) << "a destroyed label is detached";
}

TEST_F(LiveLabelTest, KeysWithoutASourceShowTheirOwnValue) {
    for (IntLabel::Key key : {IntLabel::Key::Multiple, IntLabel::Key::None}) {
        GameDataInfoIntLabel* label = MakeLabel(key, "x{0}", 7);
        Frames(1);
        EXPECT_EQ(label->lbl->text(), "x7");
    }
    GameDataInfo::Instance().SetHighestScore(4500);
    // No frame is run here: activating the label must be enough to show the score.
    EXPECT_EQ(MakeLabel(IntLabel::Key::HighestScore, "{0}")->lbl->text(), "4500");
}

struct RewardFlyTest : testsupport::EngineTest {
    // Activating the fly is what fills its objects list with count icons, so template, count and
    // range have to be set first. The template is inactive, and the icons are therefore switched
    // on by hand afterwards.
    RewardFly* MakeFly(int count) {
        GameObject* icon = ui::RectTransform::CreateObject("Icon");
        icon->AddComponent<ui::Image>();
        RD* rd = icon->AddComponent<RD>();
        // The fade, drop and flight times add up to 0.4 s, which the frame counts in the tests
        // rely on.
        rd->fadeDuration = 0.1f;
        rd->downDuration = 0.1f;
        rd->downDistance = 5.0f;
        rd->duration = 0.2f;
        rd->method = RD::Method::EaseIn;
        icon->SetActive(false);
        GameObject* go = GameObject::Create("Fly");
        go->SetActive(false);
        RewardFly* fly = go->AddComponent<RewardFly>();
        fly->iconTemplate = icon;
        fly->count = count;
        fly->range = 10.0f;
        go->SetActive(true);
        for (RD* r : fly->objects)
            r->gameObject()->SetActive(true);
        return fly;
    }
};

TEST_F(RewardFlyTest, IconsPopDropAndFlyToTheTargetWhileTheGameIsStopped) {
    RewardFly* fly = MakeFly(3);
    ASSERT_EQ(fly->objects.size(), 3u);
    EXPECT_EQ(fly->objects[0]->step, -1);
    const Vector3 target(100.0f, 50.0f, 0.0f);
    // With the time scale at zero, scaled time stands still, so the icons can advance only on
    // unscaled time.
    Time::SetTimeScale(0.0f);
    fly->RandomShow(RewardFly::Type::Coin, Vector3::zero(), target);
    for (RD* rd : fly->objects) {
        EXPECT_EQ(rd->step, 0);
        // The stay offset is scattered within the fly's range of 10; the small margin absorbs
        // float rounding.
        EXPECT_LE(rd->stay.magnitude(), 10.0f + 1e-4f);
        EXPECT_EQ(rd->icon->spriteName(), "coin");
    }
    // Three frames of 0.05 s make 0.15 s: past the 0.1 s pop but short of the 0.2 s at which the
    // drop would end as well.
    Frames(3, 0.05f);
    EXPECT_EQ(fly->objects[0]->step, 1) << "the pop has ended";
    // Another 1.5 s is far more than the remaining time, so the icons must be back at step -1,
    // disabled and on the target.
    Frames(30, 0.05f);
    for (RD* rd : fly->objects) {
        EXPECT_EQ(rd->step, -1);
        EXPECT_FALSE(rd->enabled());
        EXPECT_LT((rd->transform()->position() - target).magnitude(), 1e-3f);
    }
    fly->Show(RewardFly::Type::None, Vector3::zero(), 1.0f, target);
    EXPECT_EQ(fly->objects[0]->step, -1) << "only coins and keys fly";
    EXPECT_TRUE(MakeFly(0)->objects.empty());
}

TEST_F(RewardFlyTest, EaseTable) {
    RD* rd = MakeFly(1)->objects[0];
    struct Case {
        RD::Method method;
        bool steeper;
        float f;
        float e;
    };
    // Worked values: EaseIn at 0.5 gives 1 - cos(45°), about 0.293, and the steeper EaseOut gives
    // 1 - (1 - 0.707)², about 0.914. The two BounceIn inputs differ by a ten-millionth and must
    // both give 1, so the curve may not jump between them.
    const Case cases[] = {
        {RD::Method::Linear, false, 0.4f, 0.4f},
        {RD::Method::EaseIn, false, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {RD::Method::EaseOut, true, 0.5f, 1.0f - std::pow(1.0f - std::sin(0.25f * 3.14159265f), 2.0f)},
        {RD::Method::BounceIn, false, 0.363636f, 1.0f},
        {RD::Method::BounceIn, false, 0.3636361f, 1.0f},
        {RD::Method::BounceOut, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // One icon serves all the cases, so the flag is written each time and does not carry over
        // from the case before.
        rd->steeperCurves = c.steeper;
        EXPECT_NEAR(rd->Ease(c.method, c.f), c.e, 2e-4f) << static_cast<int>(c.method) << " at " << c.f;
    }
}

// The collectible counter of the in-run screen, with a running campaign.
struct CollectCounterTest : uitest::UiFixture {
    IngameScreen* screen = nullptr;
    CollectFlyHelper* counter = nullptr;
    // The camera, profile and campaign are in place before the screen is pushed, and the start
    // event comes last, once the counter exists to react to it.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        GameDataInfo::Instance().SetTutorialCompleted(true);
        CollectUpgradeManager::Pack pack;
        pack.title = "Collect_Activite_Sky";
        // The window is wide enough that the campaign runs whatever the current clock says.
        pack.startPackTime = DateTime(2000, 1, 1);
        pack.endPackTime = DateTime(2200, 1, 1);
        CollectUpgradeManager::Instance().packs = {pack};
        GameStats::Instance().Reset();
        ui->PushScreen("IngameUI");
        screen = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI"));
        ASSERT_NE(screen, nullptr);
        counter = screen->collectFlyHelper;
        ASSERT_NE(counter, nullptr);
        Game::OnGameStarted.Invoke();  // the run starts
    }
    // Goes through the pickup's own notification, so the counter has to react without being called
    // by the test. The title is that of the running pack.
    void PickUp() {
        GameObject* item = GameObject::Create("Item");
        auto* pickup = item->AddComponent<CollectPickup>();
        pickup->canPickup = true;
        pickup->title = "Collect_Activite_Sky";
        pickup->NotifyPickup(nullptr);
    }
    std::string Count() const { return counter->collectLabel->text(); }
};

TEST_F(CollectCounterTest, TwoCollectiblesInQuickSuccessionRestartTheFlightAndCountBoth) {
    ASSERT_TRUE(counter->collectObj->activeInHierarchy());
    EXPECT_EQ(counter->collectIcon->spriteName(), "small_collect_icon01");
    EXPECT_EQ(Count(), "0");
    PickUp();
    EXPECT_TRUE(counter->fly->gameObject()->activeSelf());
    EXPECT_EQ(Count(), "0") << "the count before this pickup";
    Frames(12);  // 0.2 s of the 0.8 s flight
    EXPECT_TRUE(counter->hasPlayAction);
    const float stoppedAt = counter->factor;
    PickUp();
    EXPECT_EQ(Count(), "1") << "the count before the second pickup";
    EXPECT_EQ(counter->factor, stoppedAt) << "the first flight stopped where it was";
    // One frame of a 0.8 s flight is about 0.021. Had the first flight simply gone on, the factor
    // would be above 0.2 instead.
    Frames(1);
    EXPECT_NEAR(counter->factor, (1.0f / 60.0f) / counter->duration, 1e-5f)
        << "the second flight starts a frame later";
    Frames(60);
    EXPECT_FALSE(counter->hasPlayAction);
    EXPECT_EQ(Count(), "2");
    EXPECT_FALSE(counter->fly->gameObject()->activeSelf());
    EXPECT_EQ(counter->followPs->transform()->localPosition(), counter->end->localPosition());
}

TEST_F(CollectCounterTest, TheFlightHaltsWhileTheGameIsStopped) {
    PickUp();
    Frames(2);
    engine::Time::SetTimeScale(0.0f);
    const float at = counter->factor;
    // Sixty frames are a full second, longer than the whole flight, so a flight that ignored the
    // time scale would have finished. The reward icons behave the opposite way.
    Frames(60);
    EXPECT_EQ(counter->factor, at);
    EXPECT_TRUE(counter->hasPlayAction);
}

TEST_F(CollectCounterTest, WithoutARunningCampaignTheCounterStaysHidden) {
    struct Case {
        const char* name;
        bool campaign;
        bool tutorial;
    };
    for (const Case c : {Case{"no campaign", false, true}, Case{"tutorial not done", true, false}}) {
        if (!c.campaign) CollectUpgradeManager::Instance().packs.clear();
        GameDataInfo::Instance().SetTutorialCompleted(c.tutorial);
        Game::OnGameStarted.Invoke();
        EXPECT_FALSE(counter->collectObj->activeSelf()) << c.name;
    }
    // A campaign the table does not list has nothing to count.
    CollectUpgradeManager::Pack pack;
    pack.title = "Collect_Activite_Unknown";
    CollectUpgradeManager::Instance().packs = {pack};
    EXPECT_FALSE(CollectUpgradeManager::Instance().IsRole(pack.title));
    EXPECT_EQ(CollectUpgradeManager::Instance().GetCollect("Collect_Activite_Halloween")->roleImage1,
              "collect_role39")
        << "the last row of a shared title";
}

}  // namespace
