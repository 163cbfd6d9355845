/*
 * Plays a runner scene through starts, crashes, power-ups and a revive, and checks which audio
 * clips were started and how often. The fixture adds a sound manager with named clips, and the
 * sound scenarios compare start counts, looked up by clip name, with the expected ones. Those
 * counts add up over time, so a scenario clears them, or notes the count first, just before the
 * action it measures. The upgrade, helmet and character tables are static, so the fixture empties
 * them again after each test. Time passes only in frames, sixty to the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/CameraShakeController.h"
#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CoinMagnet.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "core/sound/FlybackLoop.h"
#include "core/sound/IngameLoop.h"
#include "core/sound/ReviveLoop.h"
#include "core/sound/SoundManager.h"
#include "core/sound/StartSound.h"
#include "core/util/Layers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"
#include "run/Revive.h"
#include "run/SaveMePopup.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "track/City.h"
#include "track/Upgrades.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"

using namespace engine;

namespace {

// The name is the key under which a start is counted, so each clip in a scenario needs a name of
// its own.
std::shared_ptr<AudioClip> Clip(const std::string& name, float length = 0.5f) {
    return std::make_shared<AudioClip>(name, length);
}

// Only the clip is filled in; the other fields keep their defaults.
AudioClipInfo Sound(const std::string& name) {
    AudioClipInfo info;
    info.Clip = Clip(name);
    return info;
}

/// The runner scene with a sound manager that has the music, the start jingle and the revive jingle.
struct RunSoundsTest : testsupport::RunnerSceneTest {
    // Points to the component that SetUp adds to the scene; the fixture does not own it.
    SoundManager* sound = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        Upgrades::upgrades.clear();
        // These durations set the waits further down: the helmet's 20 s is outlasted by 20.5 s,
        // and the 10, 12 and 8 s of the other three by a single wait of 12.5 s.
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        Upgrades::upgrades[static_cast<int>(PropType::coinmagnet)].durations = {10.0f};
        Upgrades::upgrades[static_cast<int>(PropType::doubleCoins)].durations = {12.0f};
        Upgrades::upgrades[static_cast<int>(PropType::doubleMultiplier)].durations = {8.0f};
        Helmets::helmData.clear();
        GameObject* root = GameObject::Create("SoundManager");
        // The root stays inactive until the loops have their clips and the manager has been added,
        // so activation finds a complete tree.
        root->SetActive(false);
        auto* music = GameObject::Create("IngameLoop", root->transform())->AddComponent<IngameLoop>();
        music->decorateBgClip = Clip("decorate", 60.0f);
        music->cityBgClip = Clip("city", 60.0f);
        auto* start = GameObject::Create("StartSound", root->transform())->AddComponent<StartSound>();
        start->endlessSound = Clip("start_endless");
        start->raceSound = Clip("start_race");
        GameObject::Create("ReviveLoop", root->transform())->AddComponent<ReviveLoop>()->reviveSound =
            Clip("revive");
        sound = root->AddComponent<SoundManager>();
        root->SetActive(true);
        // The two voices have different clips, so a count tells which of them cried.
        scene.endless->DieMSound = Sound("cry_m");
        scene.endless->DieWSound = Sound("cry_w");
    }

    // The crash test writes to the character table and SetUp to the upgrades; being static, they
    // would carry over into later tests if left filled.
    void TearDown() override {
        Upgrades::upgrades.clear();
        Helmets::helmData.clear();
        Characters::characterData.clear();
        RunnerSceneTest::TearDown();
    }

    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number does not lose one. 12.5 s gives 750 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    static int Started(const char* clip) { return AudioDevice::StartCount(clip); }
    // The cast gives null when the cached screen is absent or of another type, so test the result
    // before relying on it.
    IngameScreen* Ingame() const {
        return dynamic_cast<IngameScreen*>(scene.ui->GetScreenFromCache("IngameUI"));
    }
};

TEST_F(RunSoundsTest, ARunStartsWithTheEndlessJingleAndThenTheCityMusic) {
    // Drops starts made while the scene was being set up, so the single jingle counted below
    // belongs to this run.
    AudioDevice::Clear();
    StartRun();
    EXPECT_EQ(Started("start_endless"), 1);
    EXPECT_EQ(Started("start_race"), 0);
    // The manager's field is a handle, so its raw pointer is taken and cast to the base type
    // before the two are compared.
    EXPECT_EQ(sound->currentSound(), static_cast<SoundLoop*>(sound->ingame.Get()));
    EXPECT_EQ(sound->ingame->backgroundMusic->clip()->name(), "city");
    EXPECT_TRUE(AudioDevice::IsPlaying("city"));
}

TEST_F(RunSoundsTest, ARunStartClearsTheInRunTutorialHintsUntilTheTutorialIsDone) {
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        GameDataInfo::Instance().SetTutorialCompleted(completed);
        // The hint flag is set before each pass, so an unfinished tutorial must clear it while a
        // finished one leaves it set. The expected value is therefore the same as the completed
        // flag.
        scene.game->tutorialPause = true;
        // No frame passes before the check, so the flag has to change in the part of the routine
        // that runs as soon as it is started.
        scene.endless->StartRoutine(scene.endless->Intro());
        EXPECT_EQ(scene.game->tutorialPause, completed);
        // Ends the intro of this pass, so that it does not run alongside the one the next pass
        // starts.
        scene.endless->StopAllRoutines();
    }
}

TEST_F(RunSoundsTest, TheTopMenuShowsTheSkyOfTheFirstCity) {
    GameObject* holder = GameObject::Create("Theme");
    holder->SetActive(false);
    InitAssets* assets = holder->AddComponent<InitAssets>();
    holder->SetActive(true);
    GameObject* startUp = GameObject::Create("GlobalInit");
    startUp->SetActive(false);  // only its first city is needed
    auto city = std::make_shared<City>();
    // A distinctive color, so that finding it in the assets shows it was copied from this city.
    city->fogGradientTop = Color(0.25f, 0.5f, 0.75f, 1.0f);
    startUp->AddComponent<GlobalInit>()->firstCity = city;
    scene.endless->StartRoutine(scene.endless->TopMenu());
    EXPECT_EQ(assets->fogGradientTop, city->fogGradientTop);
}

TEST_F(RunSoundsTest, TrainCrashesCryWithTheRunnersVoiceAndShakeTheCameraUnlessInWater) {
    using Hit = BasePlayer::CriticalHitType;
    struct Case {
        Hit hit;
        bool girl;
        const char* cry;  // null: none
        bool shake;
    };
    // The rows separate the voice from the kind of hit: both train hits cry, each in the voice the
    // girl flag picks, a barrier shakes the camera silently, and water does neither.
    const Case cases[] = {
        {Hit::Train, false, "cry_m", true},
        {Hit::MovingTrain, true, "cry_w", true},
        {Hit::Barrier, false, nullptr, true},
        {Hit::FallIntoWater, true, nullptr, false},
    };
    StartRun();
    // A helmet run absorbs each crash, so the run goes on between the cases.
    CameraShakeController* shake = scene.camera->CameraShakeController;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hit));
        Characters::characterData[Characters::CharacterType::slick].girl = c.girl;
        GameDataInfo::Instance().SetCurrentCharacter(static_cast<int>(Characters::CharacterType::slick));
        // Each crash uses the helmet up, so every case puts it on again.
        scene.game->Attachment()->Add(scene.helmet);
        Frames(2);
        ASSERT_TRUE(Helmet::IsActive());
        AudioDevice::Clear();
        // A marker value: a shake puts the time back to 0, while an untouched controller still
        // holds 1. No frame runs before the check, so the exact comparison holds.
        shake->AnimationTime = 1.0f;
        scene.endless->OnCriticalHit(c.hit);
        // The count is compared with a bool, which promotes to 0 or 1, so a cry played twice fails
        // too. The null test comes first because a string cannot be built from a null pointer.
        EXPECT_EQ(Started("cry_m"), c.cry != nullptr && std::string(c.cry) == "cry_m");
        EXPECT_EQ(Started("cry_w"), c.cry != nullptr && std::string(c.cry) == "cry_w");
        EXPECT_EQ(shake->AnimationTime == 0.0f, c.shake);
        EXPECT_FALSE(scene.endless->isDead);
        // Waits out the helmet's crash delay plus a margin of 0.2 s before the next case adds the
        // helmet again.
        Seconds(scene.helmet->WaitForParticlesDelay + 0.2f);
    }
}

TEST_F(RunSoundsTest, TheHelmetSoundsItsStartCrashKickAndTimeOut) {
    Helmet* helmet = scene.helmet;
    helmet->StartSound = Sound("helm_start");
    helmet->CrashSound = Sound("helm_crash");
    helmet->powerDownSound = Sound("helm_down");
    helmet->kickedHit = Sound("helm_kick");
    StartRun();
    AudioDevice::Clear();
    scene.game->Attachment()->Add(helmet);
    Frames(2);
    EXPECT_EQ(Started("helm_start"), 1);

    // An obstacle kicked away sounds once, however often the volume meets it while it flies.
    // Away from the track, so that its flight does not cross the runner's capsule.
    GameObject* obstacle = GameObject::Create("Obstacle");
    obstacle->transform()->SetPosition(Vector3(500.0f, 0.0f, 0.0f));
    obstacle->SetLayer(Layers::Instance().Hit);
    auto* box = obstacle->AddComponent<BoxCollider>();
    helmet->TriggerHit(box);
    helmet->TriggerHit(box);
    EXPECT_EQ(Started("helm_kick"), 1);

    // The helmet is still on here, so the barrier ends it by a crash, which must not also sound
    // the power-down.
    scene.endless->OnCriticalHit(BasePlayer::CriticalHitType::Barrier);
    Seconds(helmet->WaitForParticlesDelay + 0.2f);
    EXPECT_EQ(Started("helm_crash"), 1);
    EXPECT_EQ(Started("helm_down"), 0);

    AudioDevice::Clear();
    scene.game->Attachment()->Add(helmet);
    // Half a second more than the 20 s set for the helmet, so this time it ends by running out.
    Seconds(20.5f);
    EXPECT_EQ(Started("helm_down"), 1);
    EXPECT_EQ(Started("helm_crash"), 0);
}

TEST_F(RunSoundsTest, PowerDownSoundsFollowHowEachPowerUpEnded) {
    scene.doubleCoins->powerdown = Sound("coins_down");
    scene.coinMagnet->powerDownSound = Sound("magnet_down");
    scene.doubleScore->powerDownSound = Sound("score_down");
    struct Case {
        const char* name;
        CharacterAttachment* attachment;
        const char* clip;
        bool withHelm;
        bool stoppedEarly;
        bool sounds;
    };
    // Coins sound their end even when stopped early, unless they came with the helmet. The magnet
    // and the score sound only when their time runs out.
    const Case cases[] = {
        {"coins run out", scene.doubleCoins, "coins_down", false, false, true},
        {"coins stopped early", scene.doubleCoins, "coins_down", false, true, true},
        {"coins from the helmet", scene.doubleCoins, "coins_down", true, true, false},
        {"magnet runs out", scene.coinMagnet, "magnet_down", false, false, true},
        {"magnet stopped early", scene.coinMagnet, "magnet_down", false, true, false},
        {"score runs out", scene.doubleScore, "score_down", false, false, true},
        {"score stopped early", scene.doubleScore, "score_down", false, true, false},
    };
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioDevice::Clear();
        // The attachments are reused between rows, so the helmet flag is set each time, before the
        // attachment is added.
        if (c.attachment == scene.doubleCoins) scene.doubleCoins->SetWithHelmet(c.withHelm);
        if (c.attachment == scene.coinMagnet) scene.coinMagnet->SetWithHelmet(c.withHelm);
        if (c.attachment == scene.doubleScore) scene.doubleScore->SetWithHelmet(c.withHelm);
        scene.game->Attachment()->Add(c.attachment);
        if (c.stoppedEarly) {
            Seconds(1.0f);
            scene.game->Attachment()->SetAllStop();
            Frames(2);
        } else {
            // Longer than the longest of the three durations, 12 s for the coins, so one wait
            // serves every row that runs out.
            Seconds(12.5f);
        }
        // Makes sure the power-up has really ended; otherwise a silent row could pass just because
        // it was still running.
        ASSERT_FALSE(scene.game->Attachment()->IsActive(c.attachment));
        EXPECT_EQ(Started(c.clip), c.sounds ? 1 : 0);
    }
}

TEST_F(RunSoundsTest, ARevivePlaysItsJingleHidesAndShowsThePauseButtonAndCountsDown) {
    StartRun();
    IngameScreen* ingame = Ingame();
    ASSERT_NE(ingame, nullptr);
    ASSERT_NE(ingame->pauseButton, nullptr);
    SaveMePopup::SetPauseButtonVisible(false);
    EXPECT_FALSE(ingame->pauseButton->activeSelf());
    SaveMePopup::SetPauseButtonVisible(true);
    EXPECT_TRUE(ingame->pauseButton->activeSelf());

    Seconds(1.0f);
    // No helmet is on in this test, so the barrier kills the runner and a revive becomes possible.
    scene.endless->OnCriticalHit(BasePlayer::CriticalHitType::Barrier);
    ASSERT_TRUE(scene.endless->isDead);
    Seconds(1.2f);
    AudioDevice::Clear();
    scene.revive->SendRevive();
    EXPECT_EQ(Started("revive"), 1);
    EXPECT_EQ(sound->currentSound(), static_cast<SoundLoop*>(sound->revive.Get()));
    Seconds(scene.revive->WaitForParticlesDelay + 0.2f);
    // The resume countdown holds the world until it has run.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_NE(ingame->countdownLabel, nullptr);
    EXPECT_EQ(ingame->countdownLabel->text(), "3");
    // A marker older than any game time, so the later check can tell that the clock was set again.
    scene.character->sameLaneTimeStamp = -1.0f;
    // Game time stands still at scale 0, so a stamp taken on resuming must lie between this value
    // and the time at the end.
    const float pausedAt = Time::time();
    // The frames still move the countdown from 3 although the time scale is 0; 3.2 s covers its
    // three seconds with a little over.
    Seconds(3.2f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The runner's lane clock starts again when the world resumes.
    EXPECT_GE(scene.character->sameLaneTimeStamp, pausedAt);
    EXPECT_LE(scene.character->sameLaneTimeStamp, Time::time());
    EXPECT_TRUE(scene.game->IsInRunningMode());
}

TEST_F(RunSoundsTest, APauseButtonRequestWithoutTheInRunDisplayIsLogged) {
    scene.ui->PushScreen("EndlessGameoverUI");
    Object::Destroy(Ingame()->gameObject());
    // Gives the destroyed screen a frame to go before the button is asked for.
    Frames(1);
    Debug::SetCapture(true);
    SaveMePopup::SetPauseButtonVisible(true);
    EXPECT_TRUE(Debug::CapturedContains("IngameScreen == NULL", LogType::Error));
    Debug::SetCapture(false);
}

}  // namespace

namespace {

/// The runner's one-shot sounds, with a jetpack loop under the sound manager.
struct RunnerSoundsTest : RunSoundsTest {
    // Press and release are queued in separate frames, so a swipe takes two frames and the runner
    // has reacted by the time this returns.
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
};

TEST_F(RunnerSoundsTest, DodgesStumblesAndTheJetpackSoundByKind) {
    GameObject* holder = GameObject::Create("FlybackLoop", sound->transform());
    auto* flyback = holder->AddComponent<FlybackLoop>();
    flyback->flypackLoop = Clip("flypack_loop", 2.0f);
    // The fixture builds no jetpack loop, so the manager's field is filled by hand after
    // activation.
    sound->flyback = flyback;
    StartRun();
    AudioDevice::Clear();
    Swipe({100, 100}, {300, 100});
    EXPECT_EQ(Started("dodge_right"), 1);
    EXPECT_EQ(Started("dodge_left"), 0);
    // Half a second for the first dodge to finish before the swipe back.
    Frames(30);
    Swipe({300, 100}, {100, 100});
    EXPECT_EQ(Started("dodge_left"), 1);

    using S = BasePlayer::StumbleType;
    struct Case {
        S type;
        const char* clip;
    };
    for (const Case& c :
         {Case{S::Bush, "stumble_bush"}, Case{S::Side, "stumble_side"}, Case{S::Normal, "stumble"}}) {
        SCOPED_TRACE(c.clip);
        // Counts are not cleared between the kinds, so each is checked as one more than before.
        const int before = Started(c.clip);
        scene.character->NotifyOnStumble(c.type, BasePlayer::StumbleHorizontalHit::Center,
                                         BasePlayer::StumbleVerticalHit::Lower, "barrier");
        EXPECT_EQ(Started(c.clip), before + 1);
    }

    // A head start's jetpack switches to its loop without the power-up sound; its end sounds the
    // power-down and brings the music back.
    Flypack* flypack = Flypack::Instance();
    ASSERT_NE(flypack, nullptr);
    // The events are raised directly, so only their listeners react and no flight has to be played
    // through. The argument is true for a head start.
    flypack->OnStart.Invoke(true);
    EXPECT_EQ(Started("powerup"), 0);
    EXPECT_EQ(sound->currentSound(), static_cast<SoundLoop*>(flyback));
    flypack->OnStart.Invoke(false);
    EXPECT_EQ(Started("powerup"), 1);
    flypack->OnStop.Invoke();
    EXPECT_EQ(Started("powerdown"), 1);
}

}  // namespace
