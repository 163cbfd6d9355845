/*
 * Checks ray queries against small scenes whose answers can be worked out by hand. The fixture
 * stacks a roof, a trigger volume and the ground on the y axis, and each test adds what it needs.
 * The first tests cover filtering, ordering, shapes and degenerate rays. The later ones move,
 * resize, disable and re-parent colliders, then query again, with or without a step in between, to
 * show that results follow the present state of the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

using namespace engine;
using physicstest::MakeBox;

namespace {

// Going down the y axis, the tops lie at 10.5 for the roof, 6 for the volume and 0 for the ground.
// A ray from y 20 therefore meets them at 9.5, 14 and 20, the distances used throughout the tests.
// The volume is given no layer and is found through the mask 1 << 0.
struct RaycastTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // A ground box on layer 8, a train roof on layer 9 above it, a trigger volume between them.
        ground = MakeBox("ground", Vector3(0.0f, -1.0f, 0.0f), Vector3(100.0f, 2.0f, 100.0f));
        ground->gameObject()->SetLayer(8);
        ground->gameObject()->SetTag("Ground");
        roof = MakeBox("roof", Vector3(0.0f, 10.0f, 0.0f), Vector3(10.0f, 1.0f, 40.0f));
        roof->gameObject()->SetLayer(9);
        volume = MakeBox("volume", Vector3(0.0f, 5.0f, 0.0f), Vector3(10.0f, 2.0f, 10.0f), true);
    }
    BoxCollider* ground = nullptr;
    BoxCollider* roof = nullptr;
    BoxCollider* volume = nullptr;
};

TEST_F(RaycastTest, NearestHitByMaskDistanceAndTriggerSetting) {
    struct Case {
        const char* name;
        int mask;
        float distance;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
        float expectedDistance;
    };
    const Vector3 from(0.0f, 20.0f, 0.0f);
    // Masks hold one bit per layer, so 1 << 8 admits the ground alone. The limit of 9 in the third
    // case stops half a unit above the roof.
    const Case cases[] = {
        {"default: the roof first", Physics::DefaultRaycastLayers, Mathf::Infinity,
         QueryTriggerInteraction::UseGlobal, "roof", 9.5f},
        {"ground layer only", 1 << 8, Mathf::Infinity, QueryTriggerInteraction::UseGlobal, "ground", 20.0f},
        {"too short", Physics::AllLayers, 9.0f, QueryTriggerInteraction::UseGlobal, nullptr, 0.0f},
        {"triggers asked for", 1 << 0, Mathf::Infinity, QueryTriggerInteraction::Collide, "volume", 14.0f},
        {"triggers refused", 1 << 0, Mathf::Infinity, QueryTriggerInteraction::Ignore, nullptr, 0.0f},
        {"empty mask", 0, Mathf::Infinity, QueryTriggerInteraction::Collide, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool any = Physics::Raycast(from, Vector3::down(), hit, c.distance, c.mask, c.triggers);
        EXPECT_EQ(any, c.expected != nullptr);
        // The overload without a hit record must give the same answer.
        EXPECT_EQ(Physics::Raycast(from, Vector3::down(), c.distance, c.mask, c.triggers), any);
        // Without a hit there is nothing in the record to compare.
        if (!any) continue;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        EXPECT_EQ(hit.normal, Vector3::up());
        EXPECT_EQ(hit.point, from + Vector3::down() * c.expectedDistance);
        EXPECT_EQ(hit.transform(), hit.collider->transform());
    }
    // The global setting decides when a query does not.
    Physics::SetQueriesHitTriggers(true);
    RaycastHit hit;
    // No trigger argument is passed, so the global setting just changed decides whether the volume
    // counts.
    ASSERT_TRUE(Physics::Raycast(Ray(from, Vector3::down()), hit, Mathf::Infinity, 1 << 0));
    EXPECT_EQ(hit.collider, volume);
}

TEST_F(RaycastTest, AllHitsNearestFirst) {
    const Ray down(Vector3(0.0f, 20.0f, 0.0f), Vector3::down());
    std::vector<RaycastHit> hits =
        Physics::RaycastAll(down, Mathf::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, roof);
    EXPECT_EQ(hits[1].collider, volume);
    EXPECT_EQ(hits[2].collider, ground);
    // The buffer has two slots for three hits: the call returns 2, not 3, and the ground, the
    // farthest, is the one left out.
    RaycastHit buffer[2];
    EXPECT_EQ(Physics::RaycastNonAlloc(down, std::span<RaycastHit>(buffer), Mathf::Infinity,
                                       Physics::AllLayers, QueryTriggerInteraction::Collide),
              2);
    EXPECT_EQ(buffer[1].collider, volume);
}

TEST_F(RaycastTest, ShapesNormalsAndRaysStartingInside) {
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition(Vector3(30.0f, 5.0f, 0.0f));
    ball->AddComponent<SphereCollider>()->SetRadius(2.0f);
    GameObject* pole = GameObject::Create("pole");
    pole->transform()->SetPosition(Vector3(-30.0f, 5.0f, 0.0f));
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->SetRadius(1.0f);
    capsule->SetHeight(6.0f);
    capsule->SetDirection(2);  // lying along z
    BoxCollider* tilted = MakeBox("tilted", Vector3(0.0f, 5.0f, 40.0f), Vector3(4.0f, 4.0f, 4.0f));
    tilted->transform()->SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(20.0f, 5.0f, 0.0f), Vector3::right(), hit));
    EXPECT_EQ(hit.collider->name(), "ball");
    // The ball's near side is at x 30 - 2 = 28, and the ray starts at 20.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::left());

    // The height of 6 includes the rounded ends, so the capsule reaches from z -3 to 3 and the ray
    // from z 20 travels 17.
    ASSERT_TRUE(Physics::Raycast(Vector3(-30.0f, 5.0f, 20.0f), Vector3::back(), hit));
    EXPECT_EQ(hit.collider->name(), "pole");
    EXPECT_NEAR(hit.distance, 20.0f - 3.0f, 1e-4f);  // the rounded end
    // The straight part covers z -2 to 2, the half height of 3 less the radius of 1, so z 1.5
    // meets the side. Its top is at y 5 + 1 = 6, which is 14 below the start.
    ASSERT_TRUE(Physics::Raycast(Vector3(-30.0f, 20.0f, 1.5f), Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 14.0f, 1e-4f);  // the side

    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 20.0f), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->name(), "tilted");
    // Turned by 45 degrees, the box of half width 2 reaches 2 * sqrt(2), about 2.83, toward the
    // ray, which gives about 17.17.
    EXPECT_NEAR(hit.distance, 20.0f - 2.0f * std::sqrt(2.0f), 1e-3f);  // the box's corner faces the ray
    // The ray meets an edge where two faces join, and either face's normal would do; both are
    // level, so y is what can be checked.
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-4f);

    // A ray that starts inside a collider does not report that collider.
    EXPECT_FALSE(Physics::Raycast(Vector3(30.0f, 5.0f, 0.0f), Vector3::right(), 50.0f));
    // The start is the centre of the roof, which is skipped, and the trigger volume below does not
    // count in a default query, so the ground is next.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, 0.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider, ground);
    // Degenerate rays hit nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 20.0f, 0.0f), Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 20.0f, 0.0f), Vector3::down(), -1.0f));
    // The collider's own test ignores layers and the trigger setting.
    ASSERT_TRUE(volume->Raycast(Ray(Vector3(0.0f, 20.0f, 0.0f), Vector3::down()), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 14.0f, 1e-4f);
}

TEST_F(RaycastTest, SeesCollidersWhereTheyAreNow) {
    // Moved right after being created, before any step.
    BoxCollider* crate = MakeBox("crate", Vector3::zero(), Vector3::one());
    // There is no step or sync between this move and the query, so the query itself must pick up
    // the new position.
    crate->transform()->SetPosition(Vector3(0.0f, 1.0f, 60.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 50.0f), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, crate);
    // Moved every frame (a moving train): followed between steps too.
    Frames(2);
    crate->transform()->SetPosition(Vector3(0.0f, 1.0f, 70.0f));
    Frames(1);
    crate->transform()->SetPosition(Vector3(0.0f, 1.0f, 80.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 50.0f), Vector3::forward(), hit));
    // The crate is centred at z 80 with a half depth of 0.5, so its near face is 79.5 - 50 = 29.5
    // away.
    EXPECT_NEAR(hit.distance, 29.5f, 1e-4f);
    // Resized or disabled: at once.
    crate->SetSize(Vector3(1.0f, 1.0f, 5.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 50.0f), Vector3::forward(), hit));
    // A depth of 5 brings the near face to z 77.5 without moving the centre.
    EXPECT_NEAR(hit.distance, 27.5f, 1e-4f);
    crate->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 1.0f, 50.0f), Vector3::forward(), 100.0f));
    // A controller others must not see is not hit either.
    GameObject* player = GameObject::Create("player");
    player->transform()->SetPosition(Vector3(0.0f, 30.0f, 0.0f));
    auto* cc = player->AddComponent<CharacterController>();
    // The controller stands at y 30, above the roof, so it is the first thing hit until it is
    // hidden; the same ray then goes on to the roof.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 40.0f, 0.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider, cc);
    cc->SetDetectCollisions(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 40.0f, 0.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider, roof);
}

TEST_F(RaycastTest, CollidersMovedThroughTheirHierarchyAreSeenWhereTheyStandAfterAStep) {
    GameObject* top = GameObject::Create("top");
    GameObject* mid = GameObject::Create("mid", top->transform());
    BoxCollider* crate = MakeBox("crate", Vector3::zero(), Vector3::one());
    // Passing false keeps the local position, here zero, so the crate stands exactly where its
    // parent does. The re-parenting step below relies on the same thing.
    crate->transform()->SetParent(mid->transform(), false);
    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition(Vector3(-30.0f, 0.0f, 0.0f));
    // A ray down onto where the crate should stand meets its top; one onto where it stood does not.
    const auto seenAt = [&](const Vector3& at) {
        RaycastHit hit;
        return Physics::Raycast(at + Vector3(0.0f, 5.0f, 0.0f), Vector3::down(), hit, 8.0f) &&
               hit.collider == crate && std::fabs(hit.distance - 4.5f) < 1e-3f;
    };
    struct Step {
        const char* what;
        std::function<void()> move;
        Vector3 at;
        int frames;  // steps run before looking (several: nothing looks between them)
    };
    // The steps build on each other, so their order matters. For the turn, mid sits 10 along z
    // from top; a yaw of 90 degrees swings that offset onto x, and 20 + 10 gives x 30. In the last
    // step, the parent at z 40 plus the local 20 gives z 60.
    const std::vector<Step> steps = {
        {"its grandparent moves", [&] { top->transform()->SetPosition(Vector3(20.0f, 30.0f, 0.0f)); },
         Vector3(20.0f, 30.0f, 0.0f), 1},
        {"its parent moves", [&] { mid->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 10.0f)); },
         Vector3(20.0f, 30.0f, 10.0f), 3},
        {"its grandparent turns",
         [&] { top->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f)); },
         Vector3(30.0f, 30.0f, 0.0f), 1},
        {"it is re-parented", [&] { crate->transform()->SetParent(other->transform(), false); },
         Vector3(-30.0f, 0.0f, 0.0f), 2},
        {"its parent is switched off, moved and switched on",
         [&] {
             // The move happens while the object is off, so the new place has to be taken up when
             // it is switched on again.
             other->SetActive(false);
             other->transform()->SetPosition(Vector3(-30.0f, 0.0f, 40.0f));
             other->SetActive(true);
         },
         Vector3(-30.0f, 0.0f, 40.0f), 1},
        {"it moves itself", [&] { crate->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 20.0f)); },
         Vector3(-30.0f, 0.0f, 60.0f), 4},
    };
    Vector3 was = Vector3::zero();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.move();
        Frames(step.frames);
        EXPECT_TRUE(seenAt(step.at));
        // The place just left must be empty too, which catches a collider still registered at its
        // old position. The first such place is the origin, where the crate was made.
        EXPECT_FALSE(seenAt(was));
        was = step.at;
    }
    // Moved in the last step, it is followed between steps, also between two looks.
    crate->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 25.0f));
    Frames(1);
    crate->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 30.0f));
    EXPECT_TRUE(seenAt(Vector3(-30.0f, 0.0f, 70.0f)));
    crate->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 35.0f));
    EXPECT_TRUE(seenAt(Vector3(-30.0f, 0.0f, 75.0f)));
}

TEST_F(RaycastTest, LongRaysAcrossAWideScene) {
    // Colliders spread over a long track, as the generator lays them.
    for (int i = 0; i < 200; ++i)
        MakeBox("block" + std::to_string(i), Vector3(40.0f, 0.0f, 100.0f * i), Vector3::one());
    Physics::SyncTransforms();
    RaycastHit hit;
    // Blocks stand 100 apart from z 0 to 19900, so the next one ahead of z 150 is block2 at z 200.
    ASSERT_TRUE(Physics::Raycast(Vector3(40.0f, 0.0f, 150.0f), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->name(), "block2");
    // From far beyond the end of the row, the nearest block looking back is the last one.
    ASSERT_TRUE(Physics::Raycast(Vector3(40.0f, 0.0f, 1e5f), Vector3::back(), hit));
    EXPECT_EQ(hit.collider->name(), "block199");
    // The count is of blocks alone. The ray also starts level with the ground's top face, within
    // its extent, and the ground must not add a hit.
    EXPECT_EQ(Physics::RaycastAll(Ray(Vector3(40.0f, 0.0f, -10.0f), Vector3::forward())).size(), 200u);
}

TEST_F(RaycastTest, CrowdsParkedAtOneSpotAreFoundWhereverTheyMove) {
    // Idle pieces parked together crowd one spot far past what a cell first has room for; they leave
    // and come back in any mix, and each spot keeps finding exactly the ones there now.
    constexpr int kCrowd = 150;
    // Both spots are far from the fixture's boxes and from each other, so a count at one spot sees
    // parked boxes and nothing else.
    const Vector3 a(500.0f, -100.0f, 0.0f);
    const Vector3 b(-500.0f, -100.0f, 0.0f);
    std::vector<BoxCollider*> parked;
    for (int i = 0; i < kCrowd; ++i)
        parked.push_back(MakeBox("parked" + std::to_string(i), a, Vector3::one()));
    const auto countAt = [](const Vector3& spot) {
        return Physics::RaycastAll(Ray(spot + Vector3(0.0f, 5.0f, 0.0f), Vector3::down()), 10.0f).size();
    };
    struct Step {
        const char* name;
        int firstAtA;  // parked[0, firstAtA) go to a, the rest to b
    };
    // Each row starts from the arrangement the row before left. After 110, boxes 0 to 109 are at a
    // and 40 remain at b; going on to 20 sends 90 of them back to b while 20 stay.
    const Step steps[] = {
        {"all at a", kCrowd}, {"all moved to b", 0},      {"most back at a", 110},
        {"a few at a", 20},   {"all at a again", kCrowd}, {"all at b again", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Boxes that already stand at their target are set again too, which must neither lose nor
        // double them.
        for (int i = 0; i < kCrowd; ++i)
            parked[static_cast<size_t>(i)]->transform()->SetPosition(i < step.firstAtA ? a : b);
        Frames(1);
        EXPECT_EQ(countAt(a), static_cast<size_t>(step.firstAtA));
        EXPECT_EQ(countAt(b), static_cast<size_t>(kCrowd - step.firstAtA));
    }
    // One taken off the world while its crowd stays is no longer found.
    parked.front()->SetEnabled(false);
    // The last step left the whole crowd at b, so one disabled box leaves 149, with no step needed
    // first.
    EXPECT_EQ(countAt(b), static_cast<size_t>(kCrowd - 1));
}

TEST_F(RaycastTest, BadLayersAreRefused) {
    // Layer 40 is above the range and -1 below it. The setter reports the bad layer in the log;
    // the getter answers false.
    Physics::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(Logged("layers must be 0..31"));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 1));
}

}  // namespace
