/*
 * Plays two runs to their deaths and checks that the game-over interstitial is asked for only when
 * the run lasted longer than a limit read from remote config. The fixture starts the SDK and sets
 * that limit to 3 before a run begins. Each pass then starts a run, lets frames go by, crashes
 * into a made-up barrier and turns down the revive. The profile's counter shows whether the ad was
 * asked for, and the simulated device's call count shows whether the request reached the platform.
 */
#include <gtest/gtest.h>

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "platform/SimulatedDevice.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/Revive.h"
#include "sdk/AdStrategy.h"
#include "sdk/VellSdk.h"
#include "sdk/VideoLoadingPopup.h"
#include "support/RunnerScene.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

struct GameOverAdTest : testsupport::RunnerSceneTest {
    void SetUp() override {
        RunnerSceneTest::SetUp();
        VellSdk::Instance().Init();
        GameObject::Create("AdStrategy")->AddComponent<AdStrategy>();
        platform::SimulatedDevice::Instance().SetRemoteConfig(AdStrategy::gameOverAdRemoteKey, "3");
    }
    // A head-on crash ends the run; the offer to revive is declined.
    void CrashAndDecline() {
        GameObject* go = GameObject::Create("Barrier");
        go->SetTag("HitBarrier");
        go->SetLayer(LayerMask::NameToLayer("Hit"));
        const Vector3 p = scene.character->transform()->position();
        go->transform()->SetPosition(Vector3(p.x, 5.0f, p.z + 11.0f));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(Vector3(20.0f, 10.0f, 20.0f));
        // The handler is called directly, so the hit doesn't wait for a physics step. The collider
        // is then switched off, because the barrier stays in the scene and could hit again in the
        // frames that follow.
        scene.character->OnCharacterColliderEnter(box);
        box->SetEnabled(false);
        Frames(90);
        scene.revive->SendSkipRevive();
        Frames(3);
    }
};

TEST_F(GameOverAdTest, TheDeathStatesGameOverAsksForTheInterstitialAfterALongEnoughRun) {
    GameDataInfo& profile = GameDataInfo::Instance();
    const int counted = profile.gameOverFullAdCount();
    StartRun();
    Frames(60);  // a run of 1 s after the intro's second: not longer than the remote 3 s
    CrashAndDecline();
    ASSERT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
    EXPECT_EQ(profile.gameOverFullAdCount(), counted);

    StartRun();
    // At 60 frames a second this is about 3.3 s, just past the limit of 3.
    Frames(200);
    CrashAndDecline();
    EXPECT_EQ(profile.gameOverFullAdCount(), counted + 1);
    EXPECT_EQ(Game::Instance()->lastShowAd, "show_interstitial_endless");
    // The platform call may come some frames after the counter moves. The loop gives up after 200
    // frames, and the check below then fails.
    for (int i = 0; i < 200 && platform::SimulatedDevice::Instance().CallCount("showFullAd") == 0; ++i)
        Frames(1);
    EXPECT_EQ(platform::SimulatedDevice::Instance().CallCount("showFullAd"), 1);
}

}  // namespace
