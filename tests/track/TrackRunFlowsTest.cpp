#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "character/BoundJump.h"
#include "character/CameraFade.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/CharacterRendering.h"
#include "character/CharacterRenderingEffects.h"
#include "character/CharacterState.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "character/Swing.h"
#include "character/TraversingCity.h"
#include "core/catalogue/Characters.h"
#include "core/profile/AttributeType.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "core/sound/IngameLoop.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/ActiveProp.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "run/SpeedManager.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "track/City.h"
#include "track/SpawnUpgradeManager.h"
#include "track/Track.h"
#include "track/TrackPieceEditor.h"
#include "track/TrackTestUtil.h"
#include "track/Upgrade.h"
#include "track/Upgrades.h"
#include "track/objects/BoundJumpPickup.h"
#include "track/objects/ChestPickup.h"
#include "track/objects/Coin.h"
#include "track/objects/ElephantPickUp.h"
#include "track/objects/FlypackPickup.h"
#include "track/objects/InAirCoinsManager.h"
#include "track/objects/LineManager.h"
#include "track/objects/MoveRecycle.h"
#include "track/objects/MovingTrain.h"
#include "track/objects/ObjectLine.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/SpringJumpPickup.h"
#include "track/objects/SwingPickup.h"
#include "track/objects/TrackObject.h"
#include "ui/screens/IngameScreen.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;
using namespace tracktest;

namespace {

constexpr int kHitLayer = 14;

// Runs on the flat runner scene, the track laid as the running state asks for it each frame.
class TrackRunFlowsTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        GameDataInfo::Instance().SetTutorialCompleted(true);
    }

    // Runs frames until `done` or the frame limit; false at the limit. Every frame the runner must
    // still be in a run and stand on a laid piece.
    template <class F>
    bool RunUntil(F done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Frames(1);
            if (!scene.game->IsInGame.Value() || scene.game->IsDead()) {
                ADD_FAILURE() << "the run ended after " << frame << " frames";
                return false;
            }
        }
        return done();
    }

    float RunnerZ() const { return scene.character->z; }
    float TrackEnd() const { return scene.track->currentTrackData().trackPieceZ; }
};

TEST_F(TrackRunFlowsTest, AFallbackDrawLaysOnInARunToZ5000) {
    // The start city's street with normal pieces only: its first sub-scene is forced to change from
    // 2400 on and has no transition piece, and a flight over it finds no landing piece.
    scene.street->aheadDistance = 400.0f;
    scene.street->cleanUpDistance = 100.0f;
    // The pieces wake with the street, once their fields are set.
    scene.street->gameObject()->SetActive(false);
    for (const PieceDesc& d : Normals("n", 14, 100.0f))
        AddPiece(scene.street->transform(), d);
    scene.street->gameObject()->SetActive(true);
    struct Case {
        const char* what;
        bool flight;
        const char* logged;
    };
    for (const Case& c :
         {Case{"a forced change", false, "No track piece to draw for an empty candidate list"},
          Case{"a flight", true, "No track piece to draw for the kind Jetpacklanding"}}) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        StartRun();
        ASSERT_TRUE(scene.game->IsInRunningMode());
        if (c.flight) {
            // What the jetpack state asks of the track when a flight starts, at the runner's z.
            ASSERT_TRUE(RunUntil([&] { return RunnerZ() > 1000.0f; }, 2000));
            scene.track->SetLastFlypackSpawnZ(RunnerZ());
            scene.track->LayJetpackPieces(RunnerZ(), 600.0f);
        }
        const bool reached = RunUntil(
            [&] {
                EXPECT_GT(TrackEnd(), RunnerZ()) << "the track stopped at " << TrackEnd();
                return TrackEnd() >= 5000.0f || TrackEnd() <= RunnerZ();
            },
            60 * 60);
        EXPECT_TRUE(reached);
        EXPECT_GE(TrackEnd(), 5000.0f);
        EXPECT_EQ(ContiguityFault(scene.track->ActiveTrackPieces()), "");
        EXPECT_TRUE(Logged(c.logged));
        scene.game->StartTopMenu();
        Frames(2);
    }
}

