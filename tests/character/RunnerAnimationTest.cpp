/*
 * Checks that the clip names used by the runner, the thief and the guard exist as animation
 * states, and that swipes, stumbles and the jetpack play the expected ones. The rendering
 * component keeps rows of clip names, which a power-up can swap, and the scene's animation plays
 * them. Some tests look up every name in a row; others cause an action and step frames until a
 * clip starts, stops or reaches full weight. The helmet flag is static and set directly here, so
 * each test that sets it also puts it back to false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "character/CharacterRendering.h"
#include "character/Flypack.h"
#include "character/GrowMeshBounds.h"
#include "character/Helmet.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/TemplateCache.h"
#include "run/FollowingGuard.h"
#include "run/Game.h"
#include "run/SpeedManager.h"
#include "run/ThiefAnimationController.h"
#include "run/ThiefMove.h"
#include "support/RunnerScene.h"

using namespace engine;

namespace {

// Passed to each step, so a number of frames times this value is a time in seconds.
constexpr float kDt = 1.0f / 60.0f;
using Names = std::vector<std::string>;
using Stumble = BasePlayer::StumbleType;
using H = BasePlayer::StumbleHorizontalHit;
using V = BasePlayer::StumbleVerticalHit;

/// The runner of the content pack on a run at a flat 100 units a second.
struct RunnerAnimationTest : testsupport::RunnerSceneTest {
    CharacterRendering* rendering = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        scene.speeds->normalSpeed = {100.0f, 100.0f, 100.0f};
        // Fetched after the base setup, which builds the scene this instance belongs to.
        rendering = CharacterRendering::Instance();
    }
    Animation* Anim() const { return scene.animation; }
    bool Playing(const char* clip) const { return Anim()->IsPlaying(clip); }
    // Reads as false when the runner has no stumble animation, so a test that needs the stars to
    // exist asserts that separately.
    bool Stars() const {
        return rendering->stumbleAnim != nullptr && rendering->stumbleAnim->IsPlaying("xuanyun");
    }
    // Height grows upwards here: a swipe from 100 to 300 jumps and one from 300 to 100 rolls. The
    // press and the release take one frame each.
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1, kDt);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1, kDt);
    }
    // Steps first and tests afterwards, so a condition that already holds returns 1 and never 0. A
    // timeout returns -1, which is why callers compare with 0. The default limit of 300 frames is
    // five seconds.
    template <class F>
    int FramesUntil(F done, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(RunnerAnimationTest, EveryNameARowCanDrawIsAClipOfTheRunner) {
    StartRun();
    // A reference to the live rows rather than a copy, so these are the names the runner draws
    // from at this moment.
    const RacePlayerRendering::Animations& a = rendering->animations;
    for (const Names* row : {&a.RUN,
                             &a.BACKRUN,
                             &a.LAND,
                             &a.LANDCAR,
                             &a.JUMP,
                             &a.HANGTIME,
                             &a.ROLL,
                             &a.DODGE_LEFT,
                             &a.DODGE_RIGHT,
                             &a.HIT_MID,
                             &a.HIT_UPPER,
                             &a.HIT_LOWER,
                             &a.HIT_MOVING,
                             &a.FALLWATER,
                             &a.FIREHYDRANT,
                             &a.STUMBLE_MIX,
                             &a.STUMBLE_LEFT_SIDE,
                             &a.STUMBLE_RIGHT_SIDE,
                             &a.STUMBLE_LEFT_CORNER,
                             &a.STUMBLE_RIGHT_CORNER,
                             &a.GET_ON_ELEPHANT,
                             &a.STUMBLE}) {
        // An empty row would pass the name check below without testing anything, so it has to fail
        // here.
        EXPECT_FALSE(row->empty());
        for (const std::string& name : *row)
            EXPECT_NE(Anim()->GetState(name), nullptr) << name;
    }
    // The full row is pinned because the jump test treats one of these names differently.
    EXPECT_EQ(a.JUMP, (Names{"jump", "jump2", "jump_salto", "Jump_5_1"}));
}

TEST_F(RunnerAnimationTest, EveryClipThePowerUpsTheThiefTheGuardTheAimAndTheStarsCanPlayIsTheirs) {
    StartRun();
    // The power-ups' sets swap whole rows: each of their clips is a state of the runner.
    using ClipList = RacePlayerRendering::ClipList;
    struct Set {
        const char* name;
        const ClipList* clips;
    };
    // Each row carries a label because a failure message needs to say which power-up and which
    // kind of clip is wrong.
    const Set sets[] = {{"jetpack run", &rendering->jetpackAnimations.run},
                        {"jetpack dodgeLeft", &rendering->jetpackAnimations.dodgeLeft},
                        {"jetpack dodgeRight", &rendering->jetpackAnimations.dodgeRight},
                        {"elephant run", &rendering->elephantAnimations.run},
                        {"pogostick run", &rendering->pogostickClips.run},
                        {"pogostick hangtime", &rendering->pogostickClips.hangtime},
                        {"pogostick dodgeLeft", &rendering->pogostickClips.dodgeLeft},
                        {"pogostick dodgeRight", &rendering->pogostickClips.dodgeRight},
                        {"speedup run", &rendering->speedupClips.run},
                        {"speedup runWithHelemet", &rendering->speedupClips.runWithHelemet},
                        {"speedup dodgeLeft", &rendering->speedupClips.dodgeLeft},
                        {"speedup dodgeRight", &rendering->speedupClips.dodgeRight}};
    for (const Set& set : sets) {
        EXPECT_FALSE(set.clips->empty()) << set.name;
        for (const auto& clip : *set.clips) {
            // Stops the test before the clip's name is read through a null pointer.
            ASSERT_NE(clip, nullptr) << set.name;
            EXPECT_NE(Anim()->GetState(clip->name()), nullptr) << set.name << ": " << clip->name();
        }
    }
    // The stars over a stumbling runner.
    ASSERT_NE(rendering->stumbleAnim, nullptr);
    EXPECT_NE(rendering->stumbleAnim->GetState("xuanyun"), nullptr);

    // The thief's rows and its aim marker.
    GameObject* thief = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Thief"));
    auto* thiefClips = thief->GetComponent<ThiefAnimationController>();
    ASSERT_NE(thiefClips, nullptr);
    ASSERT_NE(thiefClips->thiefAnimation, nullptr);
    const ThiefAnimationController::AnimationNames& t = thiefClips->animationNames;
    for (const Names* row : {&t.RUN, &t.JUMP, &t.LANDING, &t.ROLL, &t.TURNLEFT, &t.TURNRIGHT, &t.ATTACKED,
                             &t.ESCAPE, &t.BACKRUN, &t.WAITING}) {
        EXPECT_FALSE(row->empty());
        EXPECT_LE(row->size(), 2u);  // one or two clips a kind
        for (const std::string& name : *row)
            EXPECT_NE(thiefClips->thiefAnimation->GetState(name), nullptr) << name;
    }
    const ThiefMove* move = thief->GetComponent<ThiefMove>();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(move->zhunxinAni, nullptr);
    ASSERT_NE(move->zhunxinAni->clip(), nullptr);  // the clip the marker plays
    // The marker has an animation of its own, so its clip is looked up there and not on the thief.
    EXPECT_NE(move->zhunxinAni->GetState(move->zhunxinAni->clip()->name()), nullptr);

    // The guard's rows, the names it plays by name, and its catches on both sides.
    auto* guard =
        Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Guard"))->GetComponent<FollowingGuard>();
    ASSERT_NE(guard, nullptr);
    guard->Initialize();
    ASSERT_NE(guard->guardAnimation, nullptr);
    const FollowingGuard::DefaultAnimations& g = guard->defaultAnimations;
    for (const FollowingGuard::ClipList* row : {&g.introGuard, &g.runGuard, &g.jumpGuard, &g.dodgeLeftGuard,
                                                &g.dodgeRigthGuard, &g.rollGuard, &g.catchupGuard}) {
        EXPECT_FALSE(row->empty());
        for (const auto& clip : *row)
            EXPECT_NE(guard->guardAnimation->GetState(clip->name()), nullptr) << clip->name();
    }
    for (const char* name : {"Guard_Run", "Guard_death_moving", "FallIntoWater"})
        EXPECT_NE(guard->guardAnimation->GetState(name), nullptr) << name;
    ASSERT_FALSE(guard->caughtLeft.empty());
    // A catch is a pair played on two bodies at once: the avatar clip has to exist on the runner
    // and the guard clip on the guard.
    for (const FollowingGuard::CatchAnimationSet& set : guard->caughtLeft) {
        ASSERT_TRUE(set.avatar && set.guard);
        EXPECT_NE(Anim()->GetState(set.avatar->name()), nullptr) << set.avatar->name();
        EXPECT_NE(guard->guardAnimation->GetState(set.guard->name()), nullptr) << set.guard->name();
    }
}

TEST_F(RunnerAnimationTest, ADodgeFadesBackToRunningFastWithoutTheHelmetAndSlowlyWithIt) {
    for (const bool helmet : {false, true}) {
        SCOPED_TRACE(helmet);
        StartRun();
        // Only the flag is set and no helmet is put on, so the fade is the only helmet effect
        // under test and no crash or time-out can interfere.
        Helmet::isActive = helmet;
        Swipe({100, 100}, {300, 100});
        EXPECT_TRUE(Playing("dodgeRight"));
        // Moves to the moment when the dodge is over and the run has begun to gain weight, which
        // is where the fade is measured from.
        ASSERT_GT(
            FramesUntil([&] { return Anim()->GetState("run")->weight() > 0.0f && !Playing("dodgeRight"); }),
            0);
        // From the run's first frame to its full weight: 0.02 s, or 0.4 s with the helmet.
        const int faded = FramesUntil([&] { return Anim()->GetState("run")->weight() >= 0.999f; });
        // At sixty frames a second 0.4 s is 24 frames, accepted from about 21 to 27. The short
        // fade of 0.02 s is little more than one frame, hence the limit of two.
        if (helmet)
            EXPECT_NEAR(faded * kDt, 0.4f, 3 * kDt);
        else
            EXPECT_LE(faded, 2);
        Helmet::isActive = false;
        // Returns to the lane the pass began in and lets that dodge end before going back to the
        // menu, so the second pass starts from the same place.
        Swipe({300, 100}, {100, 100});
        Frames(40, kDt);
        scene.game->StartTopMenu();
        Frames(2, kDt);
    }
}

TEST_F(RunnerAnimationTest, AJumpGoesThroughHangtimeAndLandingBackToRunningAndARollLastsItsClip) {
    StartRun();
    Swipe({100, 100}, {100, 300});
    // The jump clip is drawn from a row of four, so the name is read back after the swipe instead
    // of being assumed.
    const std::string jump = rendering->jumpAnimation;
    EXPECT_TRUE(Anim()->IsPlaying(jump)) << jump;
    // One of the four clips is not required to pass through the hangtime clip; the landing and the
    // return to running are expected of all of them.
    if (jump != "Jump_5_1") {
        EXPECT_GT(FramesUntil([&] { return Playing("hangtime"); }), 0);
    }
    EXPECT_GT(FramesUntil([&] { return Playing("landing"); }), 0);
    EXPECT_GT(FramesUntil([&] { return Playing("run"); }), 0);

    Swipe({100, 300}, {100, 100});
    EXPECT_TRUE(Playing("roll"));
    const int rolled = FramesUntil([&] { return !scene.character->isRolling; });
    // 0.8 s is 48 frames, and the tolerance of two frames leaves room for where in the swipe the
    // roll began.
    EXPECT_NEAR(rolled * kDt, 0.8f, 2 * kDt);
}

TEST_F(RunnerAnimationTest, StumblesPlayByKindSideAndHeight) {
    struct Case {
        Stumble type;
        H h;
        V v;
        bool helmet;
        const char* clip;
        bool stars;
    };
    // The side of the hit decides first: left and right play a side stumble, and the helmet turns
    // the left one into the corner clip. For a normal hit in the center the height decides, and
    // there only the low one brings the stars.
    const Case cases[] = {
        {Stumble::Normal, H::Left, V::Middle, false, "stumbleLeftSide", true},
        {Stumble::Normal, H::Left, V::Middle, true, "stumbleCornerLeft", true},
        {Stumble::Normal, H::Right, V::Middle, false, "stumbleRightSide", true},
        {Stumble::Normal, H::Center, V::Upper, false, "hitUpper", false},
        {Stumble::Normal, H::Center, V::Middle, false, "hitMid", false},
        {Stumble::Normal, H::Center, V::Lower, false, "stumble", true},
        {Stumble::Bush, H::Center, V::Lower, false, "stumbleMix", true},
        {Stumble::Side, H::Right, V::Middle, false, "stumbleRightSide", true},
    };
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Helmet::isActive = c.helmet;
        // Both animations are stopped first, so whatever plays after the call was started by this
        // case.
        rendering->stumbleAnim->Stop();
        Anim()->Stop();
        // Cleared for every case because a runner already stumbling takes the other path, checked
        // after the loop.
        scene.character->isStumbling = false;
        scene.character->NotifyOnStumble(c.type, c.h, c.v, "barrier");
        Frames(1, kDt);
        EXPECT_TRUE(Playing(c.clip));
        EXPECT_EQ(Stars(), c.stars);
        Helmet::isActive = false;
    }
    // A stumble while stumbling in the run: the low hit and nothing else.
    Anim()->Stop();
    rendering->stumbleAnim->Stop();
    scene.character->isStumbling = true;
    // The same arguments as the first row of the table; only the stumbling flag differs, so the
    // changed result comes from it alone.
    scene.character->NotifyOnStumble(Stumble::Normal, H::Left, V::Middle, "barrier");
    Frames(1, kDt);
    EXPECT_TRUE(Playing("hitLower"));
    EXPECT_FALSE(Playing("stumbleLeftSide"));
    EXPECT_FALSE(Stars());
    scene.character->isStumbling = false;
}

TEST_F(RunnerAnimationTest, TheJetpackSwapsTheRunningRowsAndItsEndRestoresThem) {
    StartRun();
    Flypack* flypack = Flypack::Instance();
    ASSERT_NE(flypack, nullptr);
    flypack->OnStart.Invoke(false);
    // The row is swapped inside the event itself, so the names are checked before any frame has
    // run.
    EXPECT_EQ(rendering->animations.RUN, Names{"jet_run"});
    EXPECT_EQ(rendering->animations.DODGE_LEFT, Names{"jet_dodgeL"});
    EXPECT_TRUE(scene.model->meshFlypack->activeSelf());
    // The clip that is playing changes only as the runner updates, so one frame is needed between
    // the swap and this check.
    Frames(1, kDt);
    EXPECT_TRUE(Playing("jet_run"));
    flypack->OnStop.Invoke();
    // The default rows have to come back whole; a jetpack name left behind would be played by a
    // runner on foot.
    EXPECT_EQ(rendering->animations.RUN, Names{"run"});
    EXPECT_EQ(rendering->animations.DODGE_RIGHT, Names{"dodgeRight"});
    EXPECT_FALSE(scene.model->meshFlypack->activeSelf());
}

TEST_F(RunnerAnimationTest, TwoSharersGrowTheirMeshOnce) {
    GameObject* a = GameObject::Create("A");
    // Inactive while it is put together, and so is the clone made from it, which lets the test
    // choose when each of the two wakes.
    a->SetActive(false);
    auto mesh = Mesh::Shared("quad");
    // Corners at -1 and 1 give extents of 1 on each axis, since extents are half sizes. One growth
    // brings them to 2.5.
    mesh->SetVertices({Vector3(-1.0f, -1.0f, -1.0f), Vector3(1.0f, 1.0f, 1.0f)});
    a->AddComponent<MeshFilter>()->sharedMesh = mesh;
    a->AddComponent<GrowMeshBounds>();
    // The clone refers to the same mesh, so growing again when it wakes would push the bounds past
    // 2.5.
    GameObject* b = Object::Instantiate(a);
    a->SetActive(true);
    EXPECT_EQ(mesh->bounds().extents, Vector3(2.5f, 2.5f, 2.5f));
    b->SetActive(true);
    EXPECT_EQ(mesh->bounds().extents, Vector3(2.5f, 2.5f, 2.5f));
    // The text has to match the logged message letter for letter, including its spelling.
    EXPECT_TRUE(Debug::CapturedContains("quad allready grown."));
}

}  // namespace
