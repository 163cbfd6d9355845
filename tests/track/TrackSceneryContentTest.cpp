/*
 * Runs the content script into a temporary folder and compares each file it writes, byte for byte,
 * with its counterpart under Resources. The fixture then loads the City and Mine scenes side by
 * side, and its tests read the placed pieces without starting a run. One test counts, per city and
 * stage, the pieces that carry each kind of scenery. The other moves the pieces apart, checks how
 * their parts refer to each other, and casts rays down each lane to compare the ground with the
 * height the stair zones report. That comparison needs the zones in order of their start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/TemplateCache.h"
#include "track/MiddleTrigger.h"
#include "track/TrackPieceEditor.h"
#include "track/TrackTestUtil.h"
#include "track/TrafficCar.h"
#include "track/Tunnel.h"
#include "track/objects/AnimationAndEventTrigger.h"
#include "track/objects/HideRoof_run.h"
#include "track/objects/ObjMoveByCharHit.h"
#include "track/objects/OnTriggerObject.h"
#include "track/objects/TimelineTrigger.h"
#include "track/objects/TrackObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kGroundLayer = 16;
const float kLanes[] = {-20.0f, 0.0f, 20.0f};

// Binary mode keeps line endings as they are on disk, so the comparison is exact. A file that
// can't be opened reads as an empty string, so the caller asserts that the kept file exists before
// comparing.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TrackContentScript, WritesTheRepositorysContentExactly) {
    const fs::path source = TUBRAIL_SOURCE_DIR;
    testsupport::TempDir out;
    // Both paths are quoted so that the shell keeps a folder with spaces as one argument.
    const std::string command =
        "python3 \"" + (source / "scripts/make_track_content.py").string() + "\" \"" + out.path() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), out.path());
        const fs::path kept = source / "Resources" / relative;
        ++files;
        ASSERT_TRUE(fs::exists(kept)) << relative << " is not in Resources";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files; the
        // relative path is enough to find it.
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(kept))
            << relative << " differs from what the script writes";
    }
    // An empty output folder would pass the loop without a single comparison, so the number of
    // files is checked as well.
    EXPECT_GT(files, 100);
}

class TrackSceneryContentTest : public testsupport::EngineTest {
protected:
    // The base class sets up first, and the controller exists before the scenes load. A scene that
    // fails to load ends SetUp with a fatal failure, and gtest then skips the test body.
    void SetUp() override {
        EngineTest::SetUp();
        controller = tracktest::MakeController();
        GameDataInfo::Instance();
        for (const char* name : {"City", "Mine"})
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
        Debug::ClearCaptured();
    }

    // Both cities are loaded at once, so the search returns pieces of both and the scene's name
    // tells them apart. Objects that belong to no scene are passed over.
    std::vector<TrackPieceEditor*> Pieces(const std::string& city) const {
        std::vector<TrackPieceEditor*> out;
        for (TrackPieceEditor* p : Object::FindObjectsOfType<TrackPieceEditor>(true))
            if (p->gameObject()->scene() != nullptr && p->gameObject()->scene()->name() == city)
                out.push_back(p);
        return out;
    }

    TrackController* controller = nullptr;
};

// The ground height a runner runs at z of a piece: 0, or the stairs' height and their end's beyond.
float RunningHeight(const std::vector<Tunnel*>& stairs, float worldZ) {
    float h = 0.0f;
    // The zones must be sorted by start, because the loop stops at the first one that begins
    // beyond worldZ. Each zone already reached replaces the height of the one before. With starts
    // at 100 and 300, z 50 gives 0, z 150 gives the first zone's height at 50, and z 350 the
    // second's at 50.
    for (const Tunnel* s : stairs) {
        const float startZ = s->StartMarkerZ();
        if (worldZ < startZ) break;
        h = s->GetYFromZ(worldZ - startZ);
    }
    return h;
}

TEST_F(TrackSceneryContentTest, EveryOrdinaryStageHasItsZonesRoofsAndMovingObstacles) {
    for (const char* city : {"City", "Mine"}) {
        std::map<int, std::map<std::string, int>> count;
        bool cutScene = false;
        for (TrackPieceEditor* p : Pieces(city)) {
            if (p->trackPieceType != TrackPieceType::Normal) continue;
            auto& c = count[p->subscene];
            ++c["normal"];
            const auto zones = p->gameObject()->GetComponentsInChildren<Tunnel>(true);
            int stairs = 0, tunnels = 0;
            for (const Tunnel* z : zones) {
                // A zone of any type other than Tunnel counts as a stair.
                stairs += z->type != Tunnel::TunnelType::Tunnel ? 1 : 0;
                tunnels += z->type == Tunnel::TunnelType::Tunnel ? 1 : 0;
            }
            // A piece counts here with exactly two stairs around one tunnel zone, and as covered
            // with a tunnel zone and no stair. A piece with a single stair adds to neither.
            if (stairs == 2 && tunnels == 1) ++c["stairs"];
            if (stairs == 0 && tunnels == 1) ++c["covered"];
            if (!p->gameObject()->GetComponentsInChildren<HideRoof_run>(true).empty()) ++c["roofs"];
            if (!p->gameObject()->GetComponentsInChildren<AnimationAndEventTrigger>(true).empty())
                ++c["animated"];
            if (!p->gameObject()->GetComponentsInChildren<ObjMoveByCharHit>(true).empty()) ++c["knocked"];
            if (p->gameObject()->GetComponentInChildren<MiddleTrigger>(true) != nullptr) cutScene = true;
        }
        EXPECT_TRUE(cutScene) << city << " has no cut-scene piece";
        for (int sub : {0, 1}) {
            SCOPED_TRACE(std::string(city) + " stage " + std::to_string(sub));
            // Indexing creates what is absent, so a stage without pieces reads as zeros and fails
            // the expectations below.
            auto& c = count[sub];
            EXPECT_GE(c["normal"], 20);
            EXPECT_EQ(c["stairs"], 2);
            EXPECT_GE(c["covered"], 1);
            EXPECT_EQ(c["roofs"], 2);
            EXPECT_GE(c["animated"], 2);
            EXPECT_GE(c["knocked"], 1);
        }
    }
}

TEST_F(TrackSceneryContentTest, ZonesRoofsTriggersAndCarsFollowTheRulesTheCodeReliesOn) {
    // Runs on across both cities, since their pieces share one world: the first stands at x 1000,
    // the next at 2000, and so on.
    int piece = 0;
    for (const char* city : {"City", "Mine"}) {
        for (TrackPieceEditor* p : Pieces(city)) {
            SCOPED_TRACE(p->name());
            GameObject* root = p->gameObject();
            // Each piece alone in the world, so that the rays below meet only its own ground.
            root->transform()->SetPosition(Vector3(1000.0f * static_cast<float>(++piece), 0.0f, 0.0f));
            std::vector<Tunnel*> stairs;
            for (Tunnel* z : root->GetComponentsInChildren<Tunnel>(true)) {
                EXPECT_GT(z->tunnelLength, 0.0f) << "a zone without depth";
                const Collider* c = z->GetComponent<Collider>();
                EXPECT_TRUE(c != nullptr && c->isTrigger()) << "a zone without a trigger volume";
                // Plain tunnels need no markers and don't change the running height, so just the
                // stairs go on to the marker checks and the list.
                if (z->type == Tunnel::TunnelType::Tunnel) continue;
                ASSERT_TRUE(z->start != nullptr && z->end != nullptr && z->fadeInOut != nullptr);
                const float a = z->start->position().z, b = z->end->position().z,
                            f = z->fadeInOut->position().z;
                EXPECT_LT(a, b);
                EXPECT_TRUE(a < f && f < b) << "the fade marker lies outside its stair";
                stairs.push_back(z);
            }
            // RunningHeight relies on this order; the component search promises none.
            std::sort(stairs.begin(), stairs.end(),
                      [](const Tunnel* x, const Tunnel* y) { return x->StartMarkerZ() < y->StartMarkerZ(); });
            for (HideRoof_run* r : root->GetComponentsInChildren<HideRoof_run>(true)) {
                EXPECT_EQ(r->trackPiece, p) << "a roof naming another piece";
                EXPECT_NE(r->GetComponent<TrackObject>(), nullptr) << "a roof that is no track object";
                // The rays below start at height 300, above the roofs at 100, so a roof on the
                // ground layer could be hit in place of the ground.
                EXPECT_NE(r->gameObject()->layer(), kGroundLayer);
                EXPECT_GT(r->transform()->localPosition().y, 100.0f - 1e-3f);
            }
            for (AnimationAndEventTrigger* t :
                 root->GetComponentsInChildren<AnimationAndEventTrigger>(true)) {
                ASSERT_NE(t->anim, nullptr);
                EXPECT_NE(t->events, nullptr);
                EXPECT_FALSE(t->pairs.empty());
                for (const auto& pair : t->pairs) {
                    ASSERT_NE(pair.triggerObject, nullptr);
                    const Collider* c = pair.triggerObject->GetComponent<Collider>();
                    EXPECT_TRUE(c != nullptr && c->isTrigger()) << "an animated volume that is no trigger";
                    // A copy, so adding the default clip leaves the pair as it was loaded.
                    auto clips = pair.animations;
                    clips.push_back(pair.defaultAnimation);
                    for (const auto& a : clips) {
                        const auto clip = t->anim->GetClip(a.animClip);
                        ASSERT_NE(clip, nullptr) << a.animClip;
                        EXPECT_GT(clip->length(), 0.0f);
                        EXPECT_GT(clip->frameRate(), 0.0f);
                    }
                }
            }
            const auto middles = root->GetComponentsInChildren<MiddleTrigger>(true);
            const auto sequences = root->GetComponentsInChildren<TimelineTrigger>(true);
            for (const MiddleTrigger* m : middles) {
                // A piece without middle triggers passes; one with a middle trigger needs a
                // sequence trigger at a strictly greater z.
                bool followed = false;
                for (const TimelineTrigger* s : sequences)
                    followed = followed || s->transform()->position().z > m->transform()->position().z;
                EXPECT_TRUE(followed) << "a middle trigger without a sequence trigger after it";
            }
            for (const TimelineTrigger* s : sequences)
                EXPECT_NE(s->playableDirector, nullptr);
            // Ground under every lane at the running height, and 0 at both ends.
            for (float lane : kLanes) {
                // Samples z 1, 6, 11 and so on. The clamp keeps the last one a unit inside the
                // piece: at a length of 41.5, z 41 becomes 40.5.
                for (float z = 1.0f; z < p->zSize; z += 5.0f) {
                    const float at = std::min(z, p->zSize - 1.0f);
                    const Vector3 from = root->transform()->position() + Vector3(lane, 300.0f, at);
                    RaycastHit hit;
                    // The mask has just the ground layer's bit set, and trigger volumes are
                    // ignored, so a zone's own collider doesn't count as ground.
                    const bool found = Physics::Raycast(from, Vector3(0.0f, -1.0f, 0.0f), hit, 1000.0f,
                                                        1 << kGroundLayer, QueryTriggerInteraction::Ignore);
                    ASSERT_TRUE(found) << "no ground at lane " << lane << ", z " << at;
                    // Within 2 units of either end the ground must be at 0 whatever the stairs
                    // say, so that pieces join level. The root stands at z 0, so from.z is also
                    // the distance into the piece.
                    const float expected =
                        (at < 2.0f || at > p->zSize - 2.0f) ? 0.0f : RunningHeight(stairs, from.z);
                    ASSERT_NEAR(hit.point.y, expected, 0.6f) << "lane " << lane << ", z " << at;
                }
            }
        }
    }
    for (const auto& clip : AnimationClipLibrary::Load("Obstacles")) {
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
        EXPECT_GT(clip->frameRate(), 0.0f) << clip->name();
    }
    const GameObject* car = TemplateCache::Load("Prefabs/Street/Car");
    ASSERT_NE(car, nullptr);
    const TrafficCar* traffic = car->GetComponent<TrafficCar>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_GT(traffic->acceleration, 0.0f);
    EXPECT_GT(traffic->maxSpeed, 0.0f);
    EXPECT_TRUE(car->GetComponentsInChildren<Collider>(true).empty()) << "cars have no colliders";
}

}  // namespace
