/*
 * Checks the authored scenes and templates against what the movement states rely on, without
 * running the game. The fixture loads four scenes, and the first test walks the track pieces of
 * the main cities, gathers positions and colliders for each piece, and judges them once the piece
 * is walked. It also keeps the height of the tallest street obstacle over all those cities, which
 * the spring jump from the States template must clear at the end. The second test looks at that
 * template and the score popup on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "character/Flypack.h"
#include "character/HitByElephant.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "core/profile/GameDataInfo.h"
#include "core/util/Layers.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "track/City.h"
#include "track/SubScene.h"
#include "track/Track.h"
#include "track/TrackTestUtil.h"
#include "track/objects/BoundJumpPickup.h"
#include "track/objects/ElephantPickUp.h"
#include "track/objects/IPickup.h"
#include "track/objects/SpringJumpPickup.h"
#include "track/objects/SwingPickup.h"

using namespace engine;

namespace {

class PowerUpContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller is made before the scenes are loaded, and the first test reads the tracks
        // from its trackDict.
        controller = tracktest::MakeController();
        GameDataInfo::Instance();
        // A failed ASSERT in SetUp makes the framework skip the test body, so the tests do not go
        // on with a scene missing.
        for (const char* name : {"City", "Roof", "Mine", "Race"})
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
    }
    // Visits a parent before its children, so the callback sees the root of the piece first and
    // then goes down branch by branch.
    static void Walk(Transform* t, const std::function<void(GameObject*)>& visit) {
        visit(t->gameObject());
        for (Transform* c : t->children())
            Walk(c, visit);
    }
    TrackController* controller = nullptr;
};

TEST_F(PowerUpContentTest, EveryMainCityLaysEachMovementPowerUpByTheRulesTheStatesNeed) {
    const Layers& layers = Layers::Instance();
    float tallest = 0.0f;  // the highest top of a solid obstacle standing on the street
    for (const auto& [name, track] : controller->trackDict) {
        const City* city = track->GetCity();
        // Tracks without a city, special cities and Race are left out: they need not hold every
        // power-up, and their obstacles do not count towards the tallest one.
        if (city == nullptr || city->special || name == "Race") continue;
        SCOPED_TRACE(name);
        // The flags are reset for a city and not for a piece, so the five power-ups may be spread
        // over all its sub-scenes.
        bool spring = false, pad = false, rope = false, boost = false, mount = false;
        for (const auto& [key, sub] : track->subScenes) {
            for (const auto& [type, list] : sub->TrackPieces()) {
                for (TrackPieceEditor* p : list) {
                    SCOPED_TRACE(p->name());
                    const float base = p->transform()->position().z;
                    const float floor = p->transform()->position().y;
                    // Minus one means not found. Positions are measured from the start of the
                    // piece, and the checks after the walk run for values from 0 up.
                    float elephantZ = -1.0f, endZ = -1.0f;
                    std::vector<float> others;
                    std::vector<Collider*> solids;
                    float boostZ = -1.0f;
                    // An ASSERT that fails in here leaves the callback for that one object. The
                    // walk goes on, so the other objects of the piece are still gathered and
                    // checked.
                    Walk(p->transform(), [&](GameObject* go) {
                        const float z = go->transform()->position().z - base;
                        if (go->GetComponent<SpringJumpPickup>() != nullptr) spring = true;
                        if (auto* b = go->GetComponent<BoundJumpPickup>()) {
                            pad = true;
                            EXPECT_GT(b->jumpDistance, 0.0f);
                            // A jump as long as the total distance is allowed; a longer one is
                            // not.
                            EXPECT_LE(b->jumpDistance, b->totalDistance);
                        }
                        if (auto* r = go->GetComponent<SwingPickup>()) {
                            rope = true;
                            ASSERT_GT(r->curve[0].length(), 0);
                            ASSERT_NE(r->SwingAni[0], nullptr);
                            ASSERT_NE(r->sling, nullptr);
                            // Starting at 0 means that a curve without negative keys asks just for
                            // a Speed above 0. With a Speed of 50, a lowest key of -0.4 leaves 10
                            // and passes, while -0.5 leaves 0 and fails.
                            float lowest = 0.0f;
                            for (const Keyframe& k : r->speedcurve.keys())
                                lowest = std::min(lowest, k.value);
                            EXPECT_GT(r->Speed + 100.0f * lowest, 0.0f);  // the swing always moves on
                        }
                        if (go->tag() == "Speedup") {
                            boost = true;
                            boostZ = z;
                        }
                        if (go->GetComponent<ElephantPickUp>() != nullptr) {
                            mount = true;
                            elephantZ = z;
                        } else if (go->GetComponent<IPickup>() != nullptr) {
                            // The mount itself is kept out of this list by the else, so it is not
                            // compared with its own position further down.
                            others.push_back(z);
                        }
                        if (go->name() == "EndElephant") {
                            endZ = z;
                            EXPECT_EQ(go->layer(), 0);
                            // Met in whichever lane the ride goes.
                            const Collider* c = go->GetComponent<Collider>();
                            ASSERT_NE(c, nullptr);
                            EXPECT_TRUE(c->isTrigger());
                            // Taken together, the three lanes ask for bounds from below x -25 to
                            // above x 25, which leaves over 5 units on either side of a lane's
                            // centre.
                            for (float x : {-20.0f, 0.0f, 20.0f})
                                EXPECT_TRUE(c->bounds().min().x < x - 5.0f && x + 5.0f < c->bounds().max().x)
                                    << "the end marker misses the lane at x " << x;
                        }
                        for (Collider* c : go->GetComponents<Collider>()) {
                            if (c->isTrigger()) continue;
                            // Whatever the runner cannot run on blocks its lane, on any layer.
                            if (go->tag() != "Ground") solids.push_back(c);
                            // An obstacle stands on the street if its underside is less than 1
                            // unit above the piece's floor. One reaching from 0.5 to 12 counts
                            // with 12, while one that starts at 5 is left out, however high it
                            // reaches.
                            if (go->layer() == layers.Hit && c->bounds().min().y - floor < 1.0f)
                                tallest = std::max(tallest, c->bounds().max().y - floor);
                            // The mount smashes it with the knock-away its template holds.
                            const bool smashable =
                                (go->layer() == layers.Hit || go->layer() == layers.HitBounceOnly) &&
                                go->tag() != "Ground" && go->tag() != "Station";
                            if (smashable)
                                EXPECT_NE(go->GetComponent<HitByElephant>(), nullptr)
                                    << go->name() << " is smashed without its knock-away";
                        }
                    });
                    if (elephantZ >= 0.0f) {
                        // With no marker in the piece endZ is still -1, so this fails for a
                        // missing marker as well as for one placed before the mount.
                        EXPECT_GT(endZ, elephantZ) << "the mount needs its end marker later in its piece";
                        for (float z : others)
                            EXPECT_FALSE(z > elephantZ && z < endZ) << "a power-up between mount and marker";
                    }
                    // The boost is judged after the walk because solids may be visited after the
                    // boost object, and all of them must be known first.
                    if (boostZ >= 0.0f) {
                        // A lane stays free of solids over the whole boost stretch.
                        bool freeLane = false;
                        for (float x : {-20.0f, 0.0f, 20.0f}) {
                            bool blocked = false;
                            for (Collider* c : solids) {
                                const Bounds b = c->bounds();
                                // A solid blocks a lane if it covers the lane's centre and ends
                                // beyond the boost; its height is not looked at. With the boost at
                                // 30, a box from x -8 to 8 that ends at 25 is ignored, and one
                                // that ends at 40 blocks the middle lane and leaves both side
                                // lanes open.
                                blocked =
                                    blocked || (b.min().x < x && x < b.max().x && b.max().z - base > boostZ);
                            }
                            // One open lane is enough, and it must be the same lane past all the
                            // solids, so a path that has to change lanes does not pass.
                            freeLane = freeLane || !blocked;
                        }
                        EXPECT_TRUE(freeLane);
                    }
                }
            }
        }
        EXPECT_TRUE(spring && pad && rope && boost && mount)
            << "spring " << spring << ", pad " << pad << ", rope " << rope << ", boost " << boost
            << ", elephant " << mount;
    }
    // A spring jump ends wherever its distance runs out: above every obstacle, so that the runner
    // drops onto it (or beside it) and is never left inside one.
    GameObject* states = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/States"));
    ASSERT_NE(states, nullptr);
    const SpringJump* jump = states->GetComponent<SpringJump>();
    ASSERT_NE(jump, nullptr);
    // A height of 0 would mean that the walk met no street obstacle, and the comparison below
    // would then prove nothing.
    ASSERT_GT(tallest, 0.0f);
    // The curve's value at 1, times jumpHeight, is the height at the end of the jump. It must be
    // above the tallest obstacle, not level with it.
    EXPECT_GT(jump->jumpCurve.curve.Evaluate(1.0f) * jump->jumpHeight, tallest);
}

TEST_F(PowerUpContentTest, TheStatesTemplateHoldsTheAuthoredCurvesChestGroupsAndPopup) {
    GameObject* states = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/States"));
    ASSERT_NE(states, nullptr);
    const SpringJump* spring = states->GetComponent<SpringJump>();
    ASSERT_NE(spring, nullptr);
    EXPECT_GE(spring->jumpCurve.curve.length(), 2);
    ASSERT_NE(spring->chestPrefab, nullptr);
    std::vector<std::string> names;
    // The argument true takes in inactive children too, so a pickup that is switched off inside
    // the chest still counts.
    for (IPickup* p : spring->chestPrefab->GetComponentsInChildren<IPickup>(true))
        names.push_back(p->gameObject()->name());
    // An empty list would let the loop below pass without a check. The names are compared letter
    // for letter, so renaming an object in the chest prefab means changing its entry in weightList
    // too.
    ASSERT_FALSE(spring->weightList.empty());
    for (const auto& w : spring->weightList)
        EXPECT_NE(std::find(names.begin(), names.end(), w.pickupName), names.end()) << w.pickupName;
    const SpeedUp* boost = states->GetComponent<SpeedUp>();
    ASSERT_NE(boost, nullptr);
    EXPECT_GT(boost->maxSpeed, 0.0f);
    EXPECT_GT(boost->speedupAheadDuration, 0.0f);
    EXPECT_GT(boost->totalDistance, 0.0f);
    // A curve with a single key holds one value throughout, so two keys are the least that can
    // change the speed.
    EXPECT_GE(boost->speedCurve.length(), 2);
    const Flypack* flypack = states->GetComponent<Flypack>();
    ASSERT_NE(flypack, nullptr);
    ASSERT_NE(flypack->TurboHeadstartPickupPrefab, nullptr);
    EXPECT_GE(flypack->TurboHeadstartPickupPrefab->GetComponentsInChildren<IPickup>(true).size(), 3u);

    // The popup is read straight from the loaded template, without making a copy in the scene.
    GameObject* popup = TemplateCache::Load("Prefabs/Pickups/ElephantScore");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponentInChildren<ui::Text>(true), nullptr);
    const Animation* animation = popup->GetComponentInChildren<Animation>(true);
    ASSERT_NE(animation, nullptr);
    // The clip is looked up by name and checked first, because the next line reads its length
    // through the pointer.
    ASSERT_NE(animation->GetClip("UIani11"), nullptr);
    EXPECT_GT(animation->GetClip("UIani11")->length(), 0.0f);
    EXPECT_NE(TemplateCache::Load("Prefabs/Characters/ElephantMount"), nullptr);
}

}  // namespace