TEST_F(TrackRunFlowsTest, ALaidPieceBindsItsCutSceneToTheRunnersModelOnce) {
    scene.street->aheadDistance = 400.0f;
    scene.street->cleanUpDistance = 100.0f;
    scene.street->gameObject()->SetActive(false);
    std::vector<TrackPieceEditor*> pieces;
    for (const PieceDesc& d : Normals("n", 12, 100.0f))
        pieces.push_back(AddPiece(scene.street->transform(), d));
    auto asset = std::make_shared<TimelineAsset>(4.0);
    const TimelineTrack* runnerTrack = asset->AddTrack("Character", TrackType::Animation);
    const TimelineTrack* other = asset->AddTrack("Girl", TrackType::Animation);
    const TimelineTrack* sound = asset->AddTrack("Character", TrackType::Audio);
    std::vector<PlayableDirector*> directors;
    for (TrackPieceEditor* p : pieces) {
        auto* director = p->gameObject()->AddComponent<PlayableDirector>();
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(asset);
        p->playableDirector = director;
        directors.push_back(director);
    }
    scene.street->gameObject()->SetActive(true);
    StartRun();
    const auto& laid = scene.track->ActiveTrackPieces();
    ASSERT_FALSE(laid.empty());
    Object* runnerAnimation = scene.model->GetAnimation();
    ASSERT_NE(runnerAnimation, nullptr);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool isLaid = std::find(laid.begin(), laid.end(), pieces[i]) != laid.end();
        EXPECT_EQ(pieces[i]->hasInited, isLaid) << pieces[i]->name();
        EXPECT_EQ(directors[i]->GetGenericBinding(runnerTrack), isLaid ? runnerAnimation : nullptr);
        EXPECT_EQ(directors[i]->GetGenericBinding(other), nullptr);
        EXPECT_EQ(directors[i]->GetGenericBinding(sound), nullptr);
    }
}

TEST_F(TrackRunFlowsTest, ACrashThatEndsTheRunFreezesTheTrainsCloseAhead) {
    StartRun();
    std::vector<MovingTrain*> trains;
    for (float ahead : {150.0f, 600.0f}) {
        GameObject* go = GameObject::Create("train");
        go->SetActive(false);
        go->transform()->SetPosition(Vector3(20.0f, 0.0f, RunnerZ() + ahead));
        go->AddComponent<TrackObject>();
        GameObject::Create("carriage", go->transform());
        go->AddComponent<BoxCollider>()->SetSize(Vector3(16.0f, 20.0f, 2.0f));
        trains.push_back(go->AddComponent<MovingTrain>());
        go->SetActive(true);
        go->GetComponent<TrackObject>()->Activate();
    }
    // The runner's crash, as its collision reports it to the running state.
    scene.game->characterState->HandleCriticalHit(true);
    EXPECT_TRUE(scene.game->IsDead());
    EXPECT_TRUE(trains[0]->autoPilot);
    EXPECT_FALSE(trains[1]->autoPilot);
}

// Runs on the content pack's cities, with the game's own pickups and states; obstacles cannot end
// the run, so the runner passes through them.
class ContentRunTest : public TrackRunFlowsTest {
protected:
    void SetUp() override {
        TrackRunFlowsTest::SetUp();
        ASSERT_TRUE(Upgrades::LoadFile());
        testsupport::RunnerScene::FreshSpawnChoice();
        ASSERT_TRUE(Helmets::Load());
        Object::DestroyImmediate(scene.street->gameObject());
        scene.street = nullptr;
        for (const char* name : {"City", "Roof", "Mine", "Race"})
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
        Physics::IgnoreLayerCollision(0, kHitLayer, true);
        assets = GameObject::Create("Assets")->AddComponent<InitAssets>();
        // The music: the in-game loop with a clip for each of the first two cities.
        GameObject* sound = GameObject::Create("Sound");
        GameObject* loop = GameObject::Create("Ingame", sound->transform());
        loop->SetActive(false);
        music = loop->AddComponent<IngameLoop>();
        music->cityBgClip = AudioClipLibrary::Find("music_city");
        music->tribeBgClip = AudioClipLibrary::Find("music_tribe");
        loop->SetActive(true);
        sound->AddComponent<SoundManager>();
        particles = scene.character->gameObject()->AddComponent<PickupParticles>();
        scene.character->CharacterPickupParticleSystem = particles;
    }
    void TearDown() override {
        Physics::IgnoreLayerCollision(0, kHitLayer, false);
        TrackRunFlowsTest::TearDown();
    }

