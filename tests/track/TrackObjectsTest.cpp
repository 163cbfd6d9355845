/*
 * Exercises the behaviours found on track objects without laying a full track: mirrors, movers,
 * renderers, trains, randomizers, bridges, queued colliders, sounds and pickup effects. Many tests
 * build a small object by hand: it is created inactive, given behaviours and settings, switched on
 * so that they wake with those values, and then driven through TrackObject's Activate and
 * Deactivate or by running engine frames. The template tests write JSON to a resource folder, load
 * it through TemplateCache and check the resulting fields and log lines. Random choices are pinned
 * down by trying several seeds, by searching for a fitting one or by allowing a single outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/Helmet.h"
#include "character/VisibleObject.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TemplateCache.h"
#include "run/Game.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"
#include "track/Bridge.h"
#include "track/CollectUpgrade.h"
#include "track/ColliderQueues.h"
#include "track/RandomizerOne.h"
#include "track/SelectorOffset.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/FlagObject.h"
#include "track/objects/Mirror.h"
#include "track/objects/MoveRecycle.h"
#include "track/objects/MovingTrain.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRotatePower.h"
#include "track/objects/RendererActivator.h"
#include "track/objects/RenderersActivator.h"
#include "track/objects/SoundActivator.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

class TrackObjectsTest : public testsupport::EngineTest {
protected:
    /// An inactive object with a TrackObject, to add a behaviour to before it wakes.
    static GameObject* Holder(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        // Added before any behaviour, so it is in place when one of them wakes. Its OnActivate and
        // OnDeactivate events are what connect the behaviours to the calls the tests make.
        go->AddComponent<TrackObject>();
        return go;
    }
};

TEST_F(TrackObjectsTest, ActivatingAfterItsBehaviourIsGoneCallsNothing) {
    // A mirror that flips its child at every activation, then destroyed: its object still activates.
    GameObject* go = Holder("bare");
    GameObject* child = GameObject::Create("c", go->transform());
    child->transform()->SetLocalPosition(Vector3(20.0f, 0.0f, 0.0f));
    auto* mirror = go->AddComponent<Mirror>();
    go->SetActive(true);
    auto* t = go->GetComponent<TrackObject>();
    // Proves that the mirror did subscribe; without this the checks for no listeners below would
    // pass for nothing.
    ASSERT_TRUE(t->OnActivate.HasListeners());
    Object::Destroy(mirror);
    // Destroy takes effect at the end of a frame, so one has to pass before the listeners can be
    // gone.
    Frames(1);
    EXPECT_FALSE(t->OnActivate.HasListeners());
    EXPECT_FALSE(t->OnDeactivate.HasListeners());
    // A mirror flips or not by a random draw, so a single seed could leave the child at 20 by
    // chance even with the mirror still connected.
    for (uint32_t seed = 0; seed < 8; ++seed) {
        Random::InitState(seed);
        t->Activate();
        t->Deactivate();
        EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 20.0f) << "seed " << seed;
    }
}

TEST_F(TrackObjectsTest, AMirrorFlipsItsChildrenAndTwoFlipsRestoreThem) {
    GameObject* go = Holder("mirror");
    for (float x : {-20.0f, 20.0f}) {
        GameObject* c = GameObject::Create("c", go->transform());
        c->transform()->SetLocalPosition(Vector3(x, 1.0f, 5.0f));
    }
    go->AddComponent<Mirror>();
    go->SetActive(true);
    auto* t = go->GetComponent<TrackObject>();
    // Find a seed whose first two draws both flip.
    uint32_t seed = 0;
    for (;; ++seed) {
        // The search draws from a stream of its own; InitState with the seed found then gives the
        // mirror the same sequence. Range(0, 2) yields 0 or 1, and 0 is the draw that flips.
        RandomStream s(seed);
        if (s.Range(0, 2) == 0 && s.Range(0, 2) == 0) break;
    }
    Random::InitState(seed);
    t->Activate();
    // A flip negates x alone: the first child goes from -20 to 20 and keeps its y of 1. The second
    // activation negates the current x again, which leads back to -20.
    EXPECT_FLOAT_EQ(go->transform()->GetChild(0)->localPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(go->transform()->GetChild(0)->localPosition().y, 1.0f);
    t->Activate();
    EXPECT_FLOAT_EQ(go->transform()->GetChild(0)->localPosition().x, -20.0f);
}

TEST_F(TrackObjectsTest, AMoverWithOneLaneHoldsItsPlaceAndStopsWhenDeactivated) {
    // Without a generator every lane is at x 0.
    GameObject* go = Holder("mover");
    go->transform()->SetPosition(Vector3(3.0f, 2.0f, 50.0f));
    auto* m = go->AddComponent<MoveRecycle>();
    // With begin equal to end there is one lane to choose, so the target does not depend on the
    // random state.
    m->begin = 1;
    m->end = 1;
    go->SetActive(true);
    go->GetComponent<TrackObject>()->Activate();
    EXPECT_TRUE(m->moving);
    for (int i = 0; i < 3; ++i) {
        Engine::Run(17);
        // The start x of 3 is pulled to the lane at 0, while y and z stay as they were set.
        // Checking after 17, 34 and 51 frames catches a mover that drifts off later.
        EXPECT_EQ(go->transform()->position(), Vector3(0.0f, 2.0f, 50.0f));
    }
    go->GetComponent<TrackObject>()->Deactivate();
    // Moved off the lane on purpose: a routine still running after Deactivate would pull x back to
    // 0 within the next frames.
    go->transform()->SetPosition(Vector3(7.0f, 2.0f, 50.0f));
    Engine::Run(3);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 7.0f);
}

TEST_F(TrackObjectsTest, RendererActivatorsShowTheirRenderersOnlyWhileActive) {
    GameObject* go = Holder("signs");
    std::vector<MeshRenderer*> shown;
    for (const char* name : {"a", "b"})
        shown.push_back(GameObject::Create(name, go->transform())->AddComponent<MeshRenderer>());
    auto* all = go->AddComponent<RenderersActivator>();  // no list: takes every renderer below
    auto* one = go->AddComponent<RendererActivator>();
    // Added after the activator that collects renderers, and still counted below, because the
    // object does not wake until SetActive(true).
    auto* own = go->AddComponent<MeshRenderer>();
    one->render = own;
    go->SetActive(true);
    ASSERT_EQ(all->renderers.size(), 3u);  // its own object counts too
    auto* t = go->GetComponent<TrackObject>();
    // The third pass shows that the activators can switch their renderers on again after having
    // switched them off.
    for (bool active : {true, false, true}) {
        if (active) {
            t->Activate();
        } else {
            t->Deactivate();
        }
        EXPECT_EQ(shown[0]->enabled(), active);
        EXPECT_EQ(shown[1]->enabled(), active);
        EXPECT_EQ(own->enabled(), active);
    }
}

TEST_F(TrackObjectsTest, AMovingTrainStopsWhereItReachesItsStopDistance) {
    // A train test needs a Game in the scene and a runner tagged Player, and both are made before
    // the train wakes.
    GameObject::Create("Game")->AddComponent<Game>();
    GameObject* runner = GameObject::Create("Runner");
    runner->SetTag("Player");
    runner->AddComponent<CharacterController>();
    GameObject* go = Holder("train");
    go->transform()->SetPosition(Vector3(0.0f, 0.0f, 1000.0f));
    GameObject::Create("carriage", go->transform());
    go->AddComponent<BoxCollider>()->SetSize(Vector3(16.0f, 20.0f, 60.0f));
    auto* train = go->AddComponent<MovingTrain>();
    train->willStop = true;
    train->distanceWhenStop = 200;
    go->SetActive(true);
    // Waking parks the moving part 200 below its object and halves the collider's length, from 60
    // to 30. The object itself stays at z = 1000.
    EXPECT_EQ(train->train->localPosition(), Vector3(0.0f, -200.0f, 0.0f));
    EXPECT_FLOAT_EQ(train->trainCollider->size().z, 30.0f);

    go->GetComponent<TrackObject>()->Activate();
    // activeTrains is static and shared by all trains: Activate adds this one, and Deactivate has
    // to take it out again or it would outlive its piece.
    EXPECT_EQ(MovingTrain::activeTrains.size(), 1u);
    float stoppedAt = 0.0f;
    // The runner jumps 50 a frame, from 0 to 1150 in 24 frames, and so passes the train's place at
    // 1000.
    for (float z = 0.0f; z < 1200.0f; z += 50.0f) {
        runner->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
        Engine::Tick(1.0f / 60.0f);
        // A stoppedAt of 0 means that no stop has been recorded yet. The position is taken in the
        // first frame that reports the stop, and later frames must not move the train from it.
        if (train->hasStopped && stoppedAt == 0.0f) stoppedAt = train->train->position().z;
        if (train->hasStopped) {
            EXPECT_FLOAT_EQ(train->train->position().z, stoppedAt);
        }
    }
    EXPECT_TRUE(train->hasStopped);
    go->GetComponent<TrackObject>()->Deactivate();
    EXPECT_TRUE(MovingTrain::activeTrains.empty());
    // Deactivate parks the moving part at -100, not at the -200 it has after waking.
    EXPECT_EQ(train->train->localPosition(), Vector3(0.0f, -100.0f, 0.0f));
}

TEST_F(TrackObjectsTest, ACrashFreezesTheTrainsCloseAheadOnly) {
    GameObject::Create("Game")->AddComponent<Game>();
    GameObject* runner = GameObject::Create("Runner");
    runner->SetTag("Player");
    runner->AddComponent<CharacterController>();
    std::vector<MovingTrain*> trains;
    // The runner stays at the origin, so these are the trains' offsets from it: one behind, one
    // close ahead and one farther off.
    for (float z : {-50.0f, 150.0f, 400.0f}) {
        GameObject* go = Holder("train");
        go->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
        GameObject::Create("carriage", go->transform());
        go->AddComponent<BoxCollider>()->SetSize(Vector3(16.0f, 20.0f, 2.0f));
        trains.push_back(go->AddComponent<MovingTrain>());
        go->SetActive(true);
        go->GetComponent<TrackObject>()->Activate();
    }
    // A static call that goes over the active trains. The one at 400 is left alone; those at 150
    // and at -50 are both switched, so the one behind the runner is not passed over.
    MovingTrain::ActivateAutoPilot();
    EXPECT_TRUE(trains[0]->autoPilot);
    EXPECT_TRUE(trains[1]->autoPilot);
    EXPECT_FALSE(trains[2]->autoPilot);
}

TEST_F(TrackObjectsTest, RandomizersKeepOneChildAndOffsetsPickAnAllowedLane) {
    GameObject* one = GameObject::Create("one");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("c" + std::to_string(i), one->transform());
    auto* r = one->AddComponent<RandomizerOne>();
    // Has to come before PerformRandomizer, which chooses among the children.
    r->InitializeRandomizer();
    std::vector<GameObject*> kept;
    r->PerformRandomizer(kept);
    ASSERT_EQ(kept.size(), 1u);
    // Which child is kept depends on the random state, so the check asks for a child of this
    // object and not for a certain one.
    EXPECT_EQ(kept[0]->transform()->parent(), one->transform());

    GameObject* shifted = GameObject::Create("shifted");
    shifted->SetActive(false);
    auto* offset = shifted->AddComponent<SelectorOffset>();
    // One flag per lane, with the middle one alone allowed, which makes the random choice certain.
    offset->randomOffsets = {false, true, false};
    shifted->SetActive(true);
    shifted->transform()->SetLocalPosition(Vector3(20.0f, 1.0f, 9.0f));
    offset->ChooseRandomOffset();
    // The chosen lane replaces x, 20 becoming 0; y and z are not touched.
    EXPECT_EQ(shifted->transform()->localPosition(), Vector3(0.0f, 1.0f, 9.0f));
}

TEST_F(TrackObjectsTest, HiddenObstaclesComeBackWhenThePieceIsLaidAgain) {
    GameObject* root = GameObject::Create("piece");
    auto* piece = root->AddComponent<TrackPieceEditor>();
    // The place and layer of an obstacle, with hidden as the result expected after
    // DeactivateObstacles(50).
    struct Obstacle {
        const char* name;
        float z;
        int layer;
        bool hidden;
    };
    // "far" lies beyond the limit of 50. "kept" is as near as "near", at z = 10, and differs from
    // it by its layer 16, which exempts it.
    const Obstacle obstacles[] = {{"near", 10, 0, true}, {"far", 90, 0, false}, {"kept", 10, 16, false}};
    for (const Obstacle& o : obstacles) {
        GameObject* go = GameObject::Create(o.name, root->transform());
        go->transform()->SetLocalPosition(Vector3(0.0f, 2.0f, o.z));
        go->SetLayer(o.layer);
        go->AddComponent<FlagObject>();
    }
    piece->DeactivateObstacles(50.0f);
    for (size_t i = 0; i < std::size(obstacles); ++i) {
        // The children were created in the order of the array, so index i names the same obstacle
        // in both.
        const float y = root->transform()->GetChild(static_cast<int>(i))->localPosition().y;
        // Hiding moves an obstacle down to y = -1000 and does not switch it off, so its height is
        // what tells.
        EXPECT_FLOAT_EQ(y, obstacles[i].hidden ? -1000.0f : 2.0f) << obstacles[i].name;
    }
    piece->RestoreHiddenObstacles();
    // The second call has nothing left to restore and must not shift the obstacles again.
    piece->RestoreHiddenObstacles();
    for (Transform* t : root->transform()->children())
        EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
}

TEST_F(TrackObjectsTest, CheckpointsTakeTheLaneOfTheBridgePresent) {
    struct Case {
        float x;
        int lane;
    };
    // The centres of the three lanes are at -20, 0 and 20. The values -15 and 5 show that a
    // position off the centre still gets the lane near it.
    for (const Case& c : {Case{-20, 0}, Case{-15, 0}, Case{0, 1}, Case{5, 1}, Case{20, 2}})
        EXPECT_EQ(Bridge::LaneOf(c.x), c.lane) << c.x;

    GameObject* root = GameObject::Create("piece");
    auto* piece = root->AddComponent<TrackPieceEditor>();
    // A checkpoint is given as TrackNumber, y, Z; both start in lane 1, so the change made by
    // Reset can be seen.
    piece->CheckPoints = {{1, 0.0f, 10.0f}, {1, 0.0f, 50.0f}};
    auto* bridge = root->AddComponent<Bridge>();
    for (float x : {-18.0f, 22.0f}) {
        GameObject* b = GameObject::Create("bridge", root->transform());
        b->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
        bridge->bridges.push_back(b->transform());
    }
    bridge->Reset();
    // Checkpoints and bridges are matched by index: the bridge at x = -18 gives checkpoint 0 lane
    // 0, and the one at 22 gives checkpoint 1 lane 2.
    EXPECT_EQ(piece->CheckPoints[0].TrackNumber, 0);
    EXPECT_EQ(piece->CheckPoints[1].TrackNumber, 2);

    // A single-bridge piece takes the checkpoint list of the bridge that is on.
    bridge->isSingle = true;
    GameObject* marker = GameObject::Create("marker", root->transform());
    marker->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    // One entry per bridge, each holding a list of transforms and a list of checkpoints. The first
    // entry has no transform; the second has the marker at x = 1.
    bridge->checkPoints = {{{}, {{0, 0.0f, 5.0f}}}, {{marker->transform()}, {{0, 3.0f, 7.0f}}}};
    // With bridge 0 off, bridge 1 is the one present, so the entry with index 1 applies.
    bridge->bridges[0]->gameObject()->SetActive(false);
    bridge->Reset();
    // The list is replaced and not added to: the piece goes from two checkpoints to the single one
    // of the second entry.
    ASSERT_EQ(piece->CheckPoints.size(), 1u);
    EXPECT_FLOAT_EQ(piece->CheckPoints[0].Z, 7.0f);
    // The entry says lane 0, but the marker at x = 1 lies in lane 1, and the marker wins.
    EXPECT_EQ(piece->CheckPoints[0].TrackNumber, 1);
}

TEST_F(TrackObjectsTest, QueuedCollidersSwitchFiveAFrame) {
    auto* queues = GameObject::Create("queues")->AddComponent<ColliderQueues>();
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 12; ++i) {
        boxes.push_back(GameObject::Create("box")->AddComponent<BoxCollider>());
        boxes.back()->SetEnabled(false);
        // Queued, not carried out: the count stays at 0 until a frame runs.
        queues->Activate(boxes.back());
    }
    EXPECT_EQ(queues->activated, 0);
    for (int expected : {5, 10}) {
        Engine::Tick(1.0f / 60.0f);
        EXPECT_EQ(queues->activated, expected);
    }
    // Two activations are still waiting here, 12 - 10 = 2. Flush carries them out at once,
    // together with this deactivation, without the limit of five a frame.
    queues->Deactivate(boxes[0]);
    queues->Flush();
    // A deactivation does not lower the count: box 0 is off in the end but is still one of the
    // twelve activated.
    EXPECT_EQ(queues->activated, 12);
    EXPECT_EQ(queues->activatedQueued, 12);
    for (size_t i = 1; i < boxes.size(); ++i)
        EXPECT_TRUE(boxes[i]->enabled());
    EXPECT_FALSE(boxes[0]->enabled());
}

}  // namespace

namespace {

// Covers the spellings the loader accepts: a sound as an object or as a bare clip name, a curve as
// a list of keys or as an object with a wrap mode, and keys of two or four numbers. A "ref" is a
// path that starts with the name of the template's root.
constexpr const char* kFieldsTemplate = R"({
 "name": "Fields",
 "children": [
  {"name": "Siren", "components": [{"TrackObject": {}}, {"SoundActivator": {"info": "siren", "pitch": 1.5}}]},
  {"name": "Train", "components": [{"MovingTrain": {"trianPassClip": "pass"}}],
   "children": [{"name": "carriage"}]},
  {"name": "Bridges", "components": [{"Bridge": {
    "isSingle": true,
    "bridges": [{"ref": "Fields/Bridges/A"}],
    "checkPoints": [{"muiqaos": [{"ref": "Fields/Bridges/A/Plank"}],
                     "checkPoints": [{"TrackNumber": 2, "y": 3, "Z": 40}, {"Z": 80}]}]}}],
   "children": [{"name": "A", "children": [{"name": "Plank"}]}]},
  {"name": "Effects", "components": [{"PickupParticles": {
    "CoinPickup": {"clip": "coin", "minVolume": 0.2, "maxVolume": 0.4},
    "PowerUpPickup": "powerup",
    "compressCurve": [[0, 0], [1, 2]],
    "coinEffect": {"target": {"ref": "Fields/Effects/Flash"}, "duration": 0.1,
                   "scaleCurve": {"keys": [[0, 1], [1, 3, 0, 0]], "postWrapMode": "Loop"}}}}],
   "children": [{"name": "Flash"}]}
 ]
})";

TEST_F(TrackObjectsTest, TemplatesSetTheSoundsTheBridgeListsAndThePickupEffects) {
    testsupport::ResourceFolder res;
    // The clips and the template are written before the load, which looks both up by name.
    res.Write("Audio/clips.json",
              R"({"clips": [{"name": "siren", "length": 2.0}, {"name": "pass", "length": 3.0},
                            {"name": "coin", "length": 0.2}, {"name": "powerup", "length": 0.5}]})");
    res.Write("Prefabs/Fields.json", kFieldsTemplate);
    // Cleared right before the load, so that the check below sees the lines of this load alone.
    Debug::ClearCaptured();
    GameObject* tpl = TemplateCache::Load("Prefabs/Fields");
    ASSERT_NE(tpl, nullptr);
    EXPECT_FALSE(Logged("")) << "no field of the template is refused";
    // The copy wakes its behaviours; the checks below read them from the copy and not from the
    // template.
    GameObject* copy = Object::Instantiate(tpl);
    Transform* root = copy->transform();

    auto* siren = root->Find("Siren")->gameObject()->GetComponent<SoundActivator>();
    ASSERT_TRUE(siren->info);
    EXPECT_EQ(siren->info->name(), "siren");
    // No Activate has been called, so the source already gets its clip when the behaviour is set
    // up.
    EXPECT_EQ(siren->source->clip(), siren->info);
    auto* train = root->Find("Train")->gameObject()->GetComponent<MovingTrain>();
    ASSERT_TRUE(train->trianPassClip);
    EXPECT_EQ(train->trianPassClip->name(), "pass");

    // The bridge's lists point into the copy, not into the template.
    auto* bridge = root->Find("Bridges")->gameObject()->GetComponent<Bridge>();
    ASSERT_EQ(bridge->checkPoints.size(), 1u);
    ASSERT_EQ(bridge->checkPoints[0].muiqaos.size(), 1u);
    // Paths given to Find leave out the root's name: "Fields/Bridges/A/Plank" in the template is
    // "Bridges/A/Plank" here.
    EXPECT_EQ(bridge->checkPoints[0].muiqaos[0], root->Find("Bridges/A/Plank"));
    ASSERT_EQ(bridge->checkPoints[0].checkPoints.size(), 2u);
    EXPECT_EQ(bridge->checkPoints[0].checkPoints[0].TrackNumber, 2);
    EXPECT_FLOAT_EQ(bridge->checkPoints[0].checkPoints[0].y, 3.0f);
    // This checkpoint gives Z alone in the template, so a partial entry is accepted too.
    EXPECT_FLOAT_EQ(bridge->checkPoints[0].checkPoints[1].Z, 80.0f);

    auto* effects = root->Find("Effects")->gameObject()->GetComponent<PickupParticles>();
    ASSERT_TRUE(effects->CoinPickup.Clip);
    EXPECT_EQ(effects->CoinPickup.Clip->name(), "coin");
    EXPECT_FLOAT_EQ(effects->CoinPickup.minVolume, 0.2f);
    EXPECT_FLOAT_EQ(effects->CoinPickup.maxVolume, 0.4f);
    ASSERT_TRUE(effects->PowerUpPickup.Clip);
    EXPECT_EQ(effects->PowerUpPickup.Clip->name(), "powerup");
    EXPECT_FLOAT_EQ(effects->compressCurve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(effects->coinEffect.target, root->Find("Effects/Flash")->gameObject());
    EXPECT_FLOAT_EQ(effects->coinEffect.duration, 0.1f);
    EXPECT_EQ(effects->coinEffect.scaleCurve.postWrapMode, WrapMode::Loop);
    // At exactly 1, the time of the last key, a looping curve still gives that key's value of 3
    // and does not wrap to the 1 at its start.
    EXPECT_FLOAT_EQ(effects->coinEffect.scaleCurve.Evaluate(1.0f), 3.0f);
}

TEST_F(TrackObjectsTest, BadEffectAndCurveValuesAreNamedAndKeepTheDefaults) {
    testsupport::ResourceFolder res;
    // Three separate mistakes: a key of three numbers, an effect given as a string and a pitch
    // given as text. Each has to be reported, so the first must not end the reading of the others.
    res.Write("Prefabs/Bad.json", R"({"name": "Bad", "components": [{"PickupParticles": {
        "compressCurve": [[0, 0, 1]], "coinEffect": "flash", "CoinPickup": {"minPitch": "high"}}}]})");
    Debug::ClearCaptured();
    GameObject* tpl = TemplateCache::Load("Prefabs/Bad");
    // A refused value does not make the template fail as a whole.
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(Logged("a curve key is [time, value], [time, value, in, out]"));
    EXPECT_TRUE(Logged("an effect is"));
    EXPECT_TRUE(Logged("The sound's \"minPitch\" is not a number"));
    auto* effects = tpl->GetComponent<PickupParticles>();
    // The refused key leaves the curve without keys, while the two fields below hold the values
    // they have when a template does not set them.
    EXPECT_EQ(effects->compressCurve.length(), 0);
    EXPECT_FLOAT_EQ(effects->coinEffect.duration, 0.05f);
    EXPECT_FLOAT_EQ(effects->CoinPickup.minPitch, 0.8f);
}

TEST_F(TrackObjectsTest, AFlyingObstacleIsNotHiddenAndACutSceneCameraGoesOffWithItsPiece) {
    GameObject* pieceObject = GameObject::Create("piece");
    pieceObject->SetActive(false);
    auto* piece = pieceObject->AddComponent<TrackPieceEditor>();
    GameObject* kicked = GameObject::Create("kicked", pieceObject->transform());
    kicked->AddComponent<FlagObject>();
    GameObject* part = GameObject::Create("part", kicked->transform());
    GameObject* standing = GameObject::Create("standing", pieceObject->transform());
    standing->AddComponent<FlagObject>();
    auto* director = pieceObject->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(std::make_shared<TimelineAsset>(2.0));
    // Keeps the director from starting when the piece is switched on, so the camera state below
    // comes from Play.
    director->SetPlayOnAwake(false);
    piece->playableDirector = director;
    piece->camera = GameObject::Create("cutCamera", pieceObject->transform())->AddComponent<Camera>();
    pieceObject->SetActive(true);

    // No helmet in the scene: nothing counts as flying.
    EXPECT_FALSE(piece->CheckFly(kicked->transform()));
    // Created after the piece has woken and been asked once, so CheckFly has to find a helmet that
    // appears later.
    auto* helmet = GameObject::Create("Powerups")->AddComponent<Helmet>();
    helmet->FlyObjects.push_back(part->transform());
    // The helmet lists the part, a child of the obstacle. An obstacle counts as flying as soon as
    // something below it is listed.
    EXPECT_TRUE(piece->CheckFly(kicked->transform()));
    EXPECT_FALSE(piece->CheckFly(standing->transform()));
    // Both obstacles stand at z = 0, well within 1000, so being in flight is what spares the first
    // one.
    piece->DeactivateObstacles(1000.0f);
    EXPECT_FALSE(piece->IsHidden(kicked->transform()));
    EXPECT_TRUE(piece->IsHidden(standing->transform()));

    director->Play();
    // The camera has to be on here, or its being off after Deactivate would prove nothing.
    ASSERT_TRUE(piece->camera->enabled());
    piece->Deactivate();
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_FALSE(piece->camera->enabled());
}

}  // namespace

namespace {

TEST_F(TrackObjectsTest, APowerUpSpinsOnlyWhileItsModelIsSeen) {
    // The camera stays at the origin and the model stands 50 ahead of it, so the model starts out
    // in view.
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    GameObject* go = Holder("spinner");
    go->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    GameObject* model = GameObject::Create("model", go->transform());
    auto* shown = model->AddComponent<MeshRenderer>();
    model->AddComponent<VisibleObject>();
    auto* spinner = go->AddComponent<PickupRotatePower>();
    spinner->target = model->transform();
    go->SetActive(true);
    // Being switched on is not enough: the spinner waits for Activate and for its model to be
    // seen.
    EXPECT_FALSE(spinner->enabled());
    go->GetComponent<TrackObject>()->Activate();
    Engine::Run(2);
    EXPECT_TRUE(spinner->enabled());
    shown->SetEnabled(false);  // out of sight
    Engine::Run(1);
    EXPECT_FALSE(spinner->enabled());
    const Quaternion still = model->transform()->localRotation();
    Engine::Run(10);
    // Ten frames without any turn show that the disabled spinner leaves the model's rotation
    // alone.
    EXPECT_EQ(model->transform()->localRotation(), still);
    shown->SetEnabled(true);
    Engine::Run(2);
    // Coming back into view starts the spin again without a second Activate.
    EXPECT_TRUE(spinner->enabled());
}

TEST_F(TrackObjectsTest, ACampaignSpawnPointShowsNoItemWithoutAnOpenCampaign) {
    GameObject* go = GameObject::Create("collect");
    auto* spawn = go->AddComponent<CollectUpgrade>();
    spawn->Bracelet = GameObject::Create("Bracelet", go->transform());
    spawn->Sport = GameObject::Create("Sport", go->transform());
    std::vector<GameObject*> visit;
    // No campaign is set up in this test. Both items were created active, so it is this call that
    // has to switch them off, and it adds nothing to the list of objects to visit.
    spawn->PerformRandomizer(visit);
    EXPECT_TRUE(visit.empty());
    EXPECT_FALSE(spawn->Bracelet->activeSelf());
    EXPECT_FALSE(spawn->Sport->activeSelf());
}

}  // namespace
