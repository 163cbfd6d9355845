#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "character/Character.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Text.h"
#include "meta/FreeRewardManager.h"
#include "run/CountDownIngame.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/RaceGameOverCell.h"
#include "run/RaceManager.h"
#include "run/RacePlayer.h"
#include "run/Record.h"
#include "run/SearchingHelp.h"
#include "run/Speed.h"
#include "run/SpeedManager.h"
#include "sdk/VellSdk.h"
#include "shop/PurchaseHandler.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MatchIngameScreen.h"
#include "ui/screens/RaceGameOverScreen.h"
#include "ui/screens/waypoints/CopyTransform.h"

using namespace engine;

namespace {

using Type = SingleRaceHandleData::Type;
constexpr float kDt = 1.0f / 60.0f;

// The runner scene with a record and a flat race band, raced against ghosts made from the game's
// template.
struct RaceModeTest : testsupport::RunnerSceneTest {
    Record* record = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        ASSERT_TRUE(Characters::LoadFile());
        record = GameObject::Create("Record")->AddComponent<Record>();
        record->rankTag = "time1";
        scene.speeds->raceSpeed = {150.0f, 150.0f, 1.0f};
        // The track's ground is on its own layer, as in the game: ghosts stand on it, while they pass
        // through the player's.
        scene.floor->SetLayer(16);
    }
    void TearDown() override {
        Characters::characterData.clear();
        Characters::characterOrder.clear();
        RunnerSceneTest::TearDown();
    }

    RacePlayer* Ghost(std::shared_ptr<SingleRaceHandleData> data, int lane) {
        GameObject* go = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Ghost"));
        auto* ghost = go->GetComponent<RacePlayer>();
        ghost->Initialize();
        ghost->data = data;
        ghost->SetInitialTrackIndex(lane);
        scene.race->SetOtherCharacter(ghost, std::move(data), lane == 0 ? 0 : 1);
        return ghost;
    }

    // Starts a race and runs it to the start of its clock.
    void StartRace() {
        scene.game->StartNewRun(false);
        for (int i = 0; i < 300 && !scene.race->IsClockStarted(); ++i)
            Frames(1, kDt);
        ASSERT_TRUE(scene.race->IsClockStarted());
    }

    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1, kDt);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1, kDt);
    }
};

TEST_F(RaceModeTest, AGhostAppliesEachNodeInTheStepAfterItsTime) {
    auto data = std::make_shared<SingleRaceHandleData>();
    RacePlayer* ghost = Ghost(data, 1);
    StartRace();
    int jumps = 0;
    int lanes = 0;
    ghost->OnJump.Add(this, [&jumps] { ++jumps; });
    ghost->OnChangeTrack.Add(this, [&lanes](BasePlayer::OnChangeTrackDirection) { ++lanes; });
    const float now = scene.race->GetFixedDuration();
    // At exactly the race time of the next step, and two within one step, in order.
    const float next = now + Time::fixedDeltaTime();
    data->AddNode(next, Type::SwipeUp);
    data->AddNode(next + 0.2f, Type::SwipeLeft);
    data->AddNode(next + 0.201f, Type::SwipeRight);
    Frames(1, kDt);
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(ghost->nextId, 0);
    Frames(1, kDt);
    EXPECT_EQ(jumps, 1);
    for (int i = 0; i < 12; ++i)
        Frames(1, kDt);
    EXPECT_EQ(ghost->nextId, 3);
    EXPECT_EQ(lanes, 2);
    EXPECT_EQ(ghost->trackIndexTarget, 1);  // left then right: back in its lane
    ghost->OnJump.Remove(this);
    ghost->OnChangeTrack.Remove(this);
}

