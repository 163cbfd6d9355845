/*
 * Tests the runner's power-ups and helmet in a started run: how the attachment collection adds,
 * pauses, continues, stops and times them out, and how magnets and trigger volumes bind their
 * handlers. The fixture sets known lengths and starts the run, then a test acts on the collection,
 * steps frames and reads back flags, binding counts or statistics. Upgrade and helmet tables are
 * static and outlive a scene, so they are cleared before and after each test. Tests that need a
 * special helmet write its record before adding the helmet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterRendering.h"
#include "character/CharacterRenderingEffects.h"
#include "character/CoinMagnet.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Helmet.h"
#include "character/LongMagnet.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "core/util/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateCache.h"
#include "run/ActiveProp.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "track/Upgrades.h"
#include "track/objects/Coin.h"
#include "track/objects/KickObject.h"
#include "track/objects/OnTriggerObject.h"

using namespace engine;

namespace {

// Shared setup for the tests below; attachments is taken from the game after StartRun and belongs
// to the scene.
struct AttachmentTest : testsupport::RunnerSceneTest {
    CharacterAttachmentCollection* attachments = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        Upgrades::upgrades.clear();
        // The tests count against these lengths: 20 s for the helmet, 10 s for the coin magnet, 12
        // s for double coins and 8 s for double score.
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        Upgrades::upgrades[static_cast<int>(PropType::coinmagnet)].durations = {10.0f};
        Upgrades::upgrades[static_cast<int>(PropType::doubleCoins)].durations = {12.0f};
        Upgrades::upgrades[static_cast<int>(PropType::doubleMultiplier)].durations = {8.0f};
        // With no records left over, the helmet grants no skill unless a test writes one.
        Helmets::helmData.clear();
        StartRun();
        attachments = scene.game->Attachment();
    }

    void TearDown() override {
        Upgrades::upgrades.clear();
        Helmets::helmData.clear();
        RunnerSceneTest::TearDown();
    }

    // Converts seconds to frames at 60 a second. Adding a half rounds to the nearest frame, so 7.9
    // s gives 474 even if the float product falls just short.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Makes the normal helmet current with a record that grants the coin magnet for 20 s. Both
    // tests that use it call it before they add the helmet.
    void GrantMagnetWithHelmets() {
        Helmets::Helm record;
        record.skills = {PropType::coinmagnet};
        record.duration = 20.0f;
        Helmets::helmData[Helmets::HelmType::normal] = record;
        GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    }
};

// Each mode must hold exactly one of the four attachments: helmet mode pauses the coin magnet, the
// other three modes pause the helmet.
TEST_F(AttachmentTest, EachPauseModePausesItsOwnKinds) {
    CharacterAttachment* all[] = {scene.helmet, scene.coinMagnet, scene.doubleCoins, scene.doubleScore};
    for (CharacterAttachment* a : all)
        attachments->Add(a);
    Frames(2);
    struct Case {
        const char* mode;
        int pause;
        // The one attachment expected to pause. The check compares each attachment with it, so the
        // other three are also shown to run on.
        CharacterAttachment* paused;
    };
    const Case cases[] = {
        {"flypack", 0, scene.helmet},
        {"helmet", 1, scene.coinMagnet},
        {"elephant", 2, scene.helmet},
        {"out of control", 3, scene.helmet},
    };
    for (const Case& c : cases) {
        // Names the mode in a failure message, since the cases share the same checks.
        SCOPED_TRACE(c.mode);
        switch (c.pause) {
            case 0:
                attachments->PauseInFlypackMode();
                break;
            case 1:
                attachments->PauseInHelmetMagentMode();
                break;
            case 2:
                attachments->PauseInElephantMode();
                break;
            default:
                attachments->PauseInOutControllerMode();
                break;
        }
        for (CharacterAttachment* a : all)
            EXPECT_EQ(a->isPause(), a == c.paused) << a->gameObject()->name();
        // Releases the pause before the next case; a leftover one would show up there as a second
        // paused attachment.
        attachments->Continue();
        for (CharacterAttachment* a : all)
            EXPECT_FALSE(a->isPause());
    }
}

// The countdown stands still while paused: 4 s run, 10 s paused and 7.9 s more make 11.9 of the 12
// s, and another 0.2 s passes the end. The profile's double-coins flag drops during the pause
// although the entry stays in the collection.
TEST_F(AttachmentTest, APausedAttachmentsOwnCountdownWaits) {
    attachments->Add(scene.doubleCoins);
    Seconds(4.0f);
    EXPECT_TRUE(GameDataInfo::Instance().DoubleCoins());
    scene.doubleCoins->Pause();
    EXPECT_FALSE(GameDataInfo::Instance().DoubleCoins());
    Seconds(10.0f);
    EXPECT_TRUE(attachments->IsActive(scene.doubleCoins));
    scene.doubleCoins->Continue();
    Seconds(7.9f);
    EXPECT_TRUE(attachments->IsActive(scene.doubleCoins));
    Seconds(0.2f);
    EXPECT_FALSE(attachments->IsActive(scene.doubleCoins));
    EXPECT_FALSE(GameDataInfo::Instance().DoubleCoins());
}

// Without a restart the 8 s would run out during the second stretch of 6 s. The entry must not be
// doubled, yet both pickups count in the statistics.
TEST_F(AttachmentTest, AddingAnActiveAttachmentRestartsItWithOneEntry) {
    attachments->Add(scene.doubleScore);
    Seconds(6.0f);
    attachments->Add(scene.doubleScore);
    Seconds(6.0f);
    EXPECT_TRUE(attachments->IsActive(scene.doubleScore));
    EXPECT_EQ(std::count(attachments->Modifiers().begin(), attachments->Modifiers().end(), scene.doubleScore),
              1);
    EXPECT_EQ(GameStats::Instance().pickedUpPowerups(), 2);
}

// Removing the finished magnet must not take the helmet's new grant with it. The later checks show
// that the magnet runs on as a helmet skill and that the helmet knows it granted one.
TEST_F(AttachmentTest, ASkillReAddedByTheHelmetInTheSameUpdateStays) {
    GrantMagnetWithHelmets();
    attachments->Add(scene.coinMagnet);
    Frames(2);
    // The magnet's run ends in the same update in which the helmet's first step grants it again.
    scene.coinMagnet->SetStop(1);
    attachments->Add(scene.helmet);
    Frames(1);
    EXPECT_TRUE(attachments->IsActive(scene.coinMagnet));
    Frames(2);
    EXPECT_TRUE(scene.coinMagnet->IsActive);
    EXPECT_TRUE(scene.coinMagnet->WithHelmet());
    EXPECT_TRUE(scene.helmet->IsMagent);
}

// A granted skill is ended, not paused, when its helmet pauses, so it leaves the collection as
// well; continuing the helmet has to grant it afresh.
TEST_F(AttachmentTest, PausingTheHelmetEndsItsGrantedSkillsAndContinuingGrantsThemAgain) {
    GrantMagnetWithHelmets();
    attachments->Add(scene.helmet);
    Frames(3);
    // Stops the test here if nothing was granted, as the later check for an ended magnet would
    // then pass for no reason.
    ASSERT_TRUE(scene.coinMagnet->IsActive);
    attachments->PauseInFlypackMode();
    Frames(2);
    EXPECT_FALSE(scene.coinMagnet->IsActive);
    EXPECT_FALSE(attachments->IsActive(scene.coinMagnet));
    attachments->Continue();
    Frames(2);
    EXPECT_TRUE(scene.coinMagnet->IsActive);
}

// An immediate stop must first lift the pause, or the helmet could not go through its end. The end
// counts as quiet when the track's emptyTo stays where it was.
TEST_F(AttachmentTest, StopImmediatelyContinuesAPausedHelmetAndEndsItQuietly) {
    attachments->Add(scene.helmet);
    Frames(2);
    attachments->PauseInFlypackMode();
    const float clearedTo = scene.track->emptyTo;
    attachments->SetAllToStopImmediately();
    EXPECT_FALSE(scene.helmet->isPause());
    // Called directly, so the stop is handled without stepping a whole frame.
    attachments->Update();
    EXPECT_FALSE(Helmet::IsActive());
    // The entry is checked once the particle delay has passed, with 0.1 s to spare.
    Seconds(scene.helmet->WaitForParticlesDelay + 0.1f);
    EXPECT_FALSE(attachments->IsActive(scene.helmet));
    EXPECT_EQ(scene.track->emptyTo, clearedTo);  // no crash end
    EXPECT_TRUE(scene.helmet->isAllowed);
}

// A helmet that times out on the ground reports OnRun once and OnJump not at all. Waiting 20.2 s
// goes just past its 20 s, and the particle delay follows before its entry must be gone.
TEST_F(AttachmentTest, TheHelmetTimingOutOnTheGroundRunsOnWithoutClearingTrack) {
    int runs = 0, jumps = 0;
    scene.helmet->OnRun.Add(this, [&] { ++runs; });
    scene.helmet->OnJump.Add(this, [&] { ++jumps; });
    const float clearedTo = scene.track->emptyTo;
    attachments->Add(scene.helmet);
    Seconds(20.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(jumps, 0);
    Seconds(scene.helmet->WaitForParticlesDelay + 0.1f);
    EXPECT_EQ(scene.track->emptyTo, clearedTo);
    EXPECT_FALSE(attachments->IsActive(scene.helmet));
}

// One Update has to remove both entries. A loop that skipped the neighbour of an entry it had just
// removed would leave one behind.
TEST_F(AttachmentTest, AttachmentsEndingInTheSameFrameAreBothRemoved) {
    attachments->Add(scene.doubleCoins);
    attachments->Add(scene.doubleScore);
    Frames(2);
    attachments->SetAllStop();
    attachments->Update();
    EXPECT_TRUE(attachments->Modifiers().empty());
}

// Leaving the game keeps the magnet's handler bound; the change of IsInGame back to true is what
// switches the suction off and unbinds it.
TEST_F(AttachmentTest, EnteringAGameSwitchesTheLongMagnetOff) {
    auto* magnet = GameObject::Create("LongMagnet")->AddComponent<LongMagnet>();
    Frames(1);
    OnTriggerObject* volume = scene.character->coinMagnetLongCollider;
    ASSERT_NE(volume, nullptr);
    magnet->Activate();
    EXPECT_EQ(volume->bindingCount(), 1);
    scene.game->IsInGame.SetValue(false);
    EXPECT_EQ(volume->bindingCount(), 1);
    scene.game->IsInGame.SetValue(true);
    EXPECT_FALSE(magnet->longMagnetSuction.Value());
    EXPECT_EQ(volume->bindingCount(), 0);
}

// The helmet's record alone turns kicking on: the volume has no handler until the helmet is added,
// one while it runs and none once it is paused.
TEST_F(AttachmentTest, AKickingHelmetSendsWhatItsVolumeMeetsFlyingAndPausingStopsIt) {
    Helmets::Helm record;
    record.KickedInFly = true;
    record.duration = 20.0f;
    Helmets::helmData[Helmets::HelmType::normal] = record;
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    OnTriggerObject* volume = scene.character->elephantColliderTrigger;
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->bindingCount(), 0);
    attachments->Add(scene.helmet);
    Frames(1);
    EXPECT_EQ(volume->bindingCount(), 1);
    // An obstacle of a kickable object ahead in the lane: the volume meets it and the object flies.
    GameObject* kickable = GameObject::Create("Bin");
    kickable->AddComponent<KickObject>();
    const Vector3 p = scene.character->transform()->position();
    kickable->transform()->SetPosition(Vector3(p.x, 0.0f, p.z + 40.0f));
    GameObject* body = GameObject::Create("Body", kickable->transform());
    body->SetLayer(Layers::Instance().Hit);
    body->transform()->SetLocalPosition(Vector3(0.0f, 4.0f, 0.0f));
    body->AddComponent<BoxCollider>()->SetSize(Vector3(8.0f, 8.0f, 4.0f));
    // The collider sits on a child, while FlyObjects is searched for the root, so the lookup from
    // body to root has to work first.
    EXPECT_EQ(Character::GetRoot(body->transform()), kickable->transform());
    bool flew = false;
    // Steps up to 60 frames, one second, and stops as soon as the object is listed as flying.
    for (int i = 0; i < 60 && !flew; ++i) {
        Frames(1);
        const auto& flying = scene.helmet->FlyObjects;
        flew = std::find(flying.begin(), flying.end(), kickable->transform()) != flying.end();
    }
    EXPECT_TRUE(flew);
    // Meeting the obstacle with this helmet must not end the run.
    EXPECT_FALSE(scene.game->IsDead());
    attachments->PauseInFlypackMode();
    EXPECT_EQ(volume->bindingCount(), 0);
}

// Pausing has to switch off both the trail object and its particles. They are first checked as on,
// so that the later checks show a change.
TEST_F(AttachmentTest, PausingASpeedHelmetTurnsItsTrailOff) {
    Helmets::Helm record;
    record.speed = 60.0f;
    record.duration = 20.0f;
    Helmets::helmData[Helmets::HelmType::normal] = record;
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    CharacterRenderingEffects* fx = CharacterRendering::Instance()->characterRenderingEffects;
    ASSERT_NE(fx, nullptr);
    attachments->Add(scene.helmet);
    Frames(3);
    // The running state takes the ramp up: the camera blends towards the overdrive view.
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::SpeedUp);
    EXPECT_TRUE(fx->helmetSpeedup->activeSelf());
    // The first particle system is read next, so an empty list must stop the test here.
    ASSERT_FALSE(fx->helmetSpeedupParticles.empty());
    EXPECT_TRUE(fx->helmetSpeedupParticles[0]->isPlaying());
    attachments->PauseInFlypackMode();
    EXPECT_FALSE(fx->helmetSpeedup->activeSelf());
    EXPECT_FALSE(fx->helmetSpeedupParticles[0]->isPlaying());
}

// The coin starts 250 units ahead. After 30 frames it must be closer than 200 but not yet
// collected; 90 frames later it is collected and counted once.
TEST_F(AttachmentTest, TheLongMagnetPullsACoinToTheRunnersHand) {
    auto* magnet = GameObject::Create("LongMagnet")->AddComponent<LongMagnet>();
    Frames(1);
    magnet->Activate();
    const Vector3 p = scene.character->transform()->position();
    GameObject* go = Object::Instantiate(TemplateCache::Load("Prefabs/Pickups/Coin"));
    go->SetActive(true);
    go->transform()->SetPosition(Vector3(p.x, 0.0f, p.z + 250.0f));
    auto* coin = go->GetComponent<Coin>();
    // The coin is created by hand here, so the test activates it itself.
    coin->OnActivate();
    Frames(30);
    EXPECT_TRUE(coin->canPickup);  // on its way to the hand
    EXPECT_LT(coin->pivot->position().z - scene.character->transform()->position().z, 200.0f);
    Frames(90);
    EXPECT_FALSE(coin->canPickup);
    EXPECT_EQ(GameStats::Instance().coins(), 1);
}

// The box collider follows the number of bound handlers: on with the first, off when the last
// goes. Letting go of an exit handler that was never bound must not lower the count of the enter
// handler.
TEST_F(AttachmentTest, ATriggerRelayKeepsItsVolumeOnExactlyWhileAHandlerIsBound) {
    OnTriggerObject* volume = scene.character->coinMagnetCollider;
    auto* box = volume->GetComponent<BoxCollider>();
    EXPECT_FALSE(box->enabled());
    volume->RegisterOnEnterDelegate(scene.coinMagnet, &CoinMagnet::CoinTriggerHit);
    EXPECT_TRUE(box->enabled());
    // A handler that was never bound changes nothing when it is let go.
    volume->UnRegisterOnExitDelegate(scene.coinMagnet, &CoinMagnet::CoinTriggerHit);
    EXPECT_EQ(volume->bindingCount(), 1);
    EXPECT_TRUE(box->enabled());
    volume->UnRegisterOnEnterDelegate(scene.coinMagnet, &CoinMagnet::CoinTriggerHit);
    EXPECT_EQ(volume->bindingCount(), 0);
    EXPECT_FALSE(box->enabled());
}

// Clearing the power-ups must not recycle a timer that the magnet still holds, or the next
// power-up would overwrite its type and time.
TEST_F(AttachmentTest, ATimerAnAttachmentStillHoldsIsNotHandedToTheNextPowerUp) {
    GameStats& stats = GameStats::Instance();
    attachments->Add(scene.coinMagnet);
    Frames(1);
    // This reference keeps the timer alive past the clearing, so its address cannot be reused and
    // comparing the pointers is meaningful.
    const std::shared_ptr<ActiveProp> held = scene.coinMagnet->Powerup;
    ASSERT_NE(held, nullptr);
    stats.ClearPowerups();
    const std::shared_ptr<ActiveProp> next = stats.RegisterPowerup(PropType::doubleCoins, false, false);
    EXPECT_NE(next.get(), held.get());
    EXPECT_EQ(held->type, PropType::coinmagnet);
    EXPECT_EQ(next->type, PropType::doubleCoins);
    // A fresh timer starts with the full 12 s set for double coins.
    EXPECT_FLOAT_EQ(next->timeLeft, 12.0f);
}

}  // namespace