    std::string CityName() const {
        const City* city = scene.track->GetCurrentCity();
        return city != nullptr ? city->cityName : "";
    }

    // Swipes toward the nearest collectable pickup of kind T ahead, as a player after it would.
    template <class T>
    void SteerTo() {
        const float z = scene.character->transform()->position().z;
        float best = 300.0f;
        int lane = -1;
        for (T* p : Object::FindObjectsOfType<T>(false)) {
            if (!p->canPickup) continue;
            const Vector3 at = p->transform()->position();
            if (at.z < z || at.z - z > best) continue;
            best = at.z - z;
            lane = static_cast<int>(std::lround(at.x / 20.0f)) + 1;
        }
        const int at = scene.character->trackIndex;
        if (lane >= 0 && lane != at && scene.character->trackMovement == 0 &&
            scene.game->characterState != nullptr)
            scene.game->characterState->HandleSwipe(lane < at ? SwipeDir::Left : SwipeDir::Right);
    }

    PickupParticles* particles = nullptr;
    InitAssets* assets = nullptr;
    IngameLoop* music = nullptr;
};

// Only lines of pieces laid now may be registered: a line left registered would be shown and
// cleared by the next jump on a piece long gone.
void ExpectOnlyLaidLinesRegistered(const TrackController& track) {
    const auto& laid = track.ActiveTrackPieces();
    for (ObjectLine* line : LineManager::Instance().topLevelPlaced) {
        TrackPieceEditor* piece = line->GetComponentInParent<TrackPieceEditor>();
        ASSERT_NE(piece, nullptr);
        const bool isLaid = std::find(laid.begin(), laid.end(), piece) != laid.end();
        ASSERT_TRUE(isLaid) << "a line of " << piece->name() << ", which is not laid, is registered";
    }
}

TEST_F(ContentRunTest, AMovingBarrierSweepsBetweenTheOuterLanes) {
    StartRun();
    float lowest = 1e9f;
    float highest = -1e9f;
    float sweptFor = 0.0f;
    const bool swept = RunUntil(
        [&] {
            bool moving = false;
            for (MoveRecycle* m : Object::FindObjectsOfType<MoveRecycle>(false)) {
                if (!m->moving) continue;
                moving = true;
                const float x = m->transform()->position().x;
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            }
            if (moving) sweptFor += 1.0f / 60.0f;
            // The authored barriers cross from the left lane to the right one and back in 2 s.
            return sweptFor > 2.5f;
        },
        60 * 120);
    ASSERT_TRUE(swept);
    EXPECT_GE(lowest, -20.0f - 1e-3f);
    EXPECT_LE(highest, 20.0f + 1e-3f);
    EXPECT_NEAR(lowest, -20.0f, 1.0f);
    EXPECT_NEAR(highest, 20.0f, 1.0f);
}