TEST_F(RaceModeTest, GhostLaneChangesTakeThirtyOverSpeedAndObstaclesLiftIt) {
    auto data = std::make_shared<SingleRaceHandleData>();
    RacePlayer* ghost = Ghost(data, 1);
    StartRace();
    const float z0 = ghost->z;
    Frames(2, kDt);
    EXPECT_GT(ghost->z, z0);  // it moves from its routine's second frame on
    data->AddNode(scene.race->GetFixedDuration(), Type::SwipeLeft);
    const float speed = ghost->speed->currentSpeed;
    ASSERT_GT(speed, 0.0f);
    int frames = 0;
    Frames(1, kDt);
    while (ghost->x > scene.track->GetTrackX(0) + 1e-3f && frames < 120) {
        Frames(1, kDt);
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 30.0f / speed, 3 * kDt);

    // A wall in its lane: running into it lifts the ghost one unit above its top, and it runs on.
    GameObject* wall = GameObject::Create("wall");
    wall->SetLayer(14);
    const Vector3 at = ghost->transform()->position();
    wall->transform()->SetPosition(Vector3(at.x, 3.0f, at.z + 40.0f));
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(10.0f, 6.0f, 4.0f));
    Physics::SyncTransforms();
    const float wallZ = wall->transform()->position().z;
    float peak = 0.0f;
    bool stopped = false;
    for (int i = 0; i < 60 && ghost->z < wallZ + 20.0f; ++i) {
        const float z = ghost->z;
        Frames(1, kDt);
        peak = std::max(peak, ghost->transform()->position().y);
        stopped = stopped || ghost->z <= z;
    }
    EXPECT_GT(ghost->z, wallZ + 20.0f);
    EXPECT_FALSE(stopped);
    EXPECT_NEAR(peak, 7.0f, 0.1f);

    // A trigger off the ground's layer is passed through as if it were not there.
    Frames(60, kDt);
    ASSERT_LT(ghost->transform()->position().y, 0.5f);
    GameObject* zone = GameObject::Create("zone");
    zone->SetLayer(14);
    zone->transform()->SetPosition(Vector3(at.x, 3.0f, ghost->z + 40.0f));
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize(Vector3(10.0f, 6.0f, 4.0f));
    box->SetIsTrigger(true);
    Physics::SyncTransforms();
    peak = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1, kDt);
        peak = std::max(peak, ghost->transform()->position().y);
    }
    EXPECT_LT(peak, 0.5f);
}

// The colliders that entered the triggers of its object.
struct EnterLog : Behaviour {
    std::vector<Collider*> met;
    void OnTriggerEnter(Collider* other) override { met.push_back(other); }
    int Count(const Collider* c) const { return static_cast<int>(std::count(met.begin(), met.end(), c)); }
    bool MetSomethingOf(const Transform* root) const {
        return std::any_of(met.begin(), met.end(),
                           [root](Collider* c) { return c->transform()->IsChildOf(root); });
    }
};

TEST_F(RaceModeTest, GhostsAndThePlayerNeverMeetWhileTheTracksDefaultLayerGroundsAGhost) {
    auto data = std::make_shared<SingleRaceHandleData>();
    RacePlayer* ghost = Ghost(data, 1);
    // A zone of the track's Default layer ahead in the shared lane (as the ramps and jump zones are).
    GameObject* zone = GameObject::Create("jumpZone");
    zone->transform()->SetPosition(Vector3(scene.character->transform()->position().x, 2.0f, 150.0f));
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize(Vector3(10.0f, 4.0f, 10.0f));
    box->SetIsTrigger(true);
    auto* ghostLog = ghost->characterCollider->gameObject()->AddComponent<EnterLog>();
    auto* playerLog = scene.character->characterCollider->gameObject()->AddComponent<EnterLog>();
    StartRace();
    for (int i = 0; i < 120; ++i)
        Frames(1, kDt);
    // Side by side in one lane, both run on.
    EXPECT_NEAR(ghost->x, scene.character->x, 1e-3f);
    EXPECT_GT(scene.character->z, 200.0f);
    EXPECT_GT(ghost->z, 200.0f);
    // Both met the zone, neither met the other.
    EXPECT_EQ(ghostLog->Count(box), 1);
    EXPECT_EQ(playerLog->Count(box), 1);
    EXPECT_FALSE(ghostLog->MetSomethingOf(scene.character->transform()));
    EXPECT_FALSE(playerLog->MetSomethingOf(ghost->transform()));

    // The ghost's rule for a Default-layer trigger: it grounds a grounded ghost; a trigger of
    // another layer does not.
    ASSERT_TRUE(ghost->characterController->isGrounded());
    for (const auto& [layer, grounds] : {std::pair{0, true}, std::pair{14, false}, std::pair{9, false}}) {
        SCOPED_TRACE(layer);
        zone->SetLayer(layer);
        ghost->IsGrounded.SetValue(false);
        ghost->OnCharacterColliderEnter(box);
        EXPECT_EQ(ghost->IsGrounded.Value(), grounds);
    }
}

