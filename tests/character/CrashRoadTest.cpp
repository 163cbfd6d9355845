/*
 * Plays whole runs in a simulated scene and checks what follows when the runner hits something: a
 * stumble, a crash, a helmet taking the blow, a return to a tutorial checkpoint, or death with an
 * offer to go on. Most hits are handed straight to the runner's collider callback, so a test picks
 * their exact moment, and time then moves on in frames. The usual course is to start a run, wait,
 * hit, and then wait for a game state or a queued popup. Price, key count and revive count live in
 * statics and singletons, so later steps of a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/Die.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/Running.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "platform/SimulatedDevice.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/Revive.h"
#include "run/SaveMeButton.h"
#include "run/SaveMeCancelButton.h"
#include "run/SaveMeManager.h"
#include "run/SaveMePopup.h"
#include "sdk/VellSdk.h"
#include "sdk/VellSdkListener.h"
#include "support/RunnerScene.h"
#include "track/Track.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "track/Upgrades.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

// Both pointers are borrowed from the scene and filled in SetUp; nothing here deletes them.
struct CrashRoadTest : testsupport::RunnerSceneTest {
    Game* game = nullptr;
    Character* runner = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        VellSdk::Instance().Init();
        game = scene.game;
        runner = scene.character;
        // The table is emptied before it is filled, so the power-up lengths come from these three
        // entries alone, each with a single duration in its list.
        Upgrades::upgrades.clear();
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        Upgrades::upgrades[static_cast<int>(PropType::coinmagnet)].durations = {10.0f};
        Upgrades::upgrades[static_cast<int>(PropType::doubleCoins)].durations = {12.0f};
    }

    // The upgrade table is static and outlives the fixture, so its entries are taken out again
    // before the scene goes down.
    void TearDown() override {
        Upgrades::upgrades.clear();
        RunnerSceneTest::TearDown();
    }

    // Counts a second as 60 frames. Adding 0.5 before the cut to int rounds to the nearest frame:
    // 1.1 s gives 66.5 and so 66 frames. Without it, a product a hair under a whole number would
    // lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Looks before it steps, so a condition that already holds costs no frame, and looks once more
    // after the last step. A condition that does not come true gives false after the limit (1200
    // frames are 20 s), so callers assert on the result.
    bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // A volume on the obstacle layer, centred ahead of the runner in its lane.
    Collider* Obstacle(const std::string& name, const std::string& tag, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(LayerMask::NameToLayer("Hit"));
        const Vector3 p = runner->transform()->position();
        // The box is 20 long and centred 11 ahead, so its near face is 1 in front of the runner.
        // With a height of 10 around y 5 it stands from 0 to 10.
        go->transform()->SetPosition(Vector3(p.x, 5.0f, p.z + 11.0f));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(Vector3(20.0f, 10.0f, 20.0f));
        box->SetIsTrigger(trigger);
        return box;
    }

    // The runner meets `c` once; then it is switched off so that the physics do not meet it again.
    void Meet(Collider* c) {
        // Calling the callback directly makes the hit happen at this point of the test and not at
        // some later physics step.
        runner->OnCharacterColliderEnter(c);
        c->SetEnabled(false);
    }
    // A plain trigger volume makes the runner stumble where the solid, tagged barrier below makes
    // it crash. Two stumbles close enough together still end the run.
    void Stumble() { Meet(Obstacle("barrier", "Untagged", true)); }
    // Head-on into a barrier at the runner's middle: a crash.
    void Crash() { Meet(Obstacle("Barrier", "HitBarrier", false)); }

    // Runs 2 s, stumbles, waits for the gap and stumbles again. The last half second is needed
    // because the crash of a second stumble comes 0.2 s after it, so reading isDead at once would
    // miss it.
    bool CrashesAfter(float gap) {
        StartRun();
        Seconds(2.0f);
        Stumble();
        Seconds(gap);
        Stumble();
        Seconds(0.5f);
        return scene.endless->isDead;
    }

    // Goes by the name of the current popup, so it works without a pointer to a popup object and
    // is false while some other popup is the current one.
    bool PopupQueued() const { return scene.ui->GetCurrentPopupName() == "SaveMePopup"; }
};

TEST_F(CrashRoadTest, ASecondStumbleFourSecondsAfterTheFirstCrashes) {
    // The run's own start window would have run out 5 s after the intro, between the two stumbles;
    // the stumble 2 s in restarted the one window, so the second one still counts.
    EXPECT_TRUE(CrashesAfter(4.0f));
    EXPECT_EQ(game->GetCharacterState(), scene.die);
}

TEST_F(CrashRoadTest, AStumbleSixSecondsAfterTheFirstIsAFirstOneAgain) {
    // A gap of 6 s outlasts the 5 s window that the first stumble opened, so the second one opens
    // a window of its own instead of crashing.
    EXPECT_FALSE(CrashesAfter(6.0f));
    EXPECT_TRUE(game->IsInRunningMode());
    EXPECT_TRUE(runner->isStumbling);
    // Half a second has already passed inside the helper, so this ends 5.6 s after the second
    // stumble, just past its window.
    Seconds(5.1f);
    EXPECT_FALSE(runner->isStumbling);
}

TEST_F(CrashRoadTest, StumblesInTheJetpackStartNoWindow) {
    StartRun();
    // Lets the window that opens with the run pass first, so that a set isStumbling at the end
    // could come only from the stumble in the jetpack.
    Seconds(6.0f);
    int stumbles = 0;
    runner->OnStumble.Add(this, [&](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                                    BasePlayer::StumbleVerticalHit, const std::string&) { ++stumbles; });
    game->ChangeState(game->flypack, Routine());
    Stumble();
    EXPECT_EQ(stumbles, 0);
    EXPECT_FALSE(runner->isStumbling);
}

TEST_F(CrashRoadTest, TheHelmetAbsorbsACrashAndThrowsTheRunnerUp) {
    StartRun();
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    // Stops the test here if the helmet is not on, because the crash below would then kill the
    // runner and say nothing about the helmet.
    ASSERT_TRUE(Helmet::IsActive());
    // Taken before the crash, since the stretch of track that gets cleared must not begin behind
    // this point.
    const float z = runner->z;
    Crash();
    // The kind of blow is recorded even though the helmet takes it and the run goes on.
    EXPECT_EQ(scene.endless->hitType, BasePlayer::CriticalHitType::Barrier);
    EXPECT_FALSE(scene.endless->isDead);
    EXPECT_FALSE(runner->isStumbling);
    Frames(2);
    EXPECT_FALSE(Helmet::IsActive());
    for (const auto& p : GameStats::Instance().GetActivePowerups())
        EXPECT_NE(p->type, PropType::helmet);
    // The remaining checks are about the state once the helmet's own particle delay is over, with
    // 6 frames to spare.
    Seconds(scene.helmet->WaitForParticlesDelay + 0.1f);
    EXPECT_TRUE(game->IsInRunningMode());
    EXPECT_GE(scene.track->emptyFrom, z);
    EXPECT_NEAR(scene.track->emptyTo - scene.track->emptyFrom, 250.0f * game->NormalizedGameSpeed(), 1.0f);
    EXPECT_FALSE(game->Attachment()->IsActive(scene.helmet));
    EXPECT_TRUE(scene.helmet->isAllowed);
}

TEST_F(CrashRoadTest, ACrashTheHelmetTakesRightAfterASecondStumbleEndsTheStumblesCrashToo) {
    StartRun();
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    ASSERT_TRUE(Helmet::IsActive());
    Seconds(2.0f);
    Stumble();
    // One second is well inside the stumble window, so the next stumble is a second one and has a
    // crash on its way.
    Seconds(1.0f);
    Stumble();  // a second stumble: its crash comes 0.2 s later
    Crash();    // and the helmet takes a crash before it
    EXPECT_FALSE(scene.endless->isDead);
    // Outlasts the 0.2 s delay many times over, so a crash still pending from the stumble would
    // have struck by now.
    Seconds(1.0f);
    EXPECT_FALSE(scene.endless->isDead) << "the helmet's crash also ended the stumble's";
    EXPECT_TRUE(game->IsInRunningMode());
}

TEST_F(CrashRoadTest, ACrashOnTheTutorialTrackReturnsToTheCheckpoint) {
    // The lane markers stand at the shipped streets' height above the ground.
    for (Transform* marker : {scene.street->trackLeft, scene.street->trackRight}) {
        const Vector3 p = marker->position();
        marker->SetPosition(Vector3(p.x, 0.68f, p.z));
    }
    StartRun();
    // The tutorial piece under the runner, with checkpoints at 0 and 30.
    GameObject* tutorial = GameObject::Create("Tutorial");
    // The object stays inactive until its type and checkpoints are set, so that nothing that runs
    // on activation finds them empty.
    tutorial->SetActive(false);
    auto* piece = tutorial->AddComponent<TrackPieceEditor>();
    piece->trackPieceType = TrackPieceType::Tutorial;
    piece->CheckPoints = {TrackCheckPoint{1, 0.0f, 0.0f}, TrackCheckPoint{1, 0.0f, 30.0f}};
    tutorial->SetActive(true);
    scene.track->activeTrackPieces.push_back(piece);
    scene.track->SetIsRunningOnTutorialTrack(true);
    // Past 60 both checkpoints lie behind the runner, so the arrival at 30 checked below shows
    // that the later one is chosen, not the start of the piece.
    ASSERT_TRUE(FramesUntil([&] { return runner->z > 60.0f; }));
    int moves = 0;
    runner->OnTutorialMoveBackToCheckPoint.Add(this, [&](float) { ++moves; });
    // Stays at -1 if the callback does not come, and the comparison with 30 then fails.
    float arrivedAt = -1.0f;
    runner->OnTutorialStartFromCheckPoint.Add(this, [&] { arrivedAt = runner->z; });
    Crash();
    Seconds(0.3f);
    Crash();  // within the delay: still one return
    EXPECT_TRUE(scene.endless->GoingBackToCheckpoint());
    // Now 0.8 s after the first crash: the move back has begun, and collisions are off while it
    // lasts.
    Seconds(0.5f);
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(runner->stopColliding);
    // It goes back along the ground, where it meets the zones before the obstacle again.
    float highest = 0.0f;
    // Follows the height through 66 frames, or 1.1 s, by which time the return must be over. The
    // lane markers stand at 0.68, so a way back along the ground stays under 1.0 while one through
    // the air would not.
    for (int i = 0; i < 66; ++i) {
        Frames(1);
        highest = std::max(highest, runner->transform()->position().y);
    }
    EXPECT_LT(highest, 1.0f);
    EXPECT_FALSE(scene.endless->isDead);
    EXPECT_FALSE(scene.endless->GoingBackToCheckpoint());
    EXPECT_FALSE(runner->stopColliding);
    EXPECT_TRUE(game->IsInRunningMode());
    EXPECT_NEAR(arrivedAt, 30.0f, 0.01f);
    EXPECT_EQ(runner->trackIndex, 1);
}

TEST_F(CrashRoadTest, ACrashEndsInTheDeathStateAndTheGameOverHandOff) {
    StartRun();
    Seconds(3.0f);
    int overs = 0;
    scene.endless->OnGameOver.Add(this, [&](GameStats&) { ++overs; });
    Crash();
    // No frame has run since the crash, so the game-over event, the death state and the paused
    // power-ups all have to come from the collision call itself.
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(scene.endless->isDead);
    EXPECT_EQ(game->GetCharacterState(), scene.die);
    EXPECT_TRUE(GameStats::Instance().PAUSEPOWERUPS());
    // The recorded length may differ from the live clock by little more than one frame of 0.0167
    // s.
    EXPECT_NEAR(GameStats::Instance().duration, scene.endless->GetDuration(), 0.02f);
    Seconds(1.1f);  // the drop and the still pause
    EXPECT_TRUE(PopupQueued());
    // With the offer up, a tap does not end the death view.
    Input::QueueTouch(0, TouchPhase::Began, Vector2(10, 10));
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Ended, Vector2(10, 10));
    Seconds(4.0f);
    EXPECT_EQ(game->GetCharacterState(), scene.die);
    EXPECT_EQ(scene.ui->GetTopScreenName(), "IngameUI");
    // Declining the offer is what lets the death view end; the four seconds and the tap before it
    // did not.
    scene.revive->SendSkipRevive();
    Frames(2);
    EXPECT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
    // The order matters: the game-over screen is already on top while the top menu flag is still
    // false, and the flag follows within two more frames.
    EXPECT_FALSE(game->IsInTopMenu.Value());
    Frames(2);
    EXPECT_TRUE(game->IsInTopMenu.Value());
}

TEST_F(CrashRoadTest, SaveMePricesDoubleUpToThirtyTwoAndThenNoPopup) {
    GameObject* popupObject = GameObject::Create("SaveMePopup");
    auto* popup = popupObject->AddComponent<SaveMePopup>();
    auto* keys = popupObject->AddComponent<SaveMeButton>();
    // The button works on the popup it points to, and as both are built by hand here, the link is
    // made by hand too.
    keys->saveMePopup = popup;
    GameDataInfo& profile = GameDataInfo::Instance();
    // The five prices add up to 62, so 100 keys pay for all of them and leave 38.
    profile.SetAmountOfKeys(100);
    StartRun();
    int keysLeft = 100;
    for (int price : {2, 4, 8, 16, 32}) {
        SCOPED_TRACE(price);
        Seconds(1.0f);
        Crash();
        ASSERT_TRUE(FramesUntil([&] { return PopupQueued(); }));
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), price);
        popup->Show();
        keys->OnClick();
        // Runs through 98, 94, 86, 70 and 38 as the prices are paid.
        keysLeft -= price;
        EXPECT_EQ(profile.amountOfKeys(), keysLeft);
        EXPECT_FALSE(PopupQueued());
        // The revive resumes the run: the runner leaves it with a jump, back in the running state.
        ASSERT_TRUE(FramesUntil([&] { return game->IsInRunningMode(); }, 60));
        EXPECT_FALSE(scene.endless->isDead);
        // A crash pauses the power-ups, so the revive has to let them go on.
        EXPECT_FALSE(GameStats::Instance().PAUSEPOWERUPS());
        Frames(1);
        EXPECT_TRUE(runner->IsJumping());
        // The cleared stretch must reach beyond the runner, or it would come down among the
        // obstacles that killed it.
        EXPECT_GT(scene.track->emptyTo, runner->z);
        // The in-run display's resume countdown holds the world before the next crash.
        ASSERT_TRUE(FramesUntil([] { return Time::timeScale() == 1.0f; }, 300));
    }
    // Five doublings of the first price: 2 times 32 is 64. At that price the next crash brings no
    // offer.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 64);
    EXPECT_EQ(SaveMeManager::_numOfUseSaveMe, 5);
    Seconds(1.0f);
    Crash();
    Seconds(1.1f);
    EXPECT_FALSE(PopupQueued());
    Seconds(3.0f);  // no offer: the death view ends by itself
    EXPECT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
}

TEST_F(CrashRoadTest, TooFewKeysStartAPurchaseAndAFailedKeyBillEndsIt) {
    GameObject* popupObject = GameObject::Create("SaveMePopup");
    auto* popup = popupObject->AddComponent<SaveMePopup>();
    auto* keys = popupObject->AddComponent<SaveMeButton>();
    keys->saveMePopup = popup;
    // One key is less than the first price of 2, so the click below starts a purchase instead of a
    // revive, and the offer stays in the queue.
    GameDataInfo::Instance().SetAmountOfKeys(1);
    StartRun();
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return PopupQueued(); }));
    popup->Show();
    keys->OnClick();
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_TRUE(PopupQueued());
    scene.ui->PushPopup("NotEnoughKeys");
    // The clock is stopped by hand, so that the failed bill can be seen to start it again.
    Time::SetTimeScale(0.0f);
    game->PayResult(2, 5);  // the not-enough-keys offer's bill, failed
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // A failed purchase counts as declining: the offer and the popup above it are both gone and
    // the death view goes on to the game-over screen.
    EXPECT_TRUE(scene.die->skipRevive);
    EXPECT_TRUE(scene.ui->IsPopupQueueEmpty());
    Frames(3);
    EXPECT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
}

TEST_F(CrashRoadTest, ABoughtKeyPackRevivesWithTheKeysItBrought) {
    GameObject* popupObject = GameObject::Create("SaveMePopup");
    auto* popup = popupObject->AddComponent<SaveMePopup>();
    auto* keys = popupObject->AddComponent<SaveMeButton>();
    keys->saveMePopup = popup;
    GameDataInfo::Instance().SetAmountOfKeys(0);
    StartRun();
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return PopupQueued(); }));
    popup->Show();
    keys->OnClick();
    scene.ui->PushPopup("NotEnoughKeys");
    game->PayResult(1, 10005);  // 10 keys
    // The paid bill brings 10 keys and spends 2 of them on the waiting revive at once, which
    // leaves 8 and doubles the price to 4.
    EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 8);
    EXPECT_TRUE(scene.ui->IsPopupQueueEmpty());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_TRUE(FramesUntil([&] { return game->IsInRunningMode(); }, 60));
    Seconds(6.0f);  // the closed offer's clock does not run out later and undo the price
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
}

TEST_F(CrashRoadTest, VideoAndFreeRevivesCostNoKeysAndStillRaiseThePrice) {
    GameDataInfo::Instance().SetAmountOfKeys(50);
    StartRun();
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return PopupQueued(); }));
    // Uses the popup object from the screen cache, with the buttons it already has, in place of
    // one built by the test.
    auto* popup = dynamic_cast<SaveMePopup*>(scene.ui->GetScreenFromCache("SaveMePopup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->WatchVideoBtn->activeSelf());
    auto* video = popup->WatchVideoBtn->GetComponent<SaveMeButton>();
    platform::SimulatedDevice& device = platform::SimulatedDevice::Instance();
    // The ad's outcome is queued before the click, so the simulated device has it ready when
    // asked. Clearing the calls next makes the count below speak of this click alone.
    device.QueueRewardAd({platform::AdResult::Finished, 3});
    device.ClearCalls();
    video->WatchVideoOnClick();
    ASSERT_EQ(device.CallCount("showRewardAd"), 1);
    EXPECT_EQ(device.calls().back().args, (platform::NativeSdk::Args{"default", SaveMeButton::kRewardId}));
    device.Post("onReceiveReward", "0|22|default");  // another reward: ignored
    Frames(2);
    EXPECT_TRUE(PopupQueued());
    // Only the queued ad's own reward closes the offer; the foreign one posted above has left it
    // standing.
    Frames(2);
    EXPECT_FALSE(PopupQueued());
    ASSERT_TRUE(FramesUntil([&] { return game->IsInRunningMode(); }, 60));
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);

    // With one free revive in hand the free button takes the place of the video button. Using it
    // brings the count back to 0 and the price from 4 to 8, with all 50 keys kept.
    GameStats::Instance().reviveCount = 1;
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return PopupQueued(); }));
    ASSERT_TRUE(popup->freeBtn->activeSelf());
    EXPECT_FALSE(popup->WatchVideoBtn->activeSelf());
    popup->freeBtn->GetComponent<SaveMeButton>()->OnFreeClick();
    ASSERT_TRUE(FramesUntil([&] { return game->IsInRunningMode(); }, 60));
    EXPECT_EQ(GameStats::Instance().reviveCount, 0);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 8);
    EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 50);
}

TEST_F(CrashRoadTest, CancelIsIgnoredInTheClocksFirstHalfSecondThenDeclines) {
    GameObject* popupObject = GameObject::Create("SaveMePopup");
    auto* popup = popupObject->AddComponent<SaveMePopup>();
    auto* cancel = popupObject->AddComponent<SaveMeCancelButton>();
    cancel->saveMePopup = popup;
    StartRun();
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return PopupQueued(); }));
    popup->Show();
    // The first click comes 0.3 s after the popup is shown and is ignored; the second comes at
    // about 0.6 s, past the half second, and declines.
    Seconds(0.3f);
    cancel->OnPointerClick();
    EXPECT_TRUE(PopupQueued());
    Seconds(0.3f);
    cancel->OnPointerClick();
    EXPECT_FALSE(PopupQueued());
    EXPECT_TRUE(scene.die->skipRevive);
    // Declining is no revive, so the price is not doubled.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

TEST_F(CrashRoadTest, TheOfferShowsTheButtonsTheRunAllows) {
    GameObject* popupObject = GameObject::Create("SaveMePopup");
    auto* popup = popupObject->AddComponent<SaveMePopup>();
    popup->WatchVideoBtn = GameObject::Create("Video");
    popup->UseKeysBtn = GameObject::Create("Keys");
    popup->freeBtn = GameObject::Create("Free");
    struct Case {
        int price, freeRevives;
        bool video, keys, free;
    };
    // At the first price only the video is offered, a free revive hides both other buttons, and
    // from 4 on video and keys are offered together. The last row must be the one with two
    // buttons, because the positions are checked after the loop.
    const Case cases[] = {{2, 0, true, false, false}, {4, 1, false, false, true}, {4, 0, true, true, false}};
    for (const Case& c : cases) {
        SaveMeManager::_numberOfUsedKeysInCurrentRun = c.price;
        GameStats::Instance().reviveCount = c.freeRevives;
        popup->Show();
        EXPECT_EQ(popup->WatchVideoBtn->activeSelf(), c.video);
        EXPECT_EQ(popup->UseKeysBtn->activeSelf(), c.keys);
        EXPECT_EQ(popup->freeBtn->activeSelf(), c.free);
    }
    EXPECT_EQ(popup->WatchVideoBtn->transform()->localPosition().x, popup->xOffset);
    EXPECT_EQ(popup->UseKeysBtn->transform()->localPosition().x, -popup->xOffset);
}

TEST_F(CrashRoadTest, AHugeRemoteIntervalIsHeldToASaneRange) {
    platform::SimulatedDevice::Instance().SetRemoteConfig("Saveme", R"({"show": 1, "interval": 2147483647})");
    // Values out of range are pulled to the nearest limit: the interval to 0 or 1000 and show 99
    // to 2. Text that is no JSON gives the defaults, 0 and 2.
    EXPECT_EQ(SaveMePopup::ReadSetting().interval, 1000);
    platform::SimulatedDevice::Instance().SetRemoteConfig("Saveme", R"({"show": 99, "interval": -5})");
    EXPECT_EQ(SaveMePopup::ReadSetting().show, 2);
    EXPECT_EQ(SaveMePopup::ReadSetting().interval, 0);
    platform::SimulatedDevice::Instance().SetRemoteConfig("Saveme", "not json");
    EXPECT_EQ(SaveMePopup::ReadSetting().show, 0);
    EXPECT_EQ(SaveMePopup::ReadSetting().interval, 2);

    platform::SimulatedDevice::Instance().SetRemoteConfig("Saveme", R"({"show": 1, "interval": 2147483647})");
    // At a price of 64 the crash brings no offer, as in the price test, so the run goes straight
    // on to the end of the death view.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 64;
    StartRun();
    Seconds(1.0f);
    Crash();
    Seconds(1.2f);
    // The held interval of 1000 plus one. Without the limit, 2147483647 plus one would not fit in
    // a 32-bit int.
    EXPECT_EQ(Game::intervalAdd, 1001);
}

TEST_F(CrashRoadTest, PriceDoublingStaysInRange) {
    // Start price and expected result. Zero and negative prices go to 2; doubling 1 << 30 would
    // give 2147483648, one more than an int holds, so it stops at 2147483647 and stays there.
    const int cases[][2] = {{2, 4}, {0, 2}, {-8, 2}, {1 << 30, 2147483647}, {2147483647, 2147483647}};
    for (const auto& c : cases) {
        SaveMeManager::_numberOfUsedKeysInCurrentRun = c[0];
        SaveMeManager::IncrementNumberOfUsedKeys();
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), c[1]) << c[0];
    }
}

TEST_F(CrashRoadTest, VolumeFlagsFollowTheRunnerOnceTheMountEnds) {
    StartRun();
    auto volume = [&](const char* tag) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        return box;
    };
    Collider* underpass = volume("Underpass");
    Collider* tubrail = volume("Tubrail");
    Collider* oneway = volume("OneWay");
    runner->OnCharacterColliderEnter(underpass);
    runner->OnCharacterColliderEnter(tubrail);
    runner->OnCharacterColliderEnter(oneway);
    ASSERT_TRUE(runner->isInsideUnderpass && runner->isInsideTubrail && runner->isInOneway);
    EXPECT_EQ(runner->onewayId, 1);
    // Setting the flag alone is enough to have the exits held back; no ride is started.
    scene.elephant->isActive = true;
    runner->OnCharacterColliderExit(underpass);
    runner->OnCharacterColliderExit(tubrail);
    EXPECT_TRUE(runner->isInsideUnderpass);  // held during the mount
    // Ending the mount applies the two exits that were held. The runner has not left the one-way
    // volume, so that flag has to survive.
    scene.elephant->End();
    EXPECT_FALSE(runner->isInsideUnderpass);
    EXPECT_FALSE(runner->isInsideTubrail);
    EXPECT_TRUE(runner->isInOneway);  // still inside that one
    runner->OnCharacterColliderExit(oneway);
    EXPECT_FALSE(runner->isInOneway);
}

TEST_F(CrashRoadTest, RunLengthEventsByTable) {
    // The lower bound belongs to its band: 29.9 is still in the first, while 30.0 and 420.0
    // already open the next one. The names come back as C strings, so text is compared, not
    // pointers.
    const std::pair<float, const char*> endless[] = {
        {29.9f, "pass_0_30s"}, {30.0f, "pass_31_60s"}, {419.0f, "pass_301_420s"}, {420.0f, "pass_420s_"}};
    for (const auto& [d, name] : endless)
        EXPECT_STREQ(EndlessManager::SingleRunDurationEvent(d), name) << d;
    const std::pair<float, const char*> tutorial[] = {
        {75.0f, "tutorial_play_61_90s"}, {100.0f, "tutorial_play_91_120s"}, {300.0f, "tutorial_play_300s_"}};
    for (const auto& [d, name] : tutorial)
        EXPECT_STREQ(EndlessManager::TutorialSingleRunDurationEvent(d), name) << d;
}

}  // namespace
