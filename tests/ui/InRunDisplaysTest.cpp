/*
 * Builds three in-run widgets by hand from bare game objects and checks what they show: the score
 * badge, the coin and key box, and a timed banner. The tests fill the widgets' public fields
 * themselves, then drive them through their own methods or through the shared GameStats and
 * GameDataInfo instances. Effects that take time are read after stepping Frames, where 60 default
 * frames make one second; the others are read straight after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "run/GameStats.h"
#include "support/EngineTest.h"
#include "ui/widgets/CoinBoxSizer.h"
#include "ui/widgets/HighestScoreEffect.h"
#include "ui/widgets/ImageEx.h"
#include "ui/widgets/IngameScoreHelper.h"

using namespace engine;

namespace {

struct InRunDisplaysTest : testsupport::EngineTest {
    // The RectTransform goes on before T, so a widget that looks for one while it is being added
    // finds it.
    template <class T>
    static T* Ui(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<ui::RectTransform>();
        return go->AddComponent<T>();
    }
};

TEST_F(InRunDisplaysTest, TheBadgeShowsItsDigitsAndSettlesAtTheBoosterSize) {
    GameObject* root = GameObject::Create("Badge");
    root->AddComponent<ui::RectTransform>();
    auto* bg = Ui<ui::Image>("Bg", root->transform());
    bg->gameObject()->GetComponent<ui::RectTransform>()->SetSizeDelta(Vector2(200.0f, 80.0f));
    auto* tens = Ui<ui::Image>("Tens", root->transform());
    auto* units = Ui<ui::Image>("Units", root->transform());
    // The root stays inactive until the four fields are filled, so whatever the badge does on
    // activation finds them set.
    root->SetActive(false);
    auto* badge = root->AddComponent<IngameScoreHelper>();
    badge->scoreBg = bg->gameObject()->GetComponent<ui::RectTransform>();
    badge->multipleTrans = root->transform();
    badge->tensSpr = tens;
    badge->unitsSpr = units;
    root->SetActive(true);

    const auto shown = [](ui::Image* image) {
        return image->sprite() != nullptr ? image->sprite()->name() : std::string();
    };
    badge->SetDigital(12);
    EXPECT_TRUE(units->gameObject()->activeSelf());
    EXPECT_EQ(shown(tens), "A_sz1");
    EXPECT_EQ(shown(units), "A_sz2");
    badge->SetDigital(10);
    EXPECT_EQ(shown(tens), "A_sz1");
    EXPECT_EQ(shown(units), "A_sz0");
    // Going from two digits to one must hide the units image and move the digit to the tens image;
    // a units image left on would still show the 0 of 10.
    badge->SetDigital(7);
    EXPECT_FALSE(units->gameObject()->activeSelf());
    EXPECT_EQ(shown(tens), "A_sz7") << "one digit shows on the first place";
    EXPECT_EQ(badge->Multiple, 7);

    GameStats::Instance().SetScoreBoosterActivated(true);
    badge->GoToNormal();
    Frames(90);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1.2f);
    // The width follows the scale: 1.2 / 1.5 * 280 = 224, in place of the 200 set above.
    EXPECT_FLOAT_EQ(badge->scoreBg->sizeDelta().x, 1.2f / 1.5f * 280.0f);
}

TEST_F(InRunDisplaysTest, TheCoinBoxFollowsKeysAlwaysAndCoinsOnlyWhenAskedTo) {
    auto* box = Ui<CoinBoxSizer>("Box");
    box->coinAmountLabel = Ui<ui::Text>("Coins", box->transform());
    box->keyAmountLabel = Ui<ui::Text>("Keys", box->transform());
    box->Init(true, true);
    GameDataInfo& profile = GameDataInfo::Instance();
    box->SetUpdateAutomatically(false);
    profile.SetAmountOfCoins(1234);
    profile.SetAmountOfKeys(56);
    EXPECT_NE(box->coinAmountLabel->text(), "1234");
    EXPECT_EQ(box->keyAmountLabel->text(), "56");
    // Turning the updates back on refreshes the label at once, with no new coin change and no
    // frame in between.
    box->SetUpdateAutomatically(true);
    EXPECT_EQ(box->coinAmountLabel->text(), "1234");
}

TEST_F(InRunDisplaysTest, TheBannerStaysAsLongAsItsBurstEvenWithAShorterWait) {
    GameObject* go = GameObject::Create("Banner");
    auto* burst = go->AddComponent<ParticleSystem>();
    // The burst is longer than waitingDuration, so it decides how long the banner stays. With the
    // 0.5 s wait alone, the slide out would have begun before the check 150 frames in.
    burst->main().duration = 2.0f;
    auto* banner = go->AddComponent<HighestScoreEffect>();
    banner->particle = burst;
    banner->animatingDuration = 0.5f;
    banner->waitingDuration = 0.5f;
    banner->curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(go->activeSelf());
    banner->Begain();
    Frames(60);  // in, then the wait starts
    EXPECT_TRUE(go->activeSelf());
    Frames(90);  // 1.5 s into a wait of 2 s
    EXPECT_FALSE(banner->animatingOut);
    Frames(90);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