// The ghost replays the run beside the runner, up to a frame behind, until the first ramp: the ghosts
// ignore the runner's layer, which is the ramps' too, so they run through the ramps the runner climbs
// and gain there (with the runner on a layer of its own the gap stays under 6 units and the ghost
// finishes within a frame of the runner's time).
TEST_F(RaceModeTest, AGhostBesideTheRunnerStaysOnTheTrackWhenTheRunnersHaloHidesTheBarrierItMeets) {
    // The game's second race track, laid as the search screen lays it, on its own ground: lane 1
    // holds ramps up onto trains, barriers (each a halo for a runner that meets it), a speed strip and a
    // slow zone within the first 2400 units.
    ASSERT_NE(SceneManager::LoadScene("Race", LoadSceneMode::Additive), nullptr);
    scene.floor->SetActive(false);
    auto layTrack = [&] {
        record->currentRaceIndex = 1;
        scene.track->Restart(true);
        scene.track->LayRacePieces(0.0f);
    };
    constexpr float kFinishZ = 2400.0f;
    // A jump, and a lane change out of lane 1 and back; otherwise the runner takes what lane 1 brings.
    const struct {
        int frame;
        Vector2 from, to;
    } swipes[] = {{60, {100, 100}, {100, 300}}, {400, {200, 100}, {0, 100}}, {440, {0, 100}, {200, 100}}};
    // Plays the scripted race from the clock's start, frame by frame; `each` runs after every frame.
    auto race = [&](const std::function<void()>& each) {
        layTrack();
        scene.character->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        StartRace();
        for (int frame = 0; frame < 2000 && scene.character->z < kFinishZ + 50.0f; ++frame) {
            for (const auto& s : swipes) {
                if (frame == s.frame) Input::QueueTouch(0, TouchPhase::Began, s.from);
                if (frame == s.frame + 1) Input::QueueTouch(0, TouchPhase::Ended, s.to);
            }
            Frames(1, kDt);
            each();
        }
    };

    int halos = 0;
    scene.character->OnHaloStart.Add(this, [&halos](GameObject*) { ++halos; });
    float playerTime = -1.0f;
    race([&] {
        if (playerTime < 0.0f && scene.character->z >= kFinishZ) playerTime = scene.race->GetFixedDuration();
    });
    ASSERT_GT(playerTime, 0.0f);
    ASSERT_GE(halos, 2) << "the run meets barriers in its lane";
    int swipeNodes = 0;
    for (const SingleRaceHandleData::Node& n : record->Mine().nodes)
        swipeNodes += n.type <= Type::SwipeRight;
    ASSERT_EQ(swipeNodes, 3);

    // The same run again beside a ghost replaying its recording in its lane: the runner's halos hide
    // the barriers the ghost meets in the same step.
    auto replay = std::make_shared<SingleRaceHandleData>(record->Mine());
    scene.game->StartTopMenu();
    Frames(5, kDt);
    record->Mine().Init();
    RacePlayer* ghost = Ghost(replay, 1);
    int halosBesideTheGhost = 0;
    scene.character->OnHaloStart.Remove(this);
    scene.character->OnHaloStart.Add(this, [&](GameObject*) {
        halosBesideTheGhost += ghost->trackIndex == scene.character->trackIndex &&
                               std::fabs(ghost->z - scene.character->z) < 5.0f;
    });
    float ghostTime = -1.0f;
    float lowest = 1e9f;
    race([&] {
        if (ghost->z < kFinishZ) lowest = std::min(lowest, ghost->transform()->position().y);
        if (ghostTime < 0.0f && ghost->z >= kFinishZ) ghostTime = scene.race->GetFixedDuration();
    });
    scene.character->OnHaloStart.Remove(this);
    EXPECT_GE(halosBesideTheGhost, 1);
    EXPECT_GT(lowest, -1.0f) << "the ghost stays on the track";
    EXPECT_GT(ghostTime, 0.0f);
}

TEST_F(RaceModeTest, TheFinishStoresOnceAndACancelStoresNothing) {
    const std::string folder =
        engine::FileSystem::Join(Application::persistentDataPath(), GlobalInit::kRaceFolder);
    StartRace();
    Frames(30, kDt);
    scene.race->HandleCancelRace();
    Frames(10, kDt);
    EXPECT_TRUE(engine::FileSystem::List(folder).empty());

    StartRace();
    Frames(30, kDt);
    GameObject* line = GameObject::Create("finishLine");
    line->SetLayer(14);
    line->transform()->SetPosition(Vector3(0.0f, 5.0f, scene.character->z + 40.0f));
    auto* box = line->AddComponent<BoxCollider>();
    box->SetSize(Vector3(60.0f, 10.0f, 20.0f));
    box->SetIsTrigger(true);
    Physics::SyncTransforms();
    Swipe({200, 100}, {0, 100});  // a lane change inside the line enters it again
    for (int i = 0; i < 120; ++i)
        Frames(1, kDt);
    EXPECT_EQ(engine::FileSystem::List(folder).size(), 1u);
    EXPECT_EQ(scene.race->FinishCount(), 1);
    EXPECT_EQ(scene.ui->GetTopScreenName(), "MatchGameoverUI");
}

TEST_F(RaceModeTest, TheResumeCountdownRunsOnRealTimeAtTimeScaleZero) {
    GameObject* go = GameObject::Create("Countdown");
    auto* label = GameObject::Create("n", go->transform())->AddComponent<ui::Text>();
    auto* countdown = go->AddComponent<CountDownIngame>();
    countdown->numLbl = label;
    countdown->num3Lbl = label;
    Time::SetTimeScale(0.0f);
    scene.game->TriggerPause(true);
    countdown->BegainCountDown(3.0f);
    std::vector<std::string> shown;
    int frames = 0;
    while (countdown->countingdown && frames < 600) {
        Frames(1, kDt);
        ++frames;
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    }
    EXPECT_NEAR(frames * kDt, 3.0f / 1.75f, 0.05f);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "3");
    EXPECT_EQ(shown[1], "2");
    EXPECT_EQ(shown[2], "1");
    EXPECT_FALSE(scene.game->isGamePaused());
}

TEST_F(RaceModeTest, TimesPlacesAndTheSprintsEnergy) {
    EXPECT_EQ(RaceGameOverCell::FormatTime(83045), "01:23:045");
    EXPECT_EQ(RaceGameOverCell::FormatTime(83500), "01:23:500");
    const struct {
        float z, z1, z2;
        int rank;
    } ranks[] = {{10, 5, 5, 1}, {10, 10, 5, 2}, {10, 20, 5, 2}, {1, 5, 5, 3}, {10, 10, 10, 2}};
    for (const auto& r : ranks)
        EXPECT_EQ(MatchIngameScreen::RankOf(r.z, r.z1, r.z2), r.rank) << r.z << " " << r.z1 << " " << r.z2;
    EXPECT_EQ(RaceGameOverScreen::Prize(1), 500);
    EXPECT_EQ(RaceGameOverScreen::Prize(2), 300);
    EXPECT_EQ(RaceGameOverScreen::Prize(3), 100);

    // 25 energy spent at 10 a second lasts about 2.5 s, in whole units.
    StartRace();
    scene.ui->PushScreen("MatchIngameUI");
    Frames(1, kDt);
    auto* screen = dynamic_cast<MatchIngameScreen*>(scene.ui->GetScreenFromCache("MatchIngameUI"));
    ASSERT_NE(screen, nullptr);
    GameStats::Instance().SetEnergy(25);
    screen->EnergyButtonClick();
    EXPECT_TRUE(scene.character->isInSprint);
    int frames = 0;
    while (screen->isInSprint && frames < 600) {
        Frames(1, kDt);
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 2.5f, 0.1f);
}

TEST_F(RaceModeTest, ABoughtSprintStartsTheRaceWithAFullBarOnce) {
    scene.game->buyRaceSprint = true;
    scene.game->StartNewRun(false);
    scene.ui->PushScreen("MatchIngameUI");  // the display opens before the intro ends
    for (int i = 0; i < 300 && !scene.race->IsClockStarted(); ++i)
        Frames(1, kDt);
    Frames(2, kDt);
    EXPECT_EQ(GameStats::Instance().energy(), record->energyMax);
    EXPECT_FALSE(scene.game->buyRaceSprint);
    // The next race starts empty.
    scene.game->StartTopMenu();
    Frames(5, kDt);
    scene.game->StartNewRun(false);
    scene.ui->PushScreen("MatchIngameUI");
    for (int i = 0; i < 300 && !scene.race->IsClockStarted(); ++i)
        Frames(1, kDt);
    Frames(2, kDt);
    EXPECT_EQ(GameStats::Instance().energy(), 0);
}

