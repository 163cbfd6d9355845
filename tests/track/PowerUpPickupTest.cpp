/*
 * Checks that taking a power-up starts the right state or attachment in a running game, and that a
 * refused one stays on the track. The tests start a run, make a pickup with Make and hand it to
 * NotifyPickup, then look at the game's characterState, the attachments, the counters and
 * canPickup. A test returns the game to running, or ends the ride, before a pickup that would
 * otherwise be refused.
 */
#include <gtest/gtest.h>

#include "character/CharacterAttachmentCollection.h"
#include "character/CoinMagnet.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Running.h"
#include "character/SpringJump.h"
#include "character/Swing.h"
#include "character/TraversingCity.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "track/objects/ChestPickup.h"
#include "track/objects/CoinMagnetPickup.h"
#include "track/objects/ElephantPickUp.h"
#include "track/objects/FlypackPickup.h"
#include "track/objects/SpringJumpPickup.h"
#include "track/objects/SwingPickup.h"
#include "track/objects/TransltionPickup.h"

using namespace engine;

namespace {

class PowerUpPickupTest : public testsupport::RunnerSceneTest {
protected:
    template <class T>
    T* Make() {
        // No pool or track places these pickups, so OnActivate is called here to arm them. A test
        // fills in curves or flags after that and before NotifyPickup.
        T* p = GameObject::Create("pickup")->AddComponent<T>();
        p->OnActivate();
        return p;
    }
};

TEST_F(PowerUpPickupTest, MovementPowerUpsStartTheirStates) {
    StartRun();
    Game* game = scene.game;
    GameStats& stats = GameStats::Instance();

    // The flat street has no jetpack pieces to lay a flight with: its jetpack is not taken. (The
    // content's jetpacks start their flights in the track run tests.)
    auto* jetpack = Make<FlypackPickup>();
    jetpack->NotifyPickup(nullptr);
    Frames(1);
    EXPECT_EQ(game->characterState, game->running);
    EXPECT_FALSE(game->flypack->isActive);
    // A refused pickup keeps canPickup and is not counted, so the runner loses nothing by touching
    // it.
    EXPECT_TRUE(jetpack->canPickup);
    EXPECT_EQ(stats.flypackPickups(), 0);
    EXPECT_TRUE(Debug::CapturedContains("The jetpack is not taken", LogType::Log));

    auto* spring = Make<SpringJumpPickup>();
    spring->willShowPickup = true;
    spring->NotifyPickup(nullptr);
    Frames(1);
    EXPECT_EQ(game->characterState, game->springJump);
    EXPECT_TRUE(game->springJump->isActive);
    // The flag was set on the pickup and must have reached the state, which reads its own copy.
    EXPECT_TRUE(game->springJump->willShowPickup);
    EXPECT_EQ(stats.springJumperPickups(), 1);
    // Back to running, so that the next pickup is judged from the ground and not in the middle of
    // a jump.
    game->ChangeState(game->running);

    Make<ElephantPickUp>()->NotifyPickup(nullptr);
    Frames(1);
    EXPECT_TRUE(Elephant::IsActive());
    // The elephant is an attachment and not a character state, so it is looked up there and ended
    // with End instead of a change of state.
    EXPECT_TRUE(game->Attachment()->IsActive(scene.elephant));
    scene.elephant->End();

    auto* transition = Make<TransltionPickup>();
    transition->nextTrackOrder = 1;
    transition->NotifyPickup(nullptr);
    // No frame passes before this check: the change of state has to happen within the call itself.
    EXPECT_EQ(game->characterState, game->traversingCity);
    EXPECT_EQ(scene.track->nextTrackOrder, 1);
    game->ChangeState(game->running);

    // A rope without its first curve and clip plays its effect and goes inert without a swing.
    auto* bare = Make<SwingPickup>();
    bare->NotifyPickup(nullptr);
    EXPECT_EQ(game->characterState, game->running);
    EXPECT_FALSE(bare->canPickup);
    auto* rope = Make<SwingPickup>();
    rope->curve[0] = AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    rope->SwingAni[0] = std::make_shared<AnimationClip>("swing", 1.0f);
    rope->NotifyPickup(nullptr);
    EXPECT_EQ(game->characterState, game->swing);
    EXPECT_FALSE(rope->canPickup);
}

TEST_F(PowerUpPickupTest, GroundPowerUpsStayOnTheTrackWhileFlyingOrRiding) {
    StartRun();
    scene.game->ChangeState(scene.game->flypack);
    ASSERT_TRUE(scene.game->IsInFlypackMode());
    auto* spring = Make<SpringJumpPickup>();
    auto* elephant = Make<ElephantPickUp>();
    auto* rope = Make<SwingPickup>();
    // The rope gets its curve and clip so that flying is the one reason left to refuse it. A rope
    // without them goes inert when touched, as the test above shows.
    rope->curve[0] = AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    rope->SwingAni[0] = std::make_shared<AnimationClip>("swing", 1.0f);
    for (IPickup* p :
         {static_cast<IPickup*>(spring), static_cast<IPickup*>(elephant), static_cast<IPickup*>(rope)}) {
        p->NotifyPickup(nullptr);
        EXPECT_TRUE(p->canPickup);
    }
    EXPECT_EQ(scene.game->characterState, scene.game->flypack);
    EXPECT_EQ(GameStats::Instance().springJumperPickups(), 0);

    scene.game->ChangeState(scene.game->running);
    // The ride is simulated by its flag alone, which is enough for the pickup to see it.
    scene.elephant->isActive = true;
    elephant->NotifyPickup(nullptr);
    EXPECT_TRUE(elephant->canPickup);
    scene.elephant->End();
    // The same pickup is offered a third time. It can still be taken now, which proves that being
    // refused in flight and on the elephant did not use it up.
    elephant->NotifyPickup(nullptr);
    EXPECT_FALSE(elephant->canPickup);
}

TEST_F(PowerUpPickupTest, AttachmentsAndStocksComeFromTheirPickups) {
    StartRun();
    CharacterAttachmentCollection* attachments = scene.game->Attachment();
    CoinMagnet* magnet = attachments->CoinMagnet();
    ASSERT_NE(magnet, nullptr);
    // Recently is set by hand so that the pickup has something to clear; otherwise the check below
    // would hold without it.
    magnet->Recently = true;  // as if a helmet had granted it
    Make<CoinMagnetPickup>()->NotifyPickup(nullptr);
    EXPECT_FALSE(magnet->Recently);
    EXPECT_TRUE(attachments->IsActive(magnet));
    EXPECT_EQ(GameStats::Instance().coinMagnetsPickups(), 1);

    // The stock belongs to the profile and may not start at 0, so the test compares with the
    // number held before. The run's own counter is checked as a plain 1.
    const int chests = GameDataInfo::Instance().GetUpgradeAmount(PropType::sliverChest);
    Make<ChestPickup>()->NotifyPickup(nullptr);
    EXPECT_EQ(GameDataInfo::Instance().GetUpgradeAmount(PropType::sliverChest), chests + 1);
    EXPECT_EQ(GameStats::Instance().chestPickups(), 1);
}

}  // namespace
