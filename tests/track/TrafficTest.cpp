/*
 * Runs street traffic frame by frame and checks the lamps, the pooled cars and cars put together
 * by hand. A spawner holds its whole reserve once its object is switched on; after StartSpawn,
 * Spawn moves a car from inactiveCars to activeCars and links it through preCar to the car spawned
 * before it, and EndSpawn or the end point puts it back. TrafficSystem is one shared instance: its
 * state switches the lamps and decides whether a car halts before the crossing, so the crossing
 * test sets it before spawning. The last test follows the same parts from the menu into a run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/CharacterCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateCache.h"
#include "run/Game.h"
#include "support/EngineTest.h"
#include "support/RunnerScene.h"
#include "track/CarSpawner.h"
#include "track/OpenSceneCar.h"
#include "track/RandomizerOne.h"
#include "track/TrafficCar.h"
#include "track/TrafficLight.h"
#include "track/TrafficSystem.h"

using namespace engine;

namespace {

class TrafficTest : public testsupport::EngineTest {
protected:
    // A spawner of `amount` content cars driving along +x from x 0, waiting at x 400, leaving at 1000.
    CarSpawner* MakeSpawner(int amount) {
        GameObject* go = GameObject::Create("Spawner");
        // Off until the prefab, amount and points are set, so that the spawner wakes with them in
        // place and can fill its reserve from them.
        go->SetActive(false);
        // A yaw of 90 degrees turns local +z into world +x, so the cars drive along their own z
        // while the tests measure x.
        go->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto* spawner = go->AddComponent<CarSpawner>();
        spawner->carPrefab = TemplateCache::Load("Prefabs/Street/Car");
        spawner->maxAmount = amount;
        spawner->waitPoint = GameObject::Create("wait")->transform();
        spawner->waitPoint->SetPosition(Vector3(400.0f, 0.0f, 0.0f));
        spawner->endPoint = GameObject::Create("end")->transform();
        spawner->endPoint->SetPosition(Vector3(1000.0f, 0.0f, 0.0f));
        go->SetActive(true);
        return spawner;
    }
    static float X(const TrafficCar* car) { return car->train->position().x; }
};

// 45 seconds at 60 frames a second cover red at 0, green at 30 and red again at 40. The next green
// would be due at 70, so the lamps still show red when the loop ends.
TEST_F(TrafficTest, TheLightsGoRedFirstThenGreenAfter30sThenRedAfter10s) {
    TrafficSystem* traffic = TrafficSystem::Instance();
    GameObject* post = GameObject::Create("Post");
    post->SetActive(false);
    auto* light = post->AddComponent<TrafficLight>();
    light->redLight = GameObject::Create("red", post->transform());
    light->greenLight = GameObject::Create("green", post->transform());
    post->SetActive(true);
    std::vector<TrafficSystem::State> seen;
    std::vector<float> at;
    traffic->OnTrafficLightChange.Add(this, [&](TrafficSystem::State s) {
        seen.push_back(s);
        at.push_back(Time::time());
    });
    Frames(60);
    EXPECT_TRUE(seen.empty()) << "the cycle runs only once set active";
    traffic->SetActive();
    const float start = Time::time();
    for (int i = 0; i < 60 * 45; ++i)
        Frames(1);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], TrafficSystem::State::Red);
    EXPECT_EQ(seen[1], TrafficSystem::State::Green);
    EXPECT_EQ(seen[2], TrafficSystem::State::Red);
    EXPECT_NEAR(at[0] - start, 0.0f, 0.05f);
    EXPECT_NEAR(at[1] - at[0], 30.0f, 0.05f);
    EXPECT_NEAR(at[2] - at[1], 10.0f, 0.05f);
    EXPECT_TRUE(light->redLight->activeSelf());
    EXPECT_FALSE(light->greenLight->activeSelf());
    // No frame runs between the call and the checks: the lamps must switch inside SetState itself.
    traffic->SetState(TrafficSystem::State::Green);
    EXPECT_FALSE(light->redLight->activeSelf());
    EXPECT_TRUE(light->greenLight->activeSelf());
    traffic->SetState(TrafficSystem::State::None);
    EXPECT_TRUE(light->greenLight->activeSelf()) << "other states change nothing";
}

TEST_F(TrafficTest, ACarKeepsItsDistanceToTheCarAhead) {
    CarSpawner* spawner = MakeSpawner(2);
    spawner->StartSpawn();
    spawner->Spawn();
    spawner->Spawn();
    ASSERT_EQ(spawner->activeCars.size(), 2u);
    TrafficCar* front = spawner->activeCars[0];
    TrafficCar* back = spawner->activeCars[1];
    ASSERT_EQ(back->preCar, front);
    struct Case {
        float gap;
        float frontSpeed;
        float backSpeed;
        // The curMaxSpeed expected for the car behind; a negative value stands for its own
        // maxSpeed.
        float limit;
    };
    // 70 behind: a dead stop; 120 behind and faster: braking toward 0.9 of the front car's speed;
    // 120 behind and already slower: holding its speed; far behind: its own top speed.
    for (const Case& c : {Case{70.0f, 15.0f, 15.0f, 0.0f}, Case{120.0f, 10.0f, 15.0f, 9.0f},
                          Case{120.0f, 15.0f, 5.0f, 5.0f}, Case{300.0f, 15.0f, 10.0f, -1.0f}}) {
        SCOPED_TRACE(c.gap);
        // Both trains sit on the same local z axis, so the gap is the difference of the two z
        // values: 200 and 130 for a gap of 70.
        front->train->SetLocalPosition(Vector3(0.0f, 0.0f, 200.0f));
        back->train->SetLocalPosition(Vector3(0.0f, 0.0f, 200.0f - c.gap));
        front->curSpeed = c.frontSpeed;
        back->curSpeed = c.backSpeed;
        // Back to the top speed first, or the limit worked out in the case before would carry over
        // into this one.
        back->curMaxSpeed = back->maxSpeed;
        Frames(1);
        const float limit = c.limit < 0.0f ? back->maxSpeed : c.limit;
        EXPECT_NEAR(back->curMaxSpeed, limit, 0.2f);
        // Too close means a stop within the one frame, not braking: the speed goes from 15 to 0 at
        // once.
        if (c.gap < 80.0f) EXPECT_FLOAT_EQ(back->curSpeed, 0.0f);
        // Two cases share the gap of 120; the speeds single out the one in which the car behind
        // has to slow down.
        if (c.gap == 120.0f && c.backSpeed > c.frontSpeed) EXPECT_LT(back->curAcceleration, 0.0f);
    }
}

TEST_F(TrafficTest, AFullStreetSkipsSpawnsAndEndSpawnFillsTheReserveAgain) {
    CarSpawner* spawner = MakeSpawner(5);
    ASSERT_EQ(spawner->inactiveCars.size(), 5u);
    EXPECT_EQ(spawner->inactiveCars[0]->gameObject()->name(), "car000");
    spawner->StartSpawn();
    // Seven calls on a pool of five: the last two find the reserve empty and must leave the street
    // as it is.
    for (int i = 0; i < 7; ++i)
        spawner->Spawn();
    EXPECT_EQ(spawner->activeCars.size(), 5u);
    EXPECT_TRUE(spawner->inactiveCars.empty());
    for (size_t i = 1; i < spawner->activeCars.size(); ++i)
        EXPECT_EQ(spawner->activeCars[i]->preCar, spawner->activeCars[i - 1]);
    spawner->EndSpawn();
    EXPECT_TRUE(spawner->activeCars.empty());
    EXPECT_EQ(spawner->inactiveCars.size(), 5u);
    for (TrafficCar* car : spawner->inactiveCars) {
        EXPECT_FALSE(car->gameObject()->activeSelf());
        // A link left over would make a reused car keep its distance to a car that may itself be
        // in reserve.
        EXPECT_EQ(car->preCar, nullptr);
    }
    EXPECT_EQ(spawner->curCar, nullptr);
}

TEST_F(TrafficTest, ACarOfAPoolOfOneNeverFollowsItself) {
    CarSpawner* spawner = MakeSpawner(1);
    spawner->StartSpawn();
    spawner->Spawn();
    TrafficCar* car = spawner->activeCars.at(0);
    // Back in reserve and out again while the spawner still names it as the car spawned last.
    car->OnDeSpawn();
    car->gameObject()->SetActive(true);
    // The reserve holds just this car, so Spawn takes out the one curCar still names. Linking it
    // to curCar without a check would make it its own preCar, at a gap of 0, which counts as too
    // close.
    spawner->Spawn();
    EXPECT_EQ(car->preCar, nullptr);
    const float x = X(car);
    Frames(60);
    EXPECT_GT(X(car), x + 10.0f) << "the car stopped dead behind itself";
}

TEST_F(TrafficTest, ACarStopsBeforeTheCrossingWhileGreenAndLeavesAtTheEnd) {
    CarSpawner* spawner = MakeSpawner(1);
    // Green holds the cars and Red lets them go, the reverse of a driver's light.
    TrafficSystem::Instance()->SetState(TrafficSystem::State::Green);
    spawner->StartSpawn();
    spawner->Spawn();
    TrafficCar* car = spawner->activeCars.at(0);
    ASSERT_TRUE(car->willCheck);
    // Waits up to 60 s for the halt. The car has to be moving already after Spawn, as a speed of 0
    // would end the loop at once.
    for (int i = 0; i < 60 * 60 && car->curSpeed > 0.01f; ++i)
        Frames(1);
    EXPECT_LT(car->curSpeed, 0.5f);
    EXPECT_NEAR(X(car), 370.0f, 8.0f) << "30 before the wait point";
    TrafficSystem::Instance()->SetState(TrafficSystem::State::Red);
    // The ! binds before ==, so the loop goes on while the car is active, for 120 s at most.
    for (int i = 0; i < 60 * 120 && !car->isActive == false; ++i)
        Frames(1);
    EXPECT_FALSE(car->isActive);
    EXPECT_EQ(spawner->inactiveCars.size(), 1u) << "back in reserve at the end point";
}

TEST_F(TrafficTest, AnOpenSceneCarStopsAtTheWaitPointForItsWaitOrDrivesThroughAndSwitchesOffAtTheEnd) {
    // The car's kind is drawn at its spawn; each kind is set after it here.
    for (OpenSceneCar::Type kind : {OpenSceneCar::Type::Moving, OpenSceneCar::Type::MovingUntil}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CarSpawner* spawner = MakeSpawner(1);
        GameObject* root = GameObject::Create("OpenCar");
        root->SetActive(false);
        root->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        GameObject* train = GameObject::Create("train", root->transform());
        GameObject* bodies = GameObject::Create("Bodies", train->transform());
        bodies->AddComponent<RandomizerOne>();
        for (const char* name : {"a", "b", "c"})
            GameObject::Create(name, bodies->transform())->SetActive(false);
        auto* car = root->AddComponent<OpenSceneCar>();
        car->waitTime = 5.0f;
        car->OnSpawn(spawner);
        car->type = kind;
        EXPECT_TRUE(root->activeSelf());
        int shown = 0;
        for (Transform* body : bodies->transform()->children())
            shown += body->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "one body";
        // The car's limit is drawn between 0.66 of maxSpeed and maxSpeed; 1e-4 takes up float
        // rounding.
        EXPECT_GE(car->curMaxSpeed, 0.66f * car->maxSpeed - 1e-4f);
        EXPECT_LE(car->curMaxSpeed, car->maxSpeed);
        EXPECT_EQ(car->state, OpenSceneCar::State::Moving);
        // -1 marks a stop that has not happened, since neither x nor the time goes below 0 here.
        float stoppedAt = -1.0f, idleFrom = -1.0f, idleFor = 0.0f, last = car->train->position().x;
        bool backwards = false;
        int frames = 0;
        while (car->isActive && ++frames < 60 * 200) {
            Frames(1);
            const float x = car->train->position().x;
            backwards = backwards || x < last - 1e-4f;
            last = x;
            if (car->state == OpenSceneCar::State::Idle) {
                if (idleFrom < 0.0f) {
                    idleFrom = Time::time();
                    stoppedAt = x;
                }
                EXPECT_EQ(car->curSpeed, 0.0f);
                idleFor = Time::time() - idleFrom;
            }
        }
        EXPECT_FALSE(car->isActive) << "never reached the end point";
        EXPECT_FALSE(root->activeSelf());
        EXPECT_FALSE(backwards);
        // The end is noticed on the frame that reaches or passes it, so the car may be past 1000
        // by one frame's travel, maxSpeed / 60.
        EXPECT_NEAR(last, 1000.0f, car->maxSpeed / 60.0f + 1e-3f);
        if (kind == OpenSceneCar::Type::Moving) {
            // Braked from the limit's braking distance: it halts around the wait point, and waits.
            EXPECT_NEAR(stoppedAt, 400.0f, 40.0f);
            // Measured between the first and the last idle frame seen, so it can differ from the
            // wait by a frame or so.
            EXPECT_NEAR(idleFor, car->waitTime, 2.0f / 60.0f);
            EXPECT_EQ(car->curSpeed, car->maxSpeed) << "up to speed again";
        } else {
            EXPECT_LT(idleFrom, 0.0f) << "a car of the other kind never stops";
        }
        // Not handed back: the spawner's own reserve is as it was.
        EXPECT_EQ(spawner->inactiveCars.size(), 1u);
        EXPECT_TRUE(spawner->activeCars.empty());
    }
}

// The top menu of the content's start city: the cars cross the menu camera's view. As in the game,
// the first menu is staged before the city's scene (with its street) has loaded.
class TopMenuTrafficTest : public testsupport::RunnerSceneTest {};

TEST_F(TopMenuTrafficTest, InTheTopMenuCarsCrossTheViewAndTheRunsIntroTakesThemOff) {
    scene.game->StartTopMenu();
    Frames(1);
    GameObject* street = Object::Instantiate(TemplateCache::Load("Prefabs/Street/Street"));
    ASSERT_NE(street, nullptr);
    street->SetActive(true);
    Frames(1);
    std::vector<CarSpawner*> spawners = street->GetComponentsInChildren<CarSpawner>(true);
    ASSERT_EQ(spawners.size(), 2u);
    ASSERT_EQ(scene.game->carSpawners.size(), 2u);
    for (CarSpawner* s : spawners)
        EXPECT_TRUE(s->isActive) << "a spawner that woke after the menu was staged stays idle";
    Camera* camera = scene.camera->Camera();
    ASSERT_NE(camera, nullptr);
    bool seen = false;
    for (int i = 0; i < 60 * 40 && !seen; ++i) {
        Frames(1);
        for (CarSpawner* s : spawners)
            for (TrafficCar* car : s->activeCars) {
                const Vector3 v = camera->WorldToViewportPoint(car->train->position());
                // z above 0 keeps out cars behind the camera; x and y between 0 and 1 are inside
                // the picture.
                seen = seen || (v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f);
            }
    }
    EXPECT_TRUE(seen) << "no car crossed the menu's view";
    EXPECT_TRUE(TrafficSystem::Instance()->isActive);
    StartRun();
    for (CarSpawner* s : spawners) {
        EXPECT_FALSE(s->isActive);
        EXPECT_TRUE(s->activeCars.empty());
    }
    EXPECT_FALSE(TrafficSystem::Instance()->isActive);
}

}  // namespace