TEST_F(RaceModeTest, TheResultPaysOncePerRaceAndADoubledThirdAddsTwoHundred) {
    GameDataInfo& profile = GameDataInfo::Instance();
    const int before = profile.amountOfCoins();
    auto racer = [](int time) {
        auto r = std::make_shared<SingleRaceHandleData>();
        r->time = time;
        r->character = Characters::CharacterType::frank;
        return r;
    };
    record->Mine().time = 80000;
    record->SetRaceData1(racer(70000));
    record->SetRaceData2(racer(75000));
    scene.ui->RaceGameOverTriggered();
    Frames(2, kDt);
    auto* screen = dynamic_cast<RaceGameOverScreen*>(scene.ui->GetScreenFromCache("MatchGameoverUI"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(profile.amountOfCoins(), before + 100);
    EXPECT_EQ(record->raceRunCount, 1);
    // A return to the screen pays nothing more.
    screen->Show();
    EXPECT_EQ(profile.amountOfCoins(), before + 100);
    EXPECT_EQ(record->raceRunCount, 1);
    // The double video, reported twice: the balance holds the doubled prize at once, so a save from
    // now on keeps all of it, and the reward road shows the 200 without paying them again.
    screen->OnFreeView(VellSdk::AdEventType::RewardAdShowFinished, RaceGameOverScreen::kDoubleRewardId, "",
                       2);
    screen->OnFreeView(VellSdk::AdEventType::RewardAdShowFinished, RaceGameOverScreen::kDoubleRewardId, "",
                       2);
    EXPECT_EQ(profile.amountOfCoins(), before + 200);
    const FreeRewardPopupData* reward = FreeRewardManager::Instance().GetRewardPopupData();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewards.size(), 1u);
    EXPECT_EQ(reward->rewards[0].number, 200);
    EXPECT_TRUE(reward->awarded);
    Frames(30, kDt);
    EXPECT_EQ(profile.amountOfCoins(), before + 200);
}

// The matchmaking screen as the race button opens it: it loads two opponents from the folder, places
// their ghosts in the outer lanes, counts down and opens the race display with the race under way.
TEST_F(RaceModeTest, TheSearchScreenPlacesTwoGhostsCountsDownAndStartsTheRace) {
    const std::string folder =
        engine::FileSystem::Join(Application::persistentDataPath(), GlobalInit::kRaceFolder);
    engine::FileSystem::CreateDirectories(folder);
    for (int t : {74500, 75000, 76000}) {
        SingleRaceHandleData r;
        r.character = Characters::CharacterType::frank;
        r.time = t;
        r.playerName = "p" + std::to_string(t);
        r.AddNode(1.0f, Type::SwipeUp);
        char name[32];
        std::snprintf(name, sizeof name, "time1_%07d", t);
        engine::FileSystem::WriteAtomic(engine::FileSystem::Join(folder, name), r.ToJson());
    }
    record->currentRaceIndex = 0;
    VellSdk::Instance().Init();  // the phone with its network on
    Frames(2, kDt);
    ASSERT_TRUE(GlobalInit::CheckNetwork());
    scene.ui->PushScreen("SearchingUI");
    int frames = 0;
    while (scene.ui->GetTopScreenName() != "MatchIngameUI" && frames < 900) {
        Frames(1, kDt);
        ++frames;
    }
    ASSERT_EQ(scene.ui->GetTopScreenName(), "MatchIngameUI") << "after " << frames << " frames";
    EXPECT_TRUE(scene.game->IsInRaceGame());
    RacePlayer* one = scene.race->Character1();
    RacePlayer* two = scene.race->Character2();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->gameObject()->name(), "Player00");
    EXPECT_EQ(two->gameObject()->name(), "Player02");
    // Each recording starts with its way from the outer lane to the middle.
    EXPECT_EQ(one->data->nodes.front().type, Type::SwipeRight);
    EXPECT_EQ(two->data->nodes.front().type, Type::SwipeLeft);
    for (int i = 0; i < 240 && !scene.race->IsClockStarted(); ++i)
        Frames(1, kDt);
    Frames(120, kDt);
    EXPECT_EQ(one->trackIndexTarget, 1);
    EXPECT_EQ(two->trackIndexTarget, 1);
    EXPECT_GT(one->z, 100.0f);
    // Back at the menu the ghosts are gone.
    scene.game->StartTopMenu();
    Frames(3, kDt);
    EXPECT_EQ(scene.race->Character1(), nullptr);
    EXPECT_EQ(scene.race->Character2(), nullptr);
}

