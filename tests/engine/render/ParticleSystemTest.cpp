/*
 * Steps a ParticleSystem through fixed frames and counts its live particles to check emission,
 * lifetime, playback state and control of children. The fixture sets 8 particles a second with a
 * 0.55 s life; the tests change settings, call Play, Stop, Pause or Simulate, then advance with
 * Frames. The counts depend on the exact sequence of frames before them, so adding or moving a
 * Frames call changes the numbers that follow.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Eighths of a second add up exactly: eight particles a second come out one a frame, and each,
// living 0.55 s, is alive in the frame it is born and the four after.
constexpr float kEighth = 0.125f;

struct ParticleSystemTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("sparks");
        // Play on awake is the default, so the object is inactive while the component is added and
        // set up; otherwise it could start before playOnAwake is cleared.
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().duration = 1.0f;
        ps->main().SetStartLifetimeMultiplier(0.55f);
        ps->emission().SetRateOverTimeMultiplier(8.0f);
        go->SetActive(true);
    }
    GameObject* go = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, PlaysEmitsAtItsRateAndStopsWithOrWithoutClearing) {
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Frames(3, kEighth);
    EXPECT_EQ(ps->particleCount(), 3);
    Frames(10, kEighth);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());  // it loops

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 5);
    // At the stop the particles are 0, 0.125, 0.25, 0.375 and 0.5 s old. Two frames later the two
    // oldest have passed 0.55 s and three remain.
    Frames(2, kEighth);
    EXPECT_EQ(ps->particleCount(), 3);  // they fade on their own
    Frames(5, kEighth);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    Frames(4, kEighth);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    Frames(4, kEighth);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    Frames(1, kEighth);
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleSystemTest, EmissionRateDurationAndSpeedSettings) {
    ps->Play();
    ps->emission().enabled = false;
    Frames(5, kEighth);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->emission().enabled = true;
    ps->emission().SetRateOverTimeMultiplier(24.0f);
    // 24 * 0.125 = 3: the five frames with emission off leave no backlog.
    Frames(1, kEighth);
    EXPECT_EQ(ps->particleCount(), 3);

    // A curve rate scales by its multiplier.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->emission().rateOverTime = MinMaxCurve(16.0f, AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(ps->emission().rateOverTimeMultiplier(), 16.0f);
    ps->Play();
    Frames(2, kEighth);
    EXPECT_EQ(ps->particleCount(), 2);

    // Twice the simulation speed: twice the particles a frame, each alive for half as many frames.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->emission().rateOverTime = 8.0f;
    ps->main().simulationSpeed = 2.0f;
    ps->Play();
    Frames(1, kEighth);
    EXPECT_EQ(ps->particleCount(), 2);
    // A frame now advances 0.25 s. Pairs aged 0, 0.25 and 0.5 s are alive together, which makes 6.
    Frames(5, kEighth);
    EXPECT_EQ(ps->particleCount(), 6);

    // Scaled time drives it: a stopped clock freezes it.
    Time::SetTimeScale(0.0f);
    Frames(3, kEighth);
    EXPECT_EQ(ps->particleCount(), 6);
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, ASingleCycleStopsPlayingWhenItsLastParticleDies) {
    ps->main().loop = false;
    ps->Play();
    // Eight frames fill the 1 s duration, and the last particle is born in the eighth. It is 0.5 s
    // old after four more frames and gone after the fifth, which ends playback.
    Frames(8, kEighth);
    EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Frames(4, kEighth);
    EXPECT_TRUE(ps->isPlaying());
    Frames(1, kEighth);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleSystemTest, SimulateAdvancesAtOnceAndHolds) {
    ps->Simulate(0.55f);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    Frames(3, kEighth);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Simulate(0.3f, true, false);
    EXPECT_NEAR(ps->time(), 0.85f, 1e-4f);
    // Simulate restarts from zero unless its third argument is false, as in the call before: 0.2 *
    // 8 = 1.6 gives one particle. Play then carries on from there, and one frame brings the
    // emission to 2.6, hence two.
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 1);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frames(1, kEighth);
    EXPECT_EQ(ps->particleCount(), 2);
    ps->Pause();
    Frames(3, kEighth);
    EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessToldOtherwiseAndActivationPlaysOnAwake) {
    GameObject* child = GameObject::Create("smoke", go->transform());
    child->SetActive(false);
    auto* smoke = child->AddComponent<ParticleSystem>();
    child->SetActive(true);
    EXPECT_TRUE(smoke->isPlaying());  // plays on awake by default
    // Stopped first, so that smoke playing again can come only from its parent's Play.
    smoke->Stop();
    ps->Play();
    EXPECT_TRUE(smoke->isPlaying());
    ps->Stop(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    ps->Play(false);
    ps->Stop();
    EXPECT_FALSE(smoke->isPlaying());

    // Hidden systems neither start nor keep their particles.
    ps->Play();
    Frames(3, kEighth);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    EXPECT_FALSE(ps->isPlaying());
    Object::Destroy(go);
    Frames(1);
}

}  // namespace