TEST_F(ContentRunTest, ARunCrossesAPortalIntoTheSecondCity) {
    StartRun();
    ASSERT_EQ(CityName(), "City");
    AudioSource* playing = music->backgroundMusic.Get();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->clip(), music->cityBgClip);
    // The runner's camera carries the fade; its fade-in (0.3 s) is shorter than half a second, and the
    // city still changes after 0.5 s.
    auto* fade = scene.camera->GetComponent<CameraFade>();
    ASSERT_NE(fade, nullptr);
    ASSERT_LT(fade->defaultFadeData.fadeInDuration, 0.5f);
    float darkest = 1.0f;
    bool traversed = false;
    float endBefore = 0.0f;
    float quietest = 1.0f;
    int dark = 0;
    const bool arrived = RunUntil(
        [&] {
            if (!traversed && scene.game->characterState == TraversingCity::Instance()) {
                traversed = true;
                endBefore = TrackEnd();
            }
            if (scene.game->characterState == TraversingCity::Instance()) ++dark;
            if (traversed) quietest = std::min(quietest, playing->volume());
            if (traversed) darkest = std::min(darkest, fade->Tint());
            return CityName() == "Mine" && scene.game->IsInRunningMode();
        },
        60 * 600);
    ASSERT_TRUE(arrived) << "still in " << CityName() << " at z " << RunnerZ();
    EXPECT_TRUE(traversed);
    EXPECT_EQ(TraversingCity::Instance()->cameraFade, fade);
    EXPECT_EQ(darkest, 0.0f) << "the screen never went dark";
    // At least half a second of dark, then the fade's hold less 0.1 s.
    EXPECT_NEAR(dark / 60.0f, 0.5f + fade->defaultFadeData.onDuration - 0.1f, 2.0f / 60.0f);
    // The second city snows on the runner.
    ASSERT_NE(CharacterRendering::Instance(), nullptr);
    ASSERT_NE(CharacterRendering::Instance()->characterRenderingEffects, nullptr);
    EXPECT_TRUE(CharacterRendering::Instance()->characterRenderingEffects->_snowActive);
    // The runner goes on 90 into the new city, which starts 180 past the old track's end.
    EXPECT_NEAR(RunnerZ(), endBefore + 270.0f, 200.0f);
    const auto& laid = scene.track->ActiveTrackPieces();
    ASSERT_FALSE(laid.empty());
    EXPECT_EQ(ContiguityFault(laid), "");
    for (TrackPieceEditor* p : laid)
        EXPECT_EQ(p->transform()->root()->name(), "Mine") << p->name();
    ExpectOnlyLaidLinesRegistered(*scene.track);
    // The new city's sky, and its music faded in after the old one faded out under the dark.
    const City* mine = scene.track->GetCurrentCity();
    EXPECT_EQ(assets->fogGradientTop, mine->fogGradientTop);
    EXPECT_EQ(playing->clip(), music->tribeBgClip);
    EXPECT_LT(quietest, 0.05f);
    // Running goes on in the new city.
    const float z = RunnerZ();
    Frames(60);
    EXPECT_GT(RunnerZ(), z + 50.0f);
    EXPECT_EQ(CityName(), "Mine");
    EXPECT_NEAR(playing->volume(), music->ingameMusicVolume, 1e-3f);
}

TEST_F(ContentRunTest, AChestPickupShowsThePickBox) {
    IngameScreen* screen = IngameScreen::instance;
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getGo, nullptr);
    ASSERT_NE(screen->pickNum, nullptr);
    // A player who has never opened a chest gets a silver chest at every spawn point.
    GameDataInfo::Instance().SetSliverChestContainerCount(0);
    StartRun();
    const bool picked = RunUntil(
        [&] {
            SteerTo<ChestPickup>();
            return GameStats::Instance().chestPickups() > 0;
        },
        60 * 120);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(screen->getGo->activeSelf());
    EXPECT_EQ(screen->pickNum->text(), "X 0");
    ASSERT_NE(screen->pickIcon, nullptr);
    EXPECT_EQ(screen->pickIcon->spriteName(), "A_baox");
    // After the icon's flight the box counts the chest, then closes.
    Frames(60);
    EXPECT_EQ(screen->pickNum->text(), "X 1");
    Frames(120);
    EXPECT_FALSE(screen->getGo->activeSelf());
}

TEST_F(ContentRunTest, AHundredRestartsLeaveNoElevatedLineRegistered) {
    LineManager& lines = LineManager::Instance();
    lines.Reset();
    size_t mostRegistered = 0;
    // Each new run restarts the track under the pieces of the run before.
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        StartRun();
        // Long enough to pass the start piece, which holds no elevated line.
        Frames(240);
        ExpectOnlyLaidLinesRegistered(*scene.track);
        mostRegistered = std::max(mostRegistered, lines.topLevelPlaced.size());
    }
    EXPECT_GT(mostRegistered, 0u);
    scene.game->StartTopMenu();
    Frames(2);
    EXPECT_TRUE(lines.topLevelPlaced.empty());
}