// The name tags of the matchmaking screen stand where their racers are seen: each tag's place on the
// screen canvas is its racer's screen point, counted from the screen's middle, in canvas units.
TEST_F(RaceModeTest, TheSearchScreensNameTagsFollowTheirRacersOnTheScreen) {
    const std::string folder =
        engine::FileSystem::Join(Application::persistentDataPath(), GlobalInit::kRaceFolder);
    engine::FileSystem::CreateDirectories(folder);
    for (int t : {74500, 75000, 76000}) {
        SingleRaceHandleData r;
        r.character = Characters::CharacterType::frank;
        r.time = t;
        r.playerName = "p" + std::to_string(t);
        r.AddNode(1.0f, Type::SwipeUp);
        char name[32];
        std::snprintf(name, sizeof name, "time1_%07d", t);
        engine::FileSystem::WriteAtomic(engine::FileSystem::Join(folder, name), r.ToJson());
    }
    record->currentRaceIndex = 0;
    VellSdk::Instance().Init();
    Frames(2, kDt);
    scene.ui->PushScreen("SearchingUI");
    auto* screen = dynamic_cast<SearchingHelp*>(scene.ui->GetScreenFromCache("SearchingUI"));
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 600 && scene.race->Character1() == nullptr; ++i)
        Frames(1, kDt);
    RacePlayer* ghost = scene.race->Character1();
    ASSERT_NE(ghost, nullptr);
    ASSERT_EQ(screen->playTopObjs.size(), 2u) << "the player's tag and the first ghost's";
    CopyTransform* tag = nullptr;
    for (GameObject* go : screen->playTopObjs) {
        auto* copy = go->GetComponent<CopyTransform>();
        ASSERT_NE(copy, nullptr) << "a tag places itself";
        if (copy->transformToCopy.Get() == ghost->focus) tag = copy;
    }
    ASSERT_NE(tag, nullptr) << "the ghost's tag follows its focus point";
    ASSERT_NE(tag->nameLbl, nullptr);
    EXPECT_EQ(tag->nameLbl->text(), ghost->data->playerName);

    ASSERT_NE(Camera::main(), nullptr) << "the world camera is the main camera";
    auto expected = [&] {
        const Vector3 p = Camera::main()->WorldToScreenPoint(ghost->focus->position());
        const float halfW = std::floor(static_cast<float>(Screen::width()) / 2.0f);
        const float halfH = std::floor(static_cast<float>(Screen::height()) / 2.0f);
        return Vector3((p.x - halfW) / tag->rate, (p.y - halfH) / tag->rate, 0.0f);
    };
    const Vector3 before = tag->transform()->localPosition();
    EXPECT_NEAR(before.x, expected().x, 0.01f);
    EXPECT_NEAR(before.y, expected().y, 0.01f);
    EXPECT_EQ(before.z, 0.0f);
    // The ghost steps aside; the tag goes with it in the frame's late step.
    ghost->transform()->SetPosition(ghost->transform()->position() + Vector3(-15.0f, 0.0f, 0.0f));
    Frames(1, kDt);
    const Vector3 after = tag->transform()->localPosition();
    EXPECT_LT(after.x, before.x - 1.0f);
    EXPECT_NEAR(after.x, expected().x, 0.01f);
    EXPECT_NEAR(after.y, expected().y, 0.01f);
    // On a canvas of two units a pixel the tag stands at half the distance from the middle.
    tag->rate = 2.0f;
    Frames(1, kDt);
    const Vector3 dense = tag->transform()->localPosition();
    EXPECT_NEAR(dense.x, expected().x, 0.01f);
    EXPECT_NEAR(dense.y, expected().y, 0.01f);
}

TEST_F(RaceModeTest, AKeyPaidSprintLeftUnracedGivesItsKeysBack) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetAmountOfKeys(5);
    scene.ui->PushScreen("SearchingUI");
    Frames(1, kDt);
    auto* screen = dynamic_cast<SearchingHelp*>(scene.ui->GetScreenFromCache("SearchingUI"));
    ASSERT_NE(screen, nullptr);
    screen->BuyRaceSprint();
    EXPECT_EQ(profile.amountOfKeys(), 3);
    EXPECT_TRUE(scene.game->buyRaceSprint);
    screen->BuyRaceSprint();  // one sprint a race
    EXPECT_EQ(profile.amountOfKeys(), 3);
    screen->Close();
    EXPECT_EQ(profile.amountOfKeys(), 5);
    EXPECT_FALSE(scene.game->buyRaceSprint);
    // Too few keys: the request for more, and no sprint.
    profile.SetAmountOfKeys(1);
    screen->BuyRaceSprint();
    EXPECT_FALSE(scene.game->buyRaceSprint);
    EXPECT_EQ(PurchaseHandler::Instance().keyRequests().back(), screen->buySprintGemNum);
}

}  // namespace
