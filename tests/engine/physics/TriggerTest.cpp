/*
 * Checks which overlaps produce trigger callbacks, when they arrive and when they must not. Scenes
 * are built from trigger boxes and from movers that carry a Rigidbody or a CharacterController,
 * then stepped with Frames. TriggerLog components on either side count what was heard. The tests
 * cover fast pass-throughs, the exact step of contact, the rules for a valid pair, and pairs that
 * end because a collider or object is disabled or destroyed.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

using namespace engine;
using physicstest::MakeBox;
using physicstest::TriggerLog;

namespace {

/// Runs forward at a fixed speed with a controller, as the runner does each frame.
class Runner : public Behaviour {
public:
    float speed = 200.0f;
    float gravity = 200.0f;
    // Kept between frames, negative while falling.
    float verticalSpeed = 0.0f;
    void Update() override {
        auto* cc = GetComponent<CharacterController>();
        // Without this reset, gravity would keep adding up while the runner stands on the floor.
        // Gravity is still applied afterwards, so a grounded runner goes on pressing down: at 1/60
        // s the speed is about -3.3 and the move about -0.06.
        if (cc->isGrounded() && verticalSpeed < 0.0f) verticalSpeed = 0.0f;
        verticalSpeed -= gravity * Time::deltaTime();
        cc->Move(Vector3(0.0f, verticalSpeed * Time::deltaTime(), speed * Time::deltaTime()));
    }
};

// MakeRunner fills in both logs, and each call points them at the newest runner, so read them only
// after making one.
struct TriggerTest : testsupport::EngineTest {
    // A runner: a controller on the root, a trigger capsule on a child (as the game's runner has).
    GameObject* MakeRunner(float speed) {
        GameObject* runner = GameObject::Create("runner");
        runner->transform()->SetPosition(Vector3(0.0f, 5.5f, 0.0f));
        auto* cc = runner->AddComponent<CharacterController>();
        cc->SetRadius(2.0f);
        cc->SetHeight(10.0f);
        runner->AddComponent<Runner>()->speed = speed;
        GameObject* body = GameObject::Create("capsule", runner->transform());
        auto* capsule = body->AddComponent<CapsuleCollider>();
        capsule->SetRadius(2.0f);
        capsule->SetHeight(10.0f);
        capsule->SetIsTrigger(true);
        // The child's log hears the trigger capsule and the root's log hears the controller, so
        // the two can be counted apart.
        capsuleLog = body->AddComponent<TriggerLog>();
        rootLog = runner->AddComponent<TriggerLog>();
        return runner;
    }
    TriggerLog* capsuleLog = nullptr;
    TriggerLog* rootLog = nullptr;
};

TEST_F(TriggerTest, CapsulePassingBoxesAtRunSpeedEntersAndLeavesEachOnce) {
    struct Case {
        float speed;
        float dt;
        float coinDepth;
    };
    // Ordinary run speeds, and speeds and frame times at which the runner covers much more than a
    // coin's depth per step (those pass-throughs are caught by sweeping the capsule along its moves).
    const Case cases[] = {{110.0f, 1 / 60.0f, 2.0f},
                          {220.0f, 1 / 60.0f, 2.0f},
                          {300.0f, 1 / 30.0f, 2.0f},
                          {900.0f, 1 / 30.0f, 0.2f},
                          {3000.0f, 1 / 20.0f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " dt " << c.dt << " depth " << c.coinDepth);
        // Each case needs a fresh world, or the coins and runner of the case before would add to
        // the counts.
        Engine::Reset();
        MakeBox("floor", Vector3(0.0f, -1.0f, 2000.0f), Vector3(60.0f, 2.0f, 4200.0f));
        std::vector<TriggerLog*> coins;
        for (int i = 0; i < 10; ++i) {
            BoxCollider* coin = MakeBox("coin" + std::to_string(i), Vector3(0.0f, 5.0f, 50.0f + 150.0f * i),
                                        Vector3(2.0f, 2.0f, c.coinDepth), true);
            coins.push_back(coin->gameObject()->AddComponent<TriggerLog>());
        }
        MakeRunner(c.speed);
        // The last coin is at z 50 + 150 * 9 = 1400, so 1700 units carry the runner well past it.
        // The 2 makes up for the truncation and adds a spare step: at 3000 and 1/20 s, 11 + 2 = 13
        // frames cover 1950 units, still above the floor, which ends at z 4100.
        const int frames = static_cast<int>(1700.0f / (c.speed * c.dt)) + 2;
        Frames(frames, c.dt);
        EXPECT_EQ(capsuleLog->enters, 10);
        EXPECT_EQ(capsuleLog->exits, 10);
        // The controller's own capsule pairs with the coins too, and reports on its object.
        EXPECT_EQ(rootLog->enters, 10);
        EXPECT_EQ(rootLog->exits, 10);
        for (TriggerLog* coin : coins) {
            EXPECT_EQ(coin->enters, 2);  // the capsule and the controller
            EXPECT_EQ(coin->exits, 2);
        }
        // The two lines below index the list, so a shorter one must stop the test here.
        ASSERT_GE(capsuleLog->events.size(), 2u);
        // The exit has to follow its own enter directly, even when one step carries the runner
        // right through the coin.
        EXPECT_EQ(capsuleLog->events[0], "enter:coin0");
        EXPECT_EQ(capsuleLog->events[1], "exit:coin0");
    }
}

TEST_F(TriggerTest, EnterOnTheStepOfContactAndExitOnTheStepOfSeparation) {
    BoxCollider* gate = MakeBox("gate", Vector3(0.0f, 0.0f, 10.0f), Vector3(2.0f, 2.0f, 2.0f), true);
    auto* gateLog = gate->gameObject()->AddComponent<TriggerLog>();
    GameObject* mover = GameObject::Create("mover");
    // The gate has no body, so the mover needs one for the pair to count.
    mover->AddComponent<Rigidbody>();
    mover->AddComponent<SphereCollider>()->SetRadius(1.0f);
    // Placed (not moved by a controller): tested where it stands at each step.
    const float zs[] = {0.0f, 7.5f, 8.5f, 10.0f, 11.5f, 12.5f, 20.0f};
    // These are running totals, so a repeated 1 means that staying inside brings no second enter.
    const int expectedEnters[] = {0, 0, 1, 1, 1, 1, 1};
    const int expectedExits[] = {0, 0, 0, 0, 0, 1, 1};
    for (size_t i = 0; i < std::size(zs); ++i) {
        mover->transform()->SetPosition(Vector3(0.0f, 0.0f, zs[i]));
        Frames(1);
        EXPECT_EQ(gateLog->enters, expectedEnters[i]) << "z " << zs[i];
        EXPECT_EQ(gateLog->exits, expectedExits[i]) << "z " << zs[i];
    }
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter:mover", "exit:mover"}));
}

TEST_F(TriggerTest, WhichPairsCount) {
    struct Case {
        const char* name;
        bool aTrigger, aBody, bTrigger, bBody;
        bool sameBody;
        bool ignoreLayers;
        int expected;
        // Has a default so that just the row that needs it has to name it.
        bool ignorePair = false;
    };
    // Taken together, the rows say that a pair counts when at least one side is a trigger and at
    // least one has a body, the two do not share that body, and neither their layers nor the pair
    // itself is ignored.
    const Case cases[] = {
        {"static trigger and static solid", true, false, false, false, false, false, 0},
        {"static trigger and moving solid", true, false, false, true, false, false, 1},
        {"two triggers, one moving", true, true, true, false, false, false, 1},
        {"two solids, both moving", false, true, false, true, false, false, 0},
        {"two triggers of one body", true, true, true, true, true, false, 0},
        {"layers that ignore each other", true, false, false, true, false, true, 0},
        {"a pair that ignores itself", true, false, false, true, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        GameObject* root = GameObject::Create("root");
        BoxCollider* a = MakeBox("a", Vector3::zero(), Vector3::one() * 2.0f, c.aTrigger);
        // Boxes 2 wide and 0.5 apart overlap in each case, so an expected 0 comes from the pairing
        // rules and not from distance.
        BoxCollider* b = MakeBox("b", Vector3(0.5f, 0.0f, 0.0f), Vector3::one() * 2.0f, c.bTrigger);
        if (c.sameBody) {
            // One body on the root serves both colliders; the aBody and bBody flags are not read
            // in this branch.
            root->AddComponent<Rigidbody>();
            a->transform()->SetParent(root->transform());
            b->transform()->SetParent(root->transform());
        } else {
            if (c.aBody) a->gameObject()->AddComponent<Rigidbody>();
            if (c.bBody) b->gameObject()->AddComponent<Rigidbody>();
        }
        if (c.ignoreLayers) {
            a->gameObject()->SetLayer(8);
            b->gameObject()->SetLayer(9);
            // Set as (9, 8) and read back as (8, 9), because the order of the layers must not
            // matter.
            Physics::IgnoreLayerCollision(9, 8);
            EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
        }
        if (c.ignorePair) Physics::IgnoreCollision(a, b);
        auto* logA = a->gameObject()->AddComponent<TriggerLog>();
        auto* logB = b->gameObject()->AddComponent<TriggerLog>();
        // The second step would show an enter repeated for a pair that is already known.
        Frames(2);
        EXPECT_EQ(logA->enters, c.expected);
        EXPECT_EQ(logB->enters, c.expected);
    }
}

TEST_F(TriggerTest, DisablingForgetsThePairWithoutAnExit) {
    BoxCollider* zone = MakeBox("zone", Vector3::zero(), Vector3::one() * 4.0f, true);
    auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<Rigidbody>();
    auto* sphere = mover->AddComponent<SphereCollider>();
    Frames(1);
    ASSERT_EQ(zoneLog->enters, 1);

    sphere->SetEnabled(false);  // the collider
    Frames(2);
    EXPECT_EQ(zoneLog->exits, 0);
    sphere->SetEnabled(true);  // still inside: a fresh pair
    Frames(1);
    // The old pair was dropped when the collider went off, so the same overlap counts as new.
    EXPECT_EQ(zoneLog->enters, 2);

    mover->SetActive(false);  // its object
    // Moved out while inactive, the mover comes back at z 50 outside the zone: no exit for the old
    // pair, and no new enter.
    mover->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    Frames(2);
    EXPECT_EQ(zoneLog->exits, 0);
    mover->SetActive(true);
    Frames(1);
    EXPECT_EQ(zoneLog->exits, 0);
    EXPECT_EQ(zoneLog->enters, 2);

    mover->transform()->SetPosition(Vector3::zero());
    Frames(1);
    // A third enter shows that the mover can still form pairs after being switched off and on.
    EXPECT_EQ(zoneLog->enters, 3);
    Object::Destroy(mover);  // destroyed objects leave quietly too
    Frames(2);
    EXPECT_EQ(zoneLog->exits, 0);
}

TEST_F(TriggerTest, CallbacksMayDisableOrDestroyTheOtherSide) {
    // A pickup that vanishes when touched, the way coins do; a second zone overlaps the same mover.
    class Pickup : public Behaviour {
    public:
        int taken = 0;
        void OnTriggerEnter(Collider*) override {
            ++taken;
            // Destroying the object takes effect at the end of the frame, so disabling the
            // collider is what ends the pair at once, before the mover is told of the coin.
            GetComponent<BoxCollider>()->SetEnabled(false);
            Object::Destroy(gameObject());
        }
    };
    BoxCollider* coin = MakeBox("coin", Vector3::zero(), Vector3::one() * 2.0f, true);
    auto* pickup = coin->gameObject()->AddComponent<Pickup>();
    // The zone has the coin's place and size, so the mover touches both in the same step, and
    // losing the coin must not cost it the zone.
    BoxCollider* zone = MakeBox("zone", Vector3::zero(), Vector3::one() * 2.0f, true);
    auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<Rigidbody>();
    mover->AddComponent<SphereCollider>();
    auto* moverLog = mover->AddComponent<TriggerLog>();
    // A Ref turns false once its object is destroyed, whereas the raw pointer could not be tested
    // after the frame.
    Ref<Pickup> ref(pickup);
    Frames(1);
    EXPECT_FALSE(ref);  // destroyed at the end of the frame
    EXPECT_EQ(zoneLog->enters, 1);
    // The mover heard the zone; the coin's pair ended inside the coin's own callback.
    EXPECT_EQ(moverLog->events, (std::vector<std::string>{"enter:zone"}));
    // Later steps must not bring a late exit for the vanished coin, and the mover is still inside
    // the zone.
    Frames(3);
    EXPECT_EQ(moverLog->exits, 0);
}

TEST_F(TriggerTest, DisabledBehavioursHearTriggersAndHiddenControllersDoNot) {
    BoxCollider* zone = MakeBox("zone", Vector3::zero(), Vector3::one() * 4.0f, true);
    auto* log = zone->gameObject()->AddComponent<TriggerLog>();
    // Disabling the behaviour does not keep trigger callbacks from it.
    log->SetEnabled(false);
    GameObject* a = GameObject::Create("a");
    a->AddComponent<CharacterController>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<CharacterController>()->SetDetectCollisions(false);
    Frames(1);
    // Both controllers stand in the zone and neither object has a Rigidbody, so a controller is
    // enough to form a pair. The one with collision detection off stays unheard.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:a"}));
}

}  // namespace