TEST_F(ContentRunTest, EachMovementPickupOfTheContentStartsItsState) {
    StartRun();
    Game* game = scene.game;
    enum Kind { Spring, Bound, Rope, Boost, Mount, Count };
    bool seen[Count] = {};
    const auto all = [&] { return std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; }); };
    const bool done = RunUntil(
        [&] {
            const CharacterState* state = game->GetCharacterState();
            seen[Spring] = seen[Spring] || state == static_cast<CharacterState*>(game->springJump);
            seen[Bound] = seen[Bound] || state == static_cast<CharacterState*>(game->boundJump);
            seen[Rope] = seen[Rope] || state == static_cast<CharacterState*>(game->swing);
            seen[Boost] = seen[Boost] || state == static_cast<CharacterState*>(game->speedUp);
            seen[Mount] = seen[Mount] || Elephant::IsActive();
            // After the kinds not met yet, as a player would go for them.
            if (!seen[Spring]) SteerTo<SpringJumpPickup>();
            if (!seen[Bound]) SteerTo<BoundJumpPickup>();
            if (!seen[Rope]) SteerTo<SwingPickup>();
            if (!seen[Mount]) SteerTo<ElephantPickUp>();
            return all();
        },
        60 * 600);
    EXPECT_TRUE(done) << "spring " << seen[Spring] << ", pad " << seen[Bound] << ", rope " << seen[Rope]
                      << ", boost " << seen[Boost] << ", elephant " << seen[Mount];
}

TEST_F(ContentRunTest, ASpringChestsJetpackFliesOverTheCityItLandsInAndTheSpecialCityComesAfterIt) {
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return RunnerZ() > 400.0f; }, 2000));
    Game* game = scene.game;
    TrackController* track = scene.track;
    // The special city is due at the first chance: never shown, its gap passed, no power-up near.
    GameDataInfo::Instance().SetHadShowSpecialTrack(false);
    track->mainTrackData.lastSpecialZ = -1e6f;
    track->lastFlypackSpawnZ = 0.0f;
    track->lastSpringJumpSpawnZ = 0.0f;
    // The game's chest, whose draw falls on its jetpack.
    SpringJump* spring = game->springJump;
    const GameObject* states = TemplateCache::Load("Prefabs/Characters/States");
    ASSERT_NE(states, nullptr);
    const SpringJump* authored = states->GetComponentInChildren<SpringJump>(true);
    ASSERT_NE(authored, nullptr);
    spring->chestPrefab = authored->chestPrefab;
    for (const SpringJump::pickupWeight& entry : authored->weightList)
        if (entry.type == PropType::flypack) spring->weightList = {entry};
    ASSERT_EQ(spring->weightList.size(), 1u);
    Debug::ClearCaptured();
    game->StartSpringJump(true);
    Frames(1);
    ASSERT_TRUE(spring->chestPrefab->activeSelf());
    ASSERT_FALSE(spring->weightedList.empty());
    ASSERT_TRUE(spring->weightedIgnoreFlyPackList.empty()) << "only the jetpack is drawn";
    const float chestZ = spring->chestPrefab->transform()->position().z;
    float specialFrom = -1.0f;
    bool flew = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (specialFrom < 0.0f && track->specialTrack != nullptr)
                specialFrom = track->mainTrackData.trackPieceZ;
            flew = flew || game->IsInFlypackMode();
            if (game->GetCharacterState() == static_cast<CharacterState*>(spring)) SteerTo<FlypackPickup>();
            return flew && game->IsInRunningMode();
        },
        60 * 60));
    EXPECT_FALSE(Logged("Illegal TrackChunk"));
    EXPECT_FALSE(Logged("No track piece to draw"));
    EXPECT_FALSE(Logged("is not laid again"));
    if (specialFrom >= 0.0f) EXPECT_GT(specialFrom, chestZ) << "the special city began before the chest";
}

