/*
 * Checks the authored content of the City, Roof, Mine and Race scenes against what laying a run
 * depends on. Each test starts from a fixture that makes a track controller, loads the four scenes
 * side by side and then goes down from the controller's tracks to their sub-scenes and the pieces
 * listed under a piece type. Some checks only read the pieces, while the ray checks move a piece
 * to the origin and park it far below afterwards. The race check lays pieces through the
 * controller and compares the object pools before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "character/Flypack.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TemplateCache.h"
#include "run/PathPoint.h"
#include "run/PathWay.h"
#include "run/Record.h"
#include "run/SpeedManager.h"
#include "track/City.h"
#include "track/RandomizerOne.h"
#include "track/SubScene.h"
#include "track/TrackTestUtil.h"
#include "track/Tunnel.h"
#include "track/Upgrade.h"
#include "track/Upgrades.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"
#include "track/objects/TransltionPickup.h"

using namespace engine;

namespace {

// Every obstacle tag the runner reacts to.
const char* const kObstacleTags[] = {
    "HitTrain",   "HitMovingTrain", "JumpTrain", "JumpBarrier", "RollBarrier",      "JumpHighBarrier",
    "HitBarrier", "OneWay",         "Underpass", "Station",     "HitLeftBoundSide", "HitRightBoundSide"};

// The scenes are loaded again for each test, so a test may move pieces or restart the controller
// without restoring what it changed for the next one.
class TrackContentTest : public testsupport::EngineTest {
protected:
    // The order matters: the controller exists before the scenes load, and the log is emptied
    // after the profile is created but before the first scene, so the captured messages that the
    // first test reads stem from loading the cities.
    void SetUp() override {
        EngineTest::SetUp();
        controller = tracktest::MakeController();
        GameDataInfo::Instance();  // the coin pool follows the profile; its bare complaints are not the
                                   // content's
        Debug::ClearCaptured();
        // Additive loading keeps the earlier scenes, so all four cities are present together. The
        // tests that follow portals from one city to another depend on that.
        for (const char* name : {"City", "Roof", "Mine", "Race"}) {
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
        }
    }

    // Looks a type up without adding a key to the map. A type the sub-scene has no entry for
    // answers one shared empty list, so callers can loop over the result or ask for its size
    // without checking the key first.
    static const std::vector<TrackPieceEditor*>& Of(const SubScene& s, TrackPieceType type) {
        static const std::vector<TrackPieceEditor*> none;
        auto it = s.TrackPieces().find(type);
        return it == s.TrackPieces().end() ? none : it->second;
    }

    // The longest flight the game can lay, as the jetpack state measures it (its time at its speed,
    // and its climb): a jetpack of the longest duration any tier gives, flown at the top of the endless
    // band times the jetpack's speed-up, or the head start.
    static float LongestFlight() {
        // Missing data answers 0 here and below. The caller asserts that the flight is greater
        // than 0, so unreadable upgrades or a missing prefab fail the test instead of making the
        // coverage check pass against a length of nothing.
        if (!Upgrades::LoadFile()) return 0.0f;
        const GameObject* states = TemplateCache::Load("Prefabs/Characters/States");
        const Flypack* jetpack = states != nullptr ? states->GetComponentInChildren<Flypack>(true) : nullptr;
        const Upgrade* pickup = Upgrades::Find(static_cast<int>(PropType::flypack));
        const Upgrade* headStart = Upgrades::Find(static_cast<int>(PropType::headsprint));
        if (jetpack == nullptr || pickup == nullptr || headStart == nullptr) return 0.0f;
        float longest = 0.0f;
        // Takes the largest duration wherever it stands in the list, so the tiers need not be
        // sorted.
        for (float d : pickup->durations)
            longest = std::max(longest, d);
        const float top = SpeedManager::SpeedInfo().max * jetpack->speedup;
        // The fly-ahead time is added before multiplying because that part covers ground too. With
        // a longest duration of 10, a fly-ahead of 2 and a top speed of 300, the flight is (10 +
        // 2) * 300 = 3600.
        const float flight = (longest + jetpack->flyAheadDuration) * top;
        // The head start flies its duration, climb included, at its own speed.
        const float head = headStart->GetDuration(0) * headStart->speed;
        // One figure stands for both kinds of flight, so a sub-scene has to cover only the worse
        // of the two.
        return std::max(flight, head);
    }

    // Visits the object itself first and then each child's subtree, depth first. It follows the
    // transform's children directly, so objects that are switched off are visited as well, which
    // matters because authored pieces may keep parts of themselves off.
    static void Walk(Transform* t, const std::function<void(GameObject*)>& visit) {
        visit(t->gameObject());
        for (Transform* c : t->children())
            Walk(c, visit);
    }

    // Set by SetUp before the scenes load; its trackDict is the entry point to the cities for the
    // tests below.
    TrackController* controller = nullptr;
};

// Covers loading, then the first piece a new player gets. The log is read before anything is
// restarted or laid, so messages from the second half cannot blur the first.
TEST_F(TrackContentTest, EveryCityLoadsWithoutComplaints) {
    std::string all;
    // The messages are joined only to be printed if the check fails, which shows all complaints at
    // once instead of the first.
    for (const LogEntry& e : Debug::Captured())
        all += e.text + "\n";
    EXPECT_FALSE(Logged("")) << all;
    std::set<std::string> cities;
    for (const auto& [name, track] : controller->trackDict) {
        ASSERT_NE(track->GetCity(), nullptr) << name;
        cities.insert(name);
    }
    // Comparing whole sets catches an extra city as well as a missing one.
    EXPECT_EQ(cities, (std::set<std::string>{"City", "Roof", "Mine", "Race"}));
    // The profile must say that the tutorial is still open before the restart and the laying,
    // since that is what puts the tutorial piece in front.
    GameDataInfo::Instance().SetTutorialCompleted(false);
    controller->Restart(false);
    EXPECT_EQ(controller->GetCurrentCity()->cityName, "City");
    controller->LayTrackPieces(0.0f);
    const TrackPieceEditor* first = controller->ActiveTrackPieces().front();
    EXPECT_EQ(first->trackPieceType, TrackPieceType::Tutorial);
    EXPECT_GE(first->CheckPoints.size(), 2u);
    EXPECT_TRUE(controller->IsRunningOnTutorialTrack());
}

// Examines one sub-scene at a time: first the number of pieces on offer, then the jetpack,
// sub-scene and city transitions with their portals, and last the obstacle tags. The trace names
// the city and the sub-scene key in each failure.
TEST_F(TrackContentTest, EverySubSceneHoldsWhatTheGeneratorReliesOn) {
    const float flight = LongestFlight();
    ASSERT_GT(flight, 0.0f);
    for (const auto& [name, track] : controller->trackDict) {
        const City& city = *track->GetCity();
        // Lanes at x -20, 0 and 20.
        EXPECT_EQ(track->numberOfTracks, 3) << name;
        EXPECT_FLOAT_EQ(track->trackSpacing, 20.0f) << name;
        EXPECT_FLOAT_EQ(track->GetTrackX(-1), -20.0f) << name;
        EXPECT_FLOAT_EQ(track->GetTrackX(1), 20.0f) << name;
        for (const auto& [key, sub] : track->subScenes) {
            // Skips the remaining checks for such a stage, because they concern random draws and
            // transitions, which pieces laid in a fixed order do not use.
            SCOPED_TRACE(name + " sub-scene " + std::to_string(key));
            // A race track's stage lays only its race pieces, in order.
            if (Of(*sub, TrackPieceType::Normal).empty() && !Of(*sub, TrackPieceType::Race).empty()) continue;
            // The first piece can be laid at z 0 and, after a city change, at z 1. There a stage may
            // offer its start or arrival piece alone: the next draw comes past it.
            for (float start : {0.0f, 1.0f}) {
                // A separate piece controller serves as a dry run: it works out the candidates at
                // a distance without laying anything or touching the track controller's state.
                TrackPieceController set;
                set.SetTrackPieces(sub);
                float z = start;
                set.Initialize(z, false);
                EXPECT_TRUE(set.CanDeliver()) << "at z " << z;
                // A lone piece is laid alone: the window holds from the place after it.
                while (set.activeTrackPieces.size() == 1 && set.activeTrackPieces[0]->zSize >= 1.0f) {
                    // Steps to the end of the lone piece, so one of length 300 offered at z 1
                    // leads to z 301. The loop's minimum size of 1 guarantees progress; a piece of
                    // length 0 would otherwise keep it running forever.
                    z += set.activeTrackPieces[0]->zSize;
                    set.MoveForward(z, false, false, false, false);
                }
                // The loop also ends when nothing is on offer or when the lone piece is shorter
                // than 1. This stops the test in those cases, before the lengths below are worked
                // out from too few pieces.
                ASSERT_GT(set.activeTrackPieces.size(), 1u) << "from z " << start;
                // Enough distinct pieces for every piece laid at once to be another one.
                float shortest = 1e9f, longest = 0.0f;
                for (TrackPieceEditor* p : set.activeTrackPieces) {
                    shortest = std::min(shortest, p->zSize);
                    longest = std::max(longest, p->zSize);
                }
                // The worst case is many short pieces on a stretch lengthened by one long piece
                // that has not quite left the clean-up distance. With 200 ahead, 50 behind, a
                // longest piece of 60 and a shortest of 30, that is ceil(310 / 30) + 1 = 12
                // pieces.
                const float window =
                    std::ceil((track->aheadDistance + track->cleanUpDistance + longest) / shortest) + 1;
                EXPECT_GE(static_cast<float>(set.activeTrackPieces.size()), window)
                    << "at z " << z << " from z " << start;
            }
            if (sub->allowFlypack) {
                // Each jetpack piece counts once, so the flight has to fit without laying the same
                // piece twice.
                float covered = 0.0f;
                for (TrackPieceEditor* p : Of(*sub, TrackPieceType::Jetpack))
                    covered += p->zSize;
                // The flight's pieces carry the track from the runner on (what is laid ahead of it
                // already only shortens them) past the flight's end.
                EXPECT_GE(covered, flight);
                EXPECT_FALSE(Of(*sub, TrackPieceType::Jetpacklanding).empty());
            }
            // The largest int marks a sub-scene without an end. Only one that can reach its
            // maximum length needs a piece leading to the next.
            if (sub->maxLength != std::numeric_limits<int>::max()) {
                EXPECT_FALSE(Of(*sub, TrackPieceType::SubsceneTransition).empty());
            }
            // A city end needs both the sub-scene's permission and a city that can end, either
            // because it is special or because it has a maximum interval length.
            if (sub->allowCityEnd && (city.special || city.maxIntervalLength > 0)) {
                EXPECT_FALSE(Of(*sub, TrackPieceType::CityTransition).empty());
            }
            // An ordinary city's portal takes the runner to another ordinary city; the special
            // city's exit only lays its main city on, so it carries no token.
            for (TrackPieceEditor* p : Of(*sub, TrackPieceType::CityTransition)) {
                const std::vector<TransltionPickup*> tokens =
                    p->gameObject()->GetComponentsInChildren<TransltionPickup>(true);
                if (city.special) {
                    EXPECT_TRUE(tokens.empty()) << p->name();
                    continue;
                }
                // Stops the test unless there is exactly one token, since the next line reads the
                // first element.
                ASSERT_EQ(tokens.size(), 1u) << p->name();
                const int next = tokens[0]->nextTrackOrder;
                EXPECT_NE(next, city.order) << p->name();
                bool found = false;
                // Special cities are left out of the search, as a portal in an ordinary city must
                // lead to an ordinary one. A special city with the wanted order therefore does not
                // count as a match.
                for (const auto& [other, t] : controller->trackDict)
                    found = found || (!t->GetCity()->special && t->GetCity()->order == next);
                EXPECT_TRUE(found) << p->name() << " leads to order " << next;
            }
            // The tags are gathered over all normal pieces of the sub-scene, so one piece need not
            // hold them all; each tag has to turn up at least once somewhere.
            std::set<std::string> tags;
            for (TrackPieceEditor* p : Of(*sub, TrackPieceType::Normal))
                Walk(p->transform(), [&tags](GameObject* go) { tags.insert(go->tag()); });
            for (const char* tag : kObstacleTags)
                EXPECT_EQ(tags.count(tag), 1u) << tag;
        }
    }
    // The race lays its own pieces in order, a start city and a race city exist.
    Track* race = nullptr;
    // The race is found by the scene name its city states, not by its key in the dictionary.
    for (const auto& [name, track] : controller->trackDict)
        if (track->GetCity()->sceneName == "Race") race = track;
    ASSERT_NE(race, nullptr);
    EXPECT_GE(Of(*race->DefaultSubscene(), TrackPieceType::Race).size(), 2u);
}

TEST_F(TrackContentTest, ACityReachedThroughAPortalFirstLaysAPieceClearWhereTheRunnerComesOut) {
    // The runner comes out 90 m into the city's first piece, in the lane it took the portal in.
    std::set<int> reached;
    // Collects the targets from all cities first, because a city's own portals say nothing about
    // who leads to it.
    for (const auto& [name, track] : controller->trackDict)
        for (const auto& [key, sub] : track->subScenes)
            for (TrackPieceEditor* p : Of(*sub, TrackPieceType::CityTransition))
                for (TransltionPickup* token :
                     p->gameObject()->GetComponentsInChildren<TransltionPickup>(true))
                    reached.insert(token->nextTrackOrder);
    ASSERT_FALSE(reached.empty());
    int checked = 0;
    for (const auto& [name, track] : controller->trackDict) {
        const City& city = *track->GetCity();
        // Cities that no portal names are skipped, as the runner never comes out into them this
        // way.
        if (city.special || reached.count(city.order) == 0) continue;
        TrackPieceController set;
        set.SetTrackPieces(track->DefaultSubscene());
        set.Initialize(1.0f, false);
        ASSERT_FALSE(set.activeTrackPieces.empty()) << name;
        for (TrackPieceEditor* p : set.activeTrackPieces) {
            ++checked;
            p->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
            Physics::SyncTransforms();
            // Six rays per piece, two heights in each of three lanes. They run from z 60 for 140
            // and so cover z 60 to 200, which is 30 before the point where the runner comes out
            // and 110 beyond it.
            for (float x : {-20.0f, 0.0f, 20.0f}) {
                for (float up : {1.0f, 5.0f}) {
                    RaycastHit hit;
                    EXPECT_FALSE(
                        Physics::Raycast(Vector3(x, up, 60.0f), Vector3(0.0f, 0.0f, 1.0f), hit, 140.0f))
                        << name << ": " << p->name() << " has " << hit.collider->gameObject()->name()
                        << " in the lane at x " << x << ", z " << hit.point.z;
                }
            }
            // Parks the piece out of reach. Left at the origin, it would be hit by the rays meant
            // for the next one.
            p->transform()->SetPosition(Vector3(0.0f, -1000.0f, 0.0f));
        }
    }
    // Fails if the filters above left no piece to test, as the loops would then pass without
    // casting a ray.
    EXPECT_GE(checked, 1);
}

TEST_F(TrackContentTest, EveryPieceHasGroundUnderEveryLane) {
    for (const auto& [name, track] : controller->trackDict) {
        for (const auto& [key, sub] : track->subScenes) {
            for (const auto& [type, list] : sub->TrackPieces()) {
                for (TrackPieceEditor* p : list) {
                    // A piece with stairs runs at their heights (its own test checks those).
                    bool stairs = false;
                    // One zone of another type than Tunnel is enough to skip the piece; plain
                    // tunnels keep their level ground and are tested.
                    for (const Tunnel* zone : p->gameObject()->GetComponentsInChildren<Tunnel>(true))
                        stairs = stairs || zone->type != Tunnel::TunnelType::Tunnel;
                    if (stairs) continue;
                    p->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
                    for (float x : {-20.0f, 0.0f, 20.0f}) {
                        // Samples each lane every 5 units from just inside the piece. A piece of
                        // length 60 gets 12 samples, from z 0.5 to z 55.5.
                        for (float z = 0.5f; z < p->zSize; z += 5.0f) {
                            RaycastHit hit;
                            // The ray falls from y 50 to y -50 and accepts only layer 16, so
                            // obstacles on other layers do not stop it, and pieces parked at y
                            // -1000 are beyond its end.
                            const bool found = Physics::Raycast(
                                Vector3(x, 50.0f, z), Vector3(0.0f, -1.0f, 0.0f), hit, 100.0f, 1 << 16);
                            ASSERT_TRUE(found && std::fabs(hit.point.y) < 1e-3f)
                                << p->name() << " has no ground at x " << x << ", z " << z;
                        }
                    }
                    p->transform()->SetPosition(Vector3(0.0f, -1000.0f, 0.0f));
                }
            }
        }
    }
}

// Runs the three race tracks one after the other on the same controller, so each restart also has
// to clear away the track before it.
TEST_F(TrackContentTest, EachRaceTrackLaysInOrderToItsFinishLine) {
    Record* record = GameObject::Create("Record")->AddComponent<Record>();
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE("race track " + std::to_string(t));
        // The index has to be in the record before the restart, which prepares the track chosen by
        // it.
        record->currentRaceIndex = t;
        controller->Restart(true);
        ASSERT_EQ(controller->GetCurrentCity()->sceneName, "Race");
        // The restart fills the pools for the whole track: laying it makes no pooled object (the
        // clean-up may trim what an earlier track needed beyond this one).
        auto held = [](const char* name) {
            // Objects move between the two lists as they are used and given back, so both are
            // merged and compared by address. A pool that does not exist gives an empty set.
            std::set<const SpawnObject*> objects;
            if (const SpawnPool* pool = PoolManager::Instance()->GetSpawnPool(name)) {
                objects.insert(pool->activeObject.begin(), pool->activeObject.end());
                objects.insert(pool->deactiveObject.begin(), pool->deactiveObject.end());
            }
            return objects;
        };
        // Taken after the restart and before the first piece is laid; taken later, the sets would
        // already include objects made during laying.
        const std::set<const SpawnObject*> coins = held("Coin");
        const std::set<const SpawnObject*> energy = held("Energy");
        // Moves to 11000 in steps of 500 and lets the engine run in between, because the objects
        // of a laid piece are switched on over several frames.
        for (float z = 0.0f; z <= 11000.0f; z += 500.0f) {
            controller->LayRacePieces(z);
            Engine::Run(30);
        }
        const SpawnPool* energyPool = PoolManager::Instance()->GetSpawnPool("Energy");
        ASSERT_NE(energyPool, nullptr);
        // Without energy in use, the comparison below would prove nothing about it.
        EXPECT_FALSE(energyPool->activeObject.empty());
        for (const char* name : {"Coin", "Energy"}) {
            // An object held now must have been held before, but not the other way round, so a
            // pool may shrink without failing.
            const std::set<const SpawnObject*>& before = name[0] == 'C' ? coins : energy;
            for (const SpawnObject* o : held(name))
                EXPECT_EQ(before.count(o), 1u) << "a " << name << " object was made while the race was laid";
        }
        const std::vector<TrackPieceEditor*>& laid = controller->ActiveTrackPieces();
        ASSERT_EQ(laid.size(), 20u);
        char name[32];
        for (size_t i = 0; i < laid.size(); ++i) {
            // For race track 1 and index 3 this gives Race_T1_03, so the comparison checks the
            // track, the order and that no piece was dropped behind the runner.
            std::snprintf(name, sizeof name, "Race_T%d_%02d", t, static_cast<int>(i));
            EXPECT_EQ(laid[i]->name(), name);
        }
        EXPECT_EQ(tracktest::ContiguityFault(laid), "");
        // One finish line, near the track length the progress bar measures against; strips and
        // energy along the way.
        int finishes = 0, speedups = 0, slowdowns = 0;
        float finishZ = 0.0f;
        for (TrackPieceEditor* p : laid) {
            Walk(p->transform(), [&](GameObject* go) {
                if (go->name() == "finishLine") {
                    ++finishes;
                    finishZ = go->transform()->position().z;
                    EXPECT_NE(go->layer(), 0);
                    EXPECT_TRUE(go->GetComponent<Collider>()->isTrigger());
                }
                // Adds 1 when the name matches and 0 when it does not.
                speedups += go->name() == "speedup";
                slowdowns += go->name() == "speeddown";
            });
        }
        EXPECT_EQ(finishes, 1);
        EXPECT_NEAR(finishZ, static_cast<float>(record->raceLength), 100.0f);
        EXPECT_GT(speedups, 0);
        EXPECT_GT(slowdowns, 0);
    }
}

}  // namespace

namespace {

// Goes through the thief pieces in detail and notes which cities they belong to, so that the last
// check can tell that no main city was left without one.
TEST_F(TrackContentTest, EachMainCityHasAThiefPieceWhoseVariantsEachHoldALanePath) {
    std::set<std::string> cities;
    for (const auto& [name, track] : controller->trackDict) {
        for (const auto& [key, sub] : track->subScenes) {
            for (TrackPieceEditor* p : Of(*sub, TrackPieceType::Normal)) {
                if (!p->isThiefPiece) continue;
                cities.insert(name);
                bool trigger = false;
                Walk(p->transform(),
                     [&](GameObject* go) { trigger = trigger || go->name() == "ThiefMoveTrigger"; });
                EXPECT_TRUE(trigger) << p->name();
                RandomizerOne* variants = p->GetComponentInChildren<RandomizerOne>(true);
                ASSERT_NE(variants, nullptr) << p->name();
                // With fewer than two children there would be nothing to choose between.
                ASSERT_GE(variants->transform()->childCount(), 2) << p->name();
                // Takes the children by index, so variants that are switched off are checked like
                // the one that is on.
                for (int i = 0; i < variants->transform()->childCount(); ++i) {
                    GameObject* variant = variants->transform()->GetChild(i)->gameObject();
                    PathWay* path = variant->GetComponentInChildren<PathWay>(true);
                    ASSERT_NE(path, nullptr) << p->name() << " variant " << i;
                    const auto points = path->gameObject()->GetComponentsInChildren<PathPoint>(true);
                    ASSERT_GE(points.size(), 2u) << p->name() << " variant " << i;
                    // The first point sets the lane for the whole path. The comparisons are exact,
                    // so a point placed slightly off its lane fails.
                    const float x = points.front()->transform()->position().x;
                    EXPECT_TRUE(x == -20.0f || x == 0.0f || x == 20.0f) << p->name();
                    bool slows = false;
                    for (PathPoint* point : points) {
                        EXPECT_EQ(point->transform()->position().x, x) << p->name() << " variant " << i;
                        slows = slows || point->thiefActionType == PathPoint::ThiefActionType::thiefSpeedDown;
                    }
                    EXPECT_TRUE(slows) << p->name() << " variant " << i << " never lets the runner catch up";
                }
            }
        }
    }
    // The main cities; the short stretch on the roofs has none.
    EXPECT_EQ(cities, (std::set<std::string>{"City", "Mine"}));
}

}  // namespace
