/*
 * Drives the moving scenery of the track in small scenes built by hand: trigger volumes, animated
 * obstacles, knocked objects, roofs, clouds and curves. Most tests call Activate or a trigger's
 * enter handler themselves, step some frames and then read positions, flags and subscriber counts,
 * so no runner has to reach a volume. The helper structs build an obstacle and a roof with their
 * references wired before the track object is activated. The roof register is shared by the whole
 * process, so the roof test resets it at both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/CameraShakeController.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateCache.h"
#include "run/Game.h"
#include "run/Speed.h"
#include "support/RunnerScene.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/AnimationAndEventTrigger.h"
#include "track/objects/AnimationEvents.h"
#include "track/objects/Cloud.h"
#include "track/objects/Clouds.h"
#include "track/objects/Curve.h"
#include "track/objects/HideRoofManager.h"
#include "track/objects/HideRoof_run.h"
#include "track/objects/ObjMoveByCharHit.h"
#include "track/objects/OnTriggerObject.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

// The fixture is itself the listener: the relay binds handlers by object and member function. Left
// has an empty body because just its binding is counted.
class TriggerRelayTest : public testsupport::EngineTest {
public:
    void Heard(Collider*) { ++heard; }
    void Left(Collider*) {}
    int heard = 0;
};

TEST_F(TriggerRelayTest, TheCountFollowsTheHandlersHeldAndTheColliderFollowsTheCount) {
    GameObject* go = GameObject::Create("Volume");
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    auto* relay = go->AddComponent<OnTriggerObject>();
    // The collider starts switched off, so that finding it enabled below shows the first binding
    // turned it on.
    relay->SetCollider(false);
    // An unbound handler changes nothing.
    relay->UnRegisterOnExitDelegate(this, &TriggerRelayTest::Left);
    EXPECT_EQ(relay->bindingCount(), 0);
    relay->RegisterOnEnterDelegate(this, &TriggerRelayTest::Heard);
    EXPECT_EQ(relay->bindingCount(), 1);
    EXPECT_TRUE(box->enabled());
    // Bound again: still once.
    relay->RegisterOnEnterDelegate(this, &TriggerRelayTest::Heard);
    EXPECT_EQ(relay->bindingCount(), 1);
    // Called directly, without a physics step. One call heard shows that the second registration
    // didn't bind the handler twice.
    relay->OnTriggerEnter(box);
    EXPECT_EQ(heard, 1);
    relay->RegisterOnExitDelegate(this, &TriggerRelayTest::Left);
    EXPECT_EQ(relay->bindingCount(), 2);
    relay->UnRegisterOnEnterDelegate(this, &TriggerRelayTest::Heard);
    // The second removal finds nothing to remove: the count stays at 1 for the exit handler, and
    // that one binding keeps the collider on.
    relay->UnRegisterOnEnterDelegate(this, &TriggerRelayTest::Heard);
    EXPECT_EQ(relay->bindingCount(), 1);
    EXPECT_TRUE(box->enabled());
    relay->UnRegisterOnExitDelegate(this, &TriggerRelayTest::Left);
    EXPECT_EQ(relay->bindingCount(), 0);
    EXPECT_FALSE(box->enabled());
}

class TrackTriggersTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        GameDataInfo::Instance().SetTutorialCompleted(true);
    }
    // The collider the tests pass to enter handlers as the one that came in.
    Collider* Runner() const { return scene.character->characterCollider; }
};

// An obstacle playing "shutter_close" (1 s at 30 frames a second) with its sound at frame 10.
struct Obstacle {
    GameObject* root = nullptr;
    AnimationAndEventTrigger* trigger = nullptr;
    Animation* anim = nullptr;
    AnimationEvents* events = nullptr;
    Transform* volume = nullptr;
    BoxCollider* hit = nullptr;

    // The root stays inactive while its parts are added, so the components wake at the last line
    // with clips, events and pairs already in place.
    explicit Obstacle(float z) {
        root = GameObject::Create("Animated");
        root->SetActive(false);
        root->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
        auto* object = root->AddComponent<TrackObject>();
        (void)object;
        GameObject* model = GameObject::Create("model", root->transform());
        anim = model->AddComponent<Animation>();
        anim->SetPlayAutomatically(false);
        // Each clip is added under its own name, which is how the pair's animClip finds it.
        for (const auto& clip : AnimationClipLibrary::Load("Obstacles"))
            anim->AddClip(clip, clip->name());
        events = model->AddComponent<AnimationEvents>();
        GameObject* hitObject = GameObject::Create("hit", root->transform());
        hit = hitObject->AddComponent<BoxCollider>();
        GameObject* v = GameObject::Create("volume", root->transform());
        // Just the side matters here: activation works out the distance anew and keeps the volume
        // on the negative z side.
        v->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -1.0f));
        v->AddComponent<BoxCollider>()->SetIsTrigger(true);
        auto* relay = v->AddComponent<OnTriggerObject>();
        volume = v->transform();
        trigger = root->AddComponent<AnimationAndEventTrigger>();
        trigger->bCollider = {hit};
        trigger->anim = anim;
        trigger->events = events;
        AnimationAndEventTrigger::TriggerPair pair;
        pair.triggerObject = relay;
        pair.defaultAnimation.animClip = "shutter_close";
        // The three events have frames of their own so that their order can be checked. In the 1 s
        // clip they lie at about 0.33, 0.4 and 0.47 s.
        pair.defaultAnimation.soundFrames = 10;
        pair.defaultAnimation.shakeFrames = 12;
        pair.defaultAnimation.particlesFrames = 14;
        trigger->pairs = {pair};
        root->SetActive(true);
    }
};

TEST_F(TrackTriggersTest, AnAnimatedObstacleIsTimedToTheRunsSpeedAndFiresEachEventOnce) {
    StartRun();
    Obstacle o(scene.character->z + 2000.0f);
    EXPECT_FALSE(o.hit->enabled());
    EXPECT_FALSE(o.anim->enabled());
    // What the three events set off: the slam's sound, the camera's shake and the dust.
    auto* sounds = GameObject::Create("Sounds")->AddComponent<SoundManager>();
    auto* shaker = scene.camera->CameraShakeController;
    // Uses the camera's shaker if the scene has one; otherwise one is added and assigned to the
    // camera's field.
    if (shaker == nullptr) {
        shaker = scene.camera->gameObject()->AddComponent<CameraShakeController>();
        scene.camera->CameraShakeController = shaker;
    }
    auto* dust = GameObject::Create("dust", o.root->transform())->AddComponent<ParticleSystem>();
    // Stopped first, so that dust seen playing later comes from the particles event.
    dust->Stop();
    // A reference to the trigger's own pair. The constructor copied its local pair into the list,
    // so changes must be made here to take effect.
    AnimationAndEventTrigger::TriggerPair& pair = o.trigger->pairs[0];
    pair.defaultAnimation.sound.Clip = std::make_shared<AudioClip>("slam", 0.3f);
    pair.defaultAnimation.shake = true;
    pair.defaultAnimation.pses = {dust};
    // Twice the minimum speed: normalised speed 2.
    const float speed = 2.0f * scene.speed->speed().min;
    // Must be set before Activate, because the volume's distance is worked out from the speed at
    // that moment.
    scene.speed->currentSpeed = speed;
    ASSERT_NEAR(scene.game->NormalizedGameSpeed(), 2.0f, 1e-4f);
    o.root->GetComponent<TrackObject>()->Activate();
    // The volume keeps its side of the obstacle: (1 s / 2) x speed + speed x the default 0.5 s delay.
    EXPECT_NEAR(o.volume->localPosition().z, -(0.5f * speed + 0.5f * speed), 0.01f);
    // The frame of the clip's run each event fires at, and how often.
    struct Seen {
        // Stays -1 if the event never fires, which fails the frame check as well as the count.
        int frame = -1;
        int times = 0;
    } sound, shake, particles;
    int frames = 0;
    struct Recorder {
        Seen* seen;
        const int* frames;
        void Record() {
            // Keeps the frame of the first call while counting later ones too, so a repeated event
            // shows in times without moving frame.
            if (seen->times++ == 0) seen->frame = *frames;
        }
    } recSound{&sound, &frames}, recShake{&shake, &frames}, recParticles{&particles, &frames};
    o.events->OnPlaySound.Add(&recSound, &Recorder::Record);
    o.events->OnShake.Add(&recShake, &Recorder::Record);
    o.events->OnPlayParticles.Add(&recParticles, &Recorder::Record);
    // Entering twice binds the clip's handlers once.
    pair.OnEnter(Runner());
    pair.OnEnter(Runner());
    // Two subscribers each: the recorder added above and the clip's own handler. Binding on the
    // second entry as well would make it 3.
    EXPECT_EQ(o.events->OnPlaySound.Count(), 2);
    EXPECT_EQ(o.events->OnShake.Count(), 2);
    EXPECT_EQ(o.events->OnPlayParticles.Count(), 2);
    EXPECT_TRUE(o.hit->enabled());
    ASSERT_TRUE(o.anim->IsPlaying("shutter_close"));
    bool heard = false, shook = false;
    scene.speed->currentSpeed = speed;
    // The limit of 120 frames, four times the expected 30, ends the loop if the clip never stops.
    while (o.anim->IsPlaying("shutter_close") && frames < 120) {
        Frames(1);
        // Counted after the step, so an event in the first step is recorded as frame 0. The
        // tolerance of 1 below takes this in.
        ++frames;
        // Set again after each frame, so that the normalised speed stays at 2 whatever the run
        // does to it.
        scene.speed->currentSpeed = speed;
        // Noted frame by frame, because the sound may be over when the loop ends: it starts near
        // frame 10 and its 0.3 s last about 18 frames, to about 28 of 30.
        for (const auto& entry : sounds->soundList())
            heard = heard || (!entry->available && entry->name == "slam");
        shook = shook || shaker->AnimationTime < 1.0f;
        if (particles.times > 0) EXPECT_TRUE(dust->isPlaying());
    }
    EXPECT_NEAR(frames, 30, 1) << "a 1 s clip at normalised speed 2 plays in 0.5 s";
    // Clip frames 10, 12 and 14 at 30 a second, played twice as fast: the same frames at 60 a second.
    struct Case {
        const char* name;
        const Seen& seen;
        int frame;
    } cases[] = {{"sound", sound, 10}, {"shake", shake, 12}, {"particles", particles, 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.seen.times, 1) << c.name;
        EXPECT_NEAR(c.seen.frame, c.frame, 1) << c.name;
    }
    // The tolerances alone don't prove the order: sound may fall on frames 9 to 11 and shake on 11
    // to 13, so both could be 11.
    EXPECT_LT(sound.frame, shake.frame);
    EXPECT_LT(shake.frame, particles.frame);
    EXPECT_TRUE(heard) << "the slam was not played";
    EXPECT_TRUE(shook) << "the camera did not shake";
    EXPECT_TRUE(dust->isPlaying());
    // Deactivated: hit box off, subscribers gone.
    o.root->GetComponent<TrackObject>()->Deactivate();
    EXPECT_FALSE(o.hit->enabled());
    // Zero rather than one: deactivation removes the test's recorder along with the clip's
    // handler.
    EXPECT_EQ(o.events->OnPlaySound.Count(), 0);
    EXPECT_EQ(o.events->OnShake.Count(), 0);
    EXPECT_EQ(o.events->OnPlayParticles.Count(), 0);
}

TEST_F(TrackTriggersTest, AnObstacleWithoutPairsDoesNothingOnActivation) {
    Obstacle o(500.0f);
    // With the pairs gone, even the idle animation requested below must not start.
    o.trigger->pairs.clear();
    o.trigger->idleAnimate = true;
    o.trigger->defaultAnim = "idle";
    o.root->GetComponent<TrackObject>()->Activate();
    EXPECT_FALSE(o.anim->enabled());
    EXPECT_FALSE(o.anim->isPlaying());
}

TEST_F(TrackTriggersTest, AKnockedObjectFliesFromAndBackToItsPlaceOnThePieceAsLaidNow) {
    StartRun();
    GameObject* piece = GameObject::Create("Piece");
    // The crate is made while its piece is parked 1000 down. A home position remembered in world
    // space from then would bring it back to the wrong place.
    piece->transform()->SetPosition(Vector3(0.0f, -1000.0f, 0.0f));
    GameObject* crate = GameObject::Create("Crate", piece->transform());
    crate->transform()->SetLocalPosition(Vector3(20.0f, 0.0f, 40.0f));
    auto* box = crate->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    auto* knocked = crate->AddComponent<ObjMoveByCharHit>();
    knocked->speed_y = 20.0f;
    knocked->speed_z = 60.0f;
    // The piece is laid ahead after the object was made.
    const float laidZ = scene.character->z + 100.0f;
    piece->transform()->SetPosition(Vector3(0.0f, 0.0f, laidZ));
    knocked->OnTriggerEnter(Runner());
    Frames(30);
    const Vector3 p = crate->transform()->position();
    EXPECT_NEAR(p.x, 20.0f, 1e-3f) << "in its own lane";
    // Height and distance follow from the object's own flight time and its two speeds: 0.5 s would
    // give 10 up and 30 ahead. The distance counts from where the runner is now, not from the
    // crate's place.
    EXPECT_NEAR(p.y, knocked->objFlyTime * 20.0f, 0.5f);
    EXPECT_NEAR(p.z, scene.character->transform()->position().z + 60.0f * knocked->objFlyTime, 3.0f);
    Frames(120);
    EXPECT_FALSE(knocked->beginMove);
    const Vector3 home = crate->transform()->position();
    EXPECT_NEAR(home.x, 20.0f, 1e-3f);
    EXPECT_NEAR(home.y, 0.0f, 1e-3f);
    // Home is the piece's present z plus the crate's local 40, so 140 ahead of where the runner
    // was when the piece was laid.
    EXPECT_NEAR(home.z, laidZ + 40.0f, 1e-3f);
}

// A roof of a piece laid ahead, 100 up.
struct Roof {
    TrackPieceEditor* piece = nullptr;
    HideRoof_run* roof = nullptr;
    explicit Roof(float z) {
        GameObject* root = GameObject::Create("RoofPiece");
        root->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
        piece = root->AddComponent<TrackPieceEditor>();
        GameObject* r = GameObject::Create("Roof", root->transform());
        r->transform()->SetLocalPosition(Vector3(0.0f, 100.0f, 0.0f));
        r->AddComponent<TrackObject>();
        roof = r->AddComponent<HideRoof_run>();
        roof->trackPiece = piece;
    }
    // An exact comparison works because 100 is the very value the constructor set; a roof at any
    // other height counts as hidden.
    bool Shown() const { return roof->transform()->localPosition().y == 100.0f; }
    void Activate() { roof->GetComponent<TrackObject>()->Activate(); }
};

TEST_F(TrackTriggersTest, RoofsHideBelowShowInASpringJumpAndAFlightClearsThem) {
    // Drops roofs that an earlier test may have left in the register.
    HideRoofManager::Instance().Reset();
    StartRun();
    Roof below(scene.character->z + 300.0f);
    below.Activate();
    EXPECT_FALSE(below.Shown()) << "the runner runs below it";
    scene.game->StartSpringJump(false);
    Frames(2);
    ASSERT_TRUE(scene.game->IsInSpringJumpMode());
    EXPECT_TRUE(below.Shown());
    // Added while the jump is on, to cover a piece laid in the middle of it: its roof must not
    // hide on activation as the first one did.
    Roof during(scene.character->z + 300.0f);
    during.Activate();
    EXPECT_TRUE(during.Shown()) << "activated during a spring jump";
    scene.game->StartFlypack();
    Frames(2);
    EXPECT_FALSE(below.Shown());
    EXPECT_FALSE(during.Shown());
    EXPECT_TRUE(HideRoofManager::Instance().topLevelPlaced.empty());
    // Showing roofs reaches those in the register, and the flight emptied it, so the older roof
    // has to stay hidden.
    HideRoofManager::Instance().ToggleRoofs(true);
    EXPECT_FALSE(below.Shown()) << "a roof registered before the flight came back";
    // A registered roof whose scene goes away leaves the register (the register outlives scenes).
    Roof gone(scene.character->z + 300.0f);
    gone.Activate();
    ASSERT_EQ(HideRoofManager::Instance().topLevelPlaced.size(), 1u);
    // Destroying the piece takes its child roof along, and the roof must leave the register at
    // once, without a frame in between.
    Object::DestroyImmediate(gone.piece->gameObject());
    EXPECT_TRUE(HideRoofManager::Instance().topLevelPlaced.empty());
    // Walks the register after the roof is destroyed; an entry left behind would point to a dead
    // object.
    HideRoofManager::Instance().ToggleRoofs(true);
    HideRoofManager::Instance().Reset();
}

class SceneryTest : public testsupport::EngineTest {};

TEST_F(SceneryTest, TenCloudsStandAlong1700UnitsOfSkyAndTurnOnlyWhileSeen) {
    GameObject* cam = GameObject::Create("Main");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* go = GameObject::Create("Clouds");
    // Kept inactive until the prefab is assigned, since the clouds are made from it once the
    // object wakes.
    go->SetActive(false);
    auto* clouds = go->AddComponent<Clouds>();
    clouds->cloudPrefab = TemplateCache::Load("Prefabs/Street/Cloud");
    ASSERT_NE(clouds->cloudPrefab, nullptr);
    go->SetActive(true);
    Frames(1);
    std::vector<Cloud*> made = Object::FindObjectsOfType<Cloud>(true);
    ASSERT_EQ(made.size(), 10u);
    std::vector<float> zs;
    for (Cloud* c : made) {
        const Vector3 p = c->transform()->position();
        zs.push_back(p.z);
        // The tilt turns about z: the distance from the track axis stays 200.
        EXPECT_NEAR(std::hypot(p.x, p.y), 200.0f, 0.01f);
        EXPECT_FLOAT_EQ(c->transform()->localScale().x, 50.0f);
        EXPECT_EQ(c->transform()->parent(), nullptr);
    }
    // The search returns the clouds in no set order, while the spacing check needs them by z: 0,
    // 170, 340, up to 1530.
    std::sort(zs.begin(), zs.end());
    for (size_t i = 0; i < zs.size(); ++i)
        EXPECT_NEAR(zs[i], 170.0f * static_cast<float>(i), 0.01f);
    // Behind the camera a cloud keeps still; in view it faces the camera.
    cam->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Frames(2);
    for (Cloud* c : made)
        EXPECT_FALSE(c->enabled());
    cam->transform()->SetRotation(Quaternion::Euler(-30.0f, 0.0f, 0.0f));
    Frames(3);
    // Not every cloud has to be in view, so one that is enabled and has the camera's rotation is
    // enough.
    int turned = 0;
    for (Cloud* c : made)
        if (c->enabled() &&
            Quaternion::Angle(c->transform()->rotation(), cam->transform()->rotation()) < 0.01f)
            ++turned;
    EXPECT_GT(turned, 0);
}

TEST_F(SceneryTest, ACurveKeepsItsBoundsFromZeroAndHoldsItsEnds) {
    Curve curve;
    curve.AddKey(-3.0f, Vector3(1.0f, 2.0f, 3.0f));
    curve.AddKey(-1.0f, Vector3(3.0f, 2.0f, 1.0f));
    // The bounds start at 0 and widen from there: keys at -3 and -1 lower min to -3 but leave max
    // at 0, although no key lies there.
    EXPECT_FLOAT_EQ(curve.max, 0.0f);
    EXPECT_FLOAT_EQ(curve.min, -3.0f);
    // Outside the keys the curve doesn't extrapolate: -10 gives the first key's value and 5 the
    // last one's.
    EXPECT_EQ(curve.Evaluate(-10.0f), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(curve.Evaluate(5.0f), Vector3(3.0f, 2.0f, 1.0f));
    curve.AddKey(1.0f, Vector3(1.0f, 2.0f, 3.0f));
    // The x values are now 1, 3, 1 at times -3, -1, 1. The slopes beside the middle key are +1 and
    // -1, which average to 0 at weight 0.
    curve.SmoothTangents(1, 0.0f);
    // A peak between two equal neighbours is flat once smoothed.
    EXPECT_FLOAT_EQ(curve.curveX.keys()[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve.curveX.keys()[1].outTangent, 0.0f);
    // The first key has a neighbour on one side, so its slope is (3 - 1) / (-1 + 3) = 1.
    curve.SmoothTangents(0, 0.0f);
    EXPECT_FLOAT_EQ(curve.curveX.keys()[0].outTangent, 1.0f) << "an end key takes its neighbour's slope";
}

}  // namespace