TEST_F(ContentRunTest, AJetpackOfTheLongestTierAtTheTopSpeedIsLaidWholeBeforeItsLanding) {
    // The endless band held at its top.
    const float top = SpeedManager::SpeedInfo().max;
    scene.speeds->normalSpeed = {top, top, 1.0f};
    GameDataInfo& profile = GameDataInfo::Instance();
    const auto runner = static_cast<Characters::CharacterType>(profile.currentCharacter());
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return RunnerZ() > 400.0f; }, 2000));
    Game* game = scene.game;
    const Upgrade* jetpack = Upgrades::Find(static_cast<int>(PropType::flypack));
    ASSERT_NE(jetpack, nullptr);
    profile.GetTiersOfCurrentCharacter(runner,
                                       AttributeType::FP);  // the runner's entry, as the shop makes it
    profile.SetCurrentCharacterAttributeTier(runner, AttributeType::FP,
                                             static_cast<int>(jetpack->durations.size()) - 1);
    ASSERT_FLOAT_EQ(profile.GetPowerupDuration(PropType::flypack), jetpack->durations.back());
    Debug::ClearCaptured();
    const float z0 = RunnerZ();
    game->StartFlypack();
    Frames(1);
    ASSERT_TRUE(game->IsInFlypackMode());
    Flypack* flypack = game->flypack;
    EXPECT_NEAR(flypack->flypackSpeed, top * flypack->speedup, 1.0f);
    EXPECT_FALSE(Logged("Illegal TrackChunk"));
    float landingZ = -1.0f;
    for (TrackPieceEditor* p : scene.track->ActiveTrackPieces())
        if (p->trackPieceType == TrackPieceType::Jetpacklanding) landingZ = p->transform()->position().z;
    EXPECT_GE(landingZ - z0 + 1.0f,
              (flypack->Powerup->time + flypack->flyAheadDuration) * flypack->flypackSpeed);
    ASSERT_TRUE(RunUntil([&] { return !game->IsInFlypackMode(); }, 60 * 60));
    EXPECT_TRUE(game->IsInRunningMode());
    EXPECT_FALSE(Logged("Illegal TrackChunk"));
}

TEST_F(ContentRunTest, HomeDuringAFlightTakesBackItsCoinsInTheAirAndLaysNoMore) {
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return RunnerZ() > 400.0f; }, 2000));
    auto* trail = Object::FindObjectOfType<InAirCoinsManager>();
    ASSERT_NE(trail, nullptr) << "the start city carries the jetpack's coin trail";
    scene.game->StartFlypack();
    Frames(20);
    ASSERT_FALSE(trail->objs.empty()) << "the trail is being laid";
    // The player goes home from the pause screen in mid-flight.
    scene.game->StartTopMenu();
    Frames(2);
    EXPECT_TRUE(trail->objs.empty());
    Frames(120);
    EXPECT_TRUE(trail->objs.empty()) << "no coin is laid after the flight was left";
    int collectable = 0;
    for (Coin* coin : Object::FindObjectsOfType<Coin>(false))
        if (coin->canPickup && coin->transform()->position().y > 50.0f) ++collectable;
    EXPECT_EQ(collectable, 0) << "coins float over the menu";
}

TEST_F(ContentRunTest, AJetpackFlightClimbsCruisesAndLandsJustBeforeItsLandingPiece) {
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return RunnerZ() > 400.0f; }, 2000));
    Game* game = scene.game;
    Flypack* flypack = game->flypack;
    const float z0 = RunnerZ();
    // The normalised speed of the start (the flight then sets the current speed to its own).
    const float normalised = game->NormalizedGameSpeed();
    game->StartFlypack();
    Frames(1);
    ASSERT_TRUE(game->IsInFlypackMode());
    const float v = flypack->flypackSpeed;
    ASSERT_GT(v, 0.0f);
    float landingZ = -1.0f;
    for (TrackPieceEditor* p : scene.track->ActiveTrackPieces())
        if (p->trackPieceType == TrackPieceType::Jetpacklanding) landingZ = p->transform()->position().z;
    ASSERT_GT(landingZ, z0);
    // The flight's length: the registered time at the flight speed plus the climb, laid out in whole
    // pieces, less 50 times the normalised speed before the landing piece.
    EXPECT_GE(landingZ - z0 + 1.0f, flypack->Powerup->time * v + v * flypack->flyAheadDuration);
    EXPECT_NEAR(flypack->flypackDistance, landingZ - z0 - 50.0f * normalised, 1.0f);
    int frames = 1;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            return !game->IsInFlypackMode();
        },
        60 * 60));
    EXPECT_NEAR(frames / 60.0f, flypack->flyAheadDuration + flypack->extendedFlyDuration, 3.0f / 60.0f);
    EXPECT_NEAR(RunnerZ(), landingZ - 50.0f * normalised, v / 60.0f * 3.0f);
    EXPECT_TRUE(game->IsInRunningMode());
}

}  // namespace
