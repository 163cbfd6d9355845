/*
 * Moves a capsule-shaped CharacterController through small scenes of boxes, spheres and other
 * controllers, and checks where it stops and which collision flags Move returns. Expected
 * positions are the obstacle's face, less the radius of 0.5 and a skin of 0.08 that the controller
 * keeps clear. Scenes are built directly in the test, and tests that loop over cases reset the
 * engine first so that no earlier obstacle remains. Move is called by hand, so gravity exists only
 * where a test adds it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

using namespace engine;
using physicstest::MakeBox;

namespace {

struct CharacterControllerTest : testsupport::EngineTest {
    // A controller 2 tall, radius 0.5, with its feet at `feet`.
    CharacterController* MakeController(const Vector3& feet) {
        GameObject* go = GameObject::Create("player");
        // The transform sits at the middle of the capsule, one unit above the feet. Feet() takes
        // the same unit off again.
        go->transform()->SetPosition(feet + Vector3(0.0f, 1.0f, 0.0f));
        return go->AddComponent<CharacterController>();
    }
    static float Feet(CharacterController* cc) { return cc->transform()->position().y - 1.0f; }
};

TEST_F(CharacterControllerTest, FallsOntoAFloorAndStaysGrounded) {
    MakeBox("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    CharacterController* cc = MakeController(Vector3(0.0f, 10.0f, 0.0f));
    float vy = 0.0f;
    int landedFrame = -1;
    for (int frame = 0; frame < 200; ++frame) {
        // Without this the fall speed would keep growing on the floor. Gravity is still added
        // right after, so each move presses down a little and the contact is found again.
        if (cc->isGrounded() && vy < 0.0f) vy = 0.0f;
        vy -= 20.0f / 60.0f;
        const CollisionFlags flags = cc->Move(Vector3(0.0f, vy / 60.0f, 0.0f));
        if (landedFrame < 0 && HasFlag(flags, CollisionFlags::Below)) landedFrame = frame;
        if (landedFrame < 0) {
            EXPECT_FALSE(cc->isGrounded()) << frame;
        }
    }
    // From 10 units up at 20 units/s² it lands after about a second.
    EXPECT_NEAR(landedFrame, 60, 3);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
    EXPECT_GE(Feet(cc), 0.0f);
    // It rests a skin's width above the floor, not on it.
    EXPECT_NEAR(Feet(cc), cc->skinWidth(), 0.01f);
    // A sideways run keeps it on the floor.
    for (int i = 0; i < 30; ++i)
        cc->Move(Vector3(0.1f, -0.05f, 0.0f));
    EXPECT_TRUE(cc->isGrounded());
    // 30 moves of 0.1 make 3, so contact with the floor costs no sideways distance.
    EXPECT_NEAR(cc->transform()->position().x, 3.0f, 1e-3f);
    // Walking off the edge ends the grounding.
    for (int i = 0; i < 100 && cc->isGrounded(); ++i)
        cc->Move(Vector3(0.5f, -0.05f, 0.0f));
    EXPECT_FALSE(cc->isGrounded());
    // The floor is 20 wide and centred on 0, so its edge is at x = 10.
    EXPECT_GT(cc->transform()->position().x, 10.0f);
}

// One move of 250 is far longer than a wall of 0.001 is thick, so checking only the end point, or
// points along the way, would miss it.
TEST_F(CharacterControllerTest, LongMovesStopAtThinObstacles) {
    struct Case {
        const char* name;
        float thickness;
        float yaw;
    };
    // A thin wall across the path at z = 100; a move of 250 stops in front of it, keeping the skin.
    const Case cases[] = {
        {"thin wall", 0.1f, 0.0f}, {"paper wall", 0.001f, 0.0f}, {"slanted wall", 0.1f, 45.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the wall and controller of the previous case.
        Engine::Reset();
        const Vector3 wallCenter(0.0f, 5.0f, 100.0f);
        // At 1000 wide, the wall cannot be passed at its end while the controller slides along it.
        BoxCollider* wall = MakeBox("wall", wallCenter, Vector3(1000.0f, 10.0f, c.thickness));
        wall->transform()->SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        // Read after the rotation, so it follows the slant. It points away from the controller's
        // side, which is why gap() negates the dot product.
        const Vector3 normal = wall->transform()->forward();
        CharacterController* cc = MakeController(Vector3(0.0f, 1.0f, 0.0f));
        // Signed distance of the capsule's surface from the wall's near face.
        auto gap = [&] {
            return -Vector3::Dot(cc->transform()->position() - wallCenter, normal) - c.thickness * 0.5f -
                   0.5f;
        };
        const CollisionFlags flags = cc->Move(Vector3(0.0f, 0.0f, 250.0f));
        EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
        // For the straight wall, the centre stops at z = 99.37: 0.63 from the wall's middle, less
        // 0.05 and 0.5, leaves 0.08.
        EXPECT_NEAR(gap(), cc->skinWidth(), 0.01f);
        if (c.yaw == 0.0f) {
            EXPECT_NEAR(cc->transform()->position().x, 0.0f, 1e-4f);
        } else {
            EXPECT_LT(cc->transform()->position().x, -10.0f);  // slid along the slant
        }
        // Nor does it get through in many smaller moves.
        for (int i = 0; i < 10; ++i)
            cc->Move(Vector3(0.0f, 0.0f, 25.0f));
        // The gap would turn negative if the controller had got through.
        EXPECT_GT(gap(), 0.0f);
    }
}

TEST_F(CharacterControllerTest, StopsAtSpheresCapsulesAndOtherControllers) {
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition(Vector3(0.0f, 1.0f, 20.0f));
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
    CharacterController* other = MakeController(Vector3(0.0f, 0.0f, -20.0f));
    CharacterController* cc = MakeController(Vector3::zero());
    cc->Move(Vector3(0.0f, 0.0f, 100.0f));
    // Both centres are at height 1, so the capsule meets the ball at its widest point and stops at
    // z = 18.42.
    EXPECT_NEAR(cc->transform()->position().z, 20.0f - 1.0f - 0.5f - 0.08f, 0.01f);
    cc->Move(Vector3(0.0f, 0.0f, -200.0f));
    // Two controllers meet with both radii between their centres, which gives z = -18.92.
    EXPECT_NEAR(cc->transform()->position().z, -20.0f + 0.5f + 0.5f + 0.08f, 0.01f);
    // A controller that others must not see lets them through.
    other->SetDetectCollisions(false);
    cc->Move(Vector3(0.0f, 0.0f, -10.0f));
    // The full 10 units are covered from -18.92, straight past the other controller at -20.
    EXPECT_NEAR(cc->transform()->position().z, -28.92f, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndIntoCorners) {
    MakeBox("wall", Vector3(0.0f, 1.0f, 5.0f), Vector3(40.0f, 4.0f, 1.0f));
    CharacterController* cc = MakeController(Vector3::zero());
    const CollisionFlags flags = cc->Move(Vector3(10.0f, 0.0f, 10.0f));
    EXPECT_EQ(flags, CollisionFlags::Sides);
    const Vector3 p = cc->transform()->position();
    // The wall's near face is at 4.5, so the centre stops at 3.92.
    EXPECT_NEAR(p.z, 5.0f - 0.5f - 0.5f - 0.08f, 0.01f);
    EXPECT_NEAR(p.x, 10.0f, 0.01f);  // the blocked part is lost, the rest slides on
    // A second wall makes a corner: the move ends in it.
    MakeBox("side", Vector3(15.0f, 1.0f, 0.0f), Vector3(1.0f, 4.0f, 20.0f));
    // Both parts of the move are blocked now: x by the new wall, whose face is at 14.5, and z by
    // the first wall.
    cc->Move(Vector3(20.0f, 0.0f, 5.0f));
    EXPECT_NEAR(cc->transform()->position().x, 15.0f - 0.5f - 0.5f - 0.08f, 0.01f);
    EXPECT_NEAR(cc->transform()->position().z, p.z, 0.01f);
}

TEST_F(CharacterControllerTest, ClimbsLowStepsAndGentleSlopes) {
    struct Case {
        const char* name;
        float stepHeight;  // a box step ahead
        float slope;       // or a ramp of this many degrees
        bool climbs;
    };
    // The steps lie on either side of the controller's default step offset, and the ramps on
    // either side of its slope limit.
    const Case cases[] = {
        {"step below stepOffset", 0.2f, 0.0f, true},
        {"step above stepOffset", 0.6f, 0.0f, false},
        {"30 degree ramp", 0.0f, 30.0f, true},
        {"60 degree ramp", 0.0f, 60.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        MakeBox("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 200.0f));
        // A step height of 0 selects the ramp. The step's centre is at half its height, so that
        // its underside is level with the floor.
        if (c.stepHeight > 0.0f) {
            MakeBox("step", Vector3(0.0f, c.stepHeight * 0.5f, 15.0f), Vector3(10.0f, c.stepHeight, 10.0f));
        } else {
            // A 20-long plank whose upper face starts at floor level at z = 10.
            const float a = c.slope * Mathf::Deg2Rad;
            // Starts at the lower edge (y = 0, z = 10), goes 10 up along the slope to the middle
            // of the plank, then half its thickness down from the face. For 30 degrees this gives
            // about y = 4.57 and z = 18.91.
            const Vector3 center(0.0f, 10.0f * std::sin(a) - 0.5f * std::cos(a),
                                 10.0f + 0.5f * std::sin(a) + 10.0f * std::cos(a));
            BoxCollider* ramp = MakeBox("ramp", center, Vector3(10.0f, 1.0f, 20.0f));
            // A negative turn about x raises the far end, so the ramp climbs towards +z.
            ramp->transform()->SetRotation(Quaternion::Euler(-c.slope, 0.0f, 0.0f));
        }
        // The 60 moves add up to 15 forward, while the obstacle begins at z = 10. The downward
        // part of each move holds the controller to the ground.
        CharacterController* cc = MakeController(Vector3(0.0f, 0.1f, 0.0f));
        for (int i = 0; i < 60; ++i)
            cc->Move(Vector3(0.0f, -0.2f, 0.25f));
        const Vector3 p = cc->transform()->position();
        if (c.climbs) {
            EXPECT_GT(p.z, 14.0f);
            // On the open floor the feet are at about 0.08 and on the low step at about 0.28, so
            // 0.15 tells the two apart.
            EXPECT_GT(Feet(cc), 0.15f);
        } else {
            EXPECT_LT(p.z, 11.0f);
            EXPECT_LT(Feet(cc), 0.15f);
        }
        EXPECT_TRUE(cc->isGrounded());
    }
}

TEST_F(CharacterControllerTest, ReportsHittingACeiling) {
    MakeBox("ceiling", Vector3(0.0f, 4.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    CharacterController* cc = MakeController(Vector3::zero());
    const CollisionFlags flags = cc->Move(Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(flags, CollisionFlags::Above);
    // The underside of the ceiling is at 4 and the capsule is 2 tall, which leaves the feet at
    // 1.92.
    EXPECT_NEAR(Feet(cc), 4.0f - 2.0f - 0.08f, 0.01f);
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, TriggersAndIgnoredLayersDoNotBlock) {
    // The last argument makes this box a trigger. It stands in the path of the moves below and
    // must neither stop them nor show up in their flags.
    MakeBox("zone", Vector3(0.0f, 1.0f, 5.0f), Vector3(10.0f, 4.0f, 1.0f), true);
    BoxCollider* ghostWall = MakeBox("ghost", Vector3(0.0f, 1.0f, 10.0f), Vector3(10.0f, 4.0f, 1.0f));
    ghostWall->gameObject()->SetLayer(7);
    CharacterController* cc = MakeController(Vector3::zero());
    cc->gameObject()->SetLayer(3);
    Physics::IgnoreLayerCollision(3, 7);
    // Covers the full 20 units, through the trigger at z = 5 and the ignored wall at z = 10.
    EXPECT_EQ(cc->Move(Vector3(0.0f, 0.0f, 20.0f)), CollisionFlags::None);
    EXPECT_NEAR(cc->transform()->position().z, 20.0f, 1e-4f);
    Physics::IgnoreLayerCollision(3, 7, false);
    // With the layers colliding again, the way back ends at the wall's far side, at about z =
    // 11.08.
    EXPECT_EQ(cc->Move(Vector3(0.0f, 0.0f, -20.0f)), CollisionFlags::Sides);
    // A pair that ignores itself: the wall no longer blocks this controller, whatever the layers.
    Physics::IgnoreCollision(cc, ghostWall);
    // Asked with the two swapped, since the pair has no order. Lifting it below is done the other
    // way round too.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ghostWall, cc));
    EXPECT_EQ(cc->Move(Vector3(0.0f, 0.0f, -20.0f)), CollisionFlags::None);
    Physics::IgnoreCollision(ghostWall, cc, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(cc, ghostWall));
    EXPECT_EQ(cc->Move(Vector3(0.0f, 0.0f, 20.0f)), CollisionFlags::Sides);
}

TEST_F(CharacterControllerTest, PushesOutOfSolidsItWasPlacedInto) {
    MakeBox("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    // The feet start 0.3 below the surface. The tiny move that follows must lift them out to skin
    // width above it, although it points down.
    CharacterController* cc = MakeController(Vector3(0.0f, -0.3f, 0.0f));  // feet sunk in the floor
    cc->Move(Vector3(0.0f, -0.01f, 0.0f));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet(cc), cc->skinWidth(), 0.01f);
}

TEST_F(CharacterControllerTest, InactiveOrBadMovesDoNothing) {
    CharacterController* cc = MakeController(Vector3::zero());
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move(Vector3(0.0f, 0.0f, 5.0f)), CollisionFlags::None);
    EXPECT_TRUE(Logged("inactive controller"));
    cc->SetEnabled(true);
    // A single NaN component rejects the whole move. If it reached the position, the comparison at
    // the end would fail, as NaN equals nothing.
    EXPECT_EQ(cc->Move(Vector3(std::nanf(""), 0.0f, 0.0f)), CollisionFlags::None);
    EXPECT_TRUE(Logged("not a finite vector"));
    EXPECT_EQ(cc->transform()->position(), Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace
