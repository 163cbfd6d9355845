/*
 * Tests how the track controller chooses, lays, switches on and removes pieces, using small cities
 * described in code in place of the shipped scenes. A test builds its cities in a temporary
 * resource folder, restarts the controller and then advances the runner's z through the laying
 * calls. Candidate windows and weights are tested on a separate piece controller, which shares the
 * sub-scene's pieces but lays nothing. The profile, the random stream and the marathon manager are
 * shared by the whole process, so they are set to known values before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "meta/MarathonSpinManager.h"
#include "track/City.h"
#include "track/SpawnUpgrade.h"
#include "track/SubScene.h"
#include "track/TrackTestUtil.h"

using namespace engine;
using namespace tracktest;

namespace {

// Gives each test a new controller without cities; the test adds its own before it calls Restart.
class TrackControllerTest : public testsupport::EngineTest {
protected:
    // The seed makes the draws repeatable, and both profile flags are written each time because
    // the profile outlives a single test. Tests about the tutorial or the special city rely on
    // these starting values or override them.
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(7);
        GameDataInfo::Instance().SetTutorialCompleted(true);
        GameDataInfo::Instance().SetHadShowSpecialTrack(false);
        controller = MakeController();
    }

    /// A start city of one endless sub-scene with `pieces`.
    Track* StartCity(const std::vector<PieceDesc>& pieces, float ahead = 200.0f, float cleanUp = 50.0f) {
        // Order 0 makes this the city a restart begins with, and the two -1 lengths leave its only
        // sub-scene without limits, so no transition interferes with the draws.
        return MakeCity(res, "Start", CityJson("Start", 0, false, {SubSceneJson(0, -1, -1, false)}), pieces,
                        ahead, cleanUp);
    }

    // Lists the pieces in laying order, the one furthest back first.
    std::vector<std::string> LaidNames() const {
        std::vector<std::string> out;
        for (TrackPieceEditor* p : controller->ActiveTrackPieces())
            out.push_back(p->name());
        return out;
    }

    // Belongs to the fixture and not to StartCity, so the files behind a city stay available until
    // the test ends.
    testsupport::ResourceFolder res;
    TrackController* controller = nullptr;
};

// Moves the runner in steps of 17, shorter than the smallest piece, so the checks run several
// times between two piece ends.
TEST_F(TrackControllerTest, LaysEachPieceAtThePreviousOnesEndUpToTheLookAhead) {
    std::vector<PieceDesc> pieces = Normals("n", 12);
    // The lengths repeat as 30, 40, 50 and 60. Unequal lengths matter here: with equal ones,
    // placing a piece by its own length instead of the previous one's would go unnoticed.
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i].zSize = 30.0f + 10.0f * static_cast<float>(i % 4);
    StartCity(pieces);
    controller->Restart(false);
    for (float z = 0.0f; z <= 3000.0f; z += 17.0f) {
        controller->LayTrackPieces(z);
        const auto& laid = controller->ActiveTrackPieces();
        ASSERT_FALSE(laid.empty());
        ASSERT_EQ(ContiguityFault(laid), "") << "at z " << z;
        // trackPieceZ is where the next piece will start, so it must stay at least the look-ahead
        // of 200 in front of the runner.
        ASSERT_GE(controller->currentTrackData().trackPieceZ, z + 200.0f);
        // Clean-up keeps only what ends within the clean-up distance behind the runner.
        const TrackPieceEditor* first = laid.front();
        // Allows 50 for the clean-up distance and 70 more, which is above the longest piece of 60.
        // At z 1000 the first piece must end at 880 or later.
        ASSERT_GE(first->transform()->position().z + first->zSize, z - 50.0f - 70.0f);
    }
    EXPECT_FLOAT_EQ(controller->ActiveTrackPieces().front()->transform()->position().x, 0.0f);
    // Twelve pieces are enough for this look-ahead and clean-up, so the draw must never run out of
    // unused ones.
    EXPECT_FALSE(Logged("No track piece"));
}

TEST_F(TrackControllerTest, TheTutorialPieceComesFirstForANewPlayerOnly) {
    std::vector<PieceDesc> pieces = Normals("n", 12);
    PieceDesc tutorial;
    tutorial.name = "tutorial";
    tutorial.type = TrackPieceType::Tutorial;
    tutorial.zSize = 300.0f;
    // Listed out of order on purpose, as 200, 0, 100, so that the answers below are right only if
    // the points have been sorted.
    tutorial.checkPoints = {{1, 0.0f, 200.0f}, {1, 0.0f, 0.0f}, {1, 0.0f, 100.0f}};
    pieces.push_back(tutorial);
    StartCity(pieces);

    struct Case {
        bool completed;
        bool tutorialFirst;
    };
    // The repeated first case shows that the tutorial piece can be laid again after a run without
    // it.
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.completed);
        GameDataInfo::Instance().SetTutorialCompleted(c.completed);
        // Cleared by hand before the restart, so the value checked below results from this case's
        // laying and not from the case before.
        controller->SetIsRunningOnTutorialTrack(false);
        controller->Restart(false);
        controller->LayTrackPieces(0.0f);
        const auto names = LaidNames();
        EXPECT_EQ(names.front() == "tutorial", c.tutorialFirst);
        EXPECT_EQ(std::count(names.begin(), names.end(), "tutorial"), c.tutorialFirst ? 1 : 0);
        EXPECT_EQ(controller->IsRunningOnTutorialTrack(), c.tutorialFirst);
        if (c.tutorialFirst) {
            // Checkpoints are sorted at creation; the last one not beyond the runner answers.
            EXPECT_FLOAT_EQ(controller->GetLastCheckPoint(150.0f), 100.0f);
            EXPECT_FLOAT_EQ(controller->GetLastCheckPoint(20.0f), 0.0f);
        }
    }
}

// Both ends of a window are inclusive: a piece with the range 500 to 800 is on offer at exactly
// 500 and at exactly 800, but not at 499.9 or 800.1.
TEST_F(TrackControllerTest, CandidatesFollowTheirDistanceWindows) {
    std::vector<PieceDesc> pieces = Normals("early", 1);
    PieceDesc late;
    late.name = "late";
    late.zMinimum = 500.0f;
    // Copied from the late piece, so it shares the minimum of 500 and differs only in having a
    // maximum.
    PieceDesc window = late;
    window.name = "window";
    window.zMaximum = 800.0f;
    pieces.push_back(late);
    pieces.push_back(window);
    Track* track = StartCity(pieces);
    TrackPieceController set;
    set.SetTrackPieces(track->DefaultSubscene());
    set.Initialize(0.0f, false);

    struct Case {
        float z;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {499.9f, {"early0"}},
        {500.0f, {"early0", "late", "window"}},
        {800.0f, {"early0", "late", "window"}},
        {800.1f, {"early0", "late"}},
    };
    // The cases must stay in rising order, because one candidate set is moved forward through them
    // all.
    for (const Case& c : cases) {
        set.MoveForward(c.z, false, false, false, false);
        std::set<std::string> names;
        for (TrackPieceEditor* p : set.activeTrackPieces)
            names.insert(p->name());
        EXPECT_EQ(names, c.expected) << "at z " << c.z;
    }
    // A fresh set at z 600 admits the window piece at once; past its maximum it never does.
    set.Initialize(600.0f, false);
    EXPECT_EQ(set.activeTrackPieces.size(), 3u);
    set.Initialize(900.0f, false);
    EXPECT_EQ(set.activeTrackPieces.size(), 2u);
}

// Looks first at the table the draw uses, then at the draws themselves, and last at what a forced
// change does to both.
TEST_F(TrackControllerTest, DrawsByWeightFromTheRandomSpaceOnASeededStream) {
    std::vector<PieceDesc> pieces = Normals("p", 3);
    pieces[0].probability = 3;
    pieces[1].probability = 1;
    pieces[2].probability = 0;
    PieceDesc change;
    change.name = "change";
    change.type = TrackPieceType::SubsceneTransition;
    pieces.push_back(change);
    Track* track = StartCity(pieces);
    TrackPieceController set;
    set.SetTrackPieces(track->DefaultSubscene());
    set.Initialize(0.0f, false);

    // Each candidate's index is repeated as often as its weight; weight 0 is never in the space.
    std::vector<std::string> space;
    // The table holds positions in activeTrackPieces, so each entry is turned into a name. The
    // names are sorted because only how often each occurs matters, not the order.
    for (int i : set.randomSpace)
        space.push_back(set.activeTrackPieces[static_cast<size_t>(i)]->name());
    std::sort(space.begin(), space.end());
    EXPECT_EQ(space, (std::vector<std::string>{"p0", "p0", "p0", "p1"}));

    // Seeds the shared stream anew for each series, so two series with the same seed must agree in
    // all 64 draws.
    auto draws = [&set](uint32_t seed) {
        Random::InitState(seed);
        std::vector<std::string> out;
        for (int i = 0; i < 64; ++i)
            out.push_back(set.GetRandomActive()->name());
        return out;
    };
    const auto first = draws(42);
    EXPECT_EQ(first, draws(42));
    EXPECT_NE(first, draws(43));
    // Weight 1 of 4 should give p1 in about 16 of the 64 draws, while p2 with weight 0 must not
    // appear at all.
    EXPECT_EQ(std::count(first.begin(), first.end(), "p2"), 0);
    EXPECT_GT(std::count(first.begin(), first.end(), "p1"), 0);

    // A forced sub-scene change keeps the normal pieces listed but draws only the transition.
    set.MoveForward(10.0f, true, true, false, false);
    // The four are p0, p1, p2 and the transition; p2 is listed although its weight keeps it from
    // being drawn.
    EXPECT_EQ(set.activeTrackPieces.size(), 4u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(set.GetRandomActive()->name(), "change");
}

TEST_F(TrackControllerTest, ChangingCityStartsTheNextCityAfterAGap) {
    StartCity(Normals("a", 12));
    MakeCity(res, "Next", CityJson("Next", 1, false, {SubSceneJson(0, -1, -1, false)}), Normals("b", 12));
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    // A copy, not a reference, because the city change replaces the controller's list and the old
    // pieces are still needed below.
    const std::vector<TrackPieceEditor*> before = controller->ActiveTrackPieces();
    const float oldEnd = controller->currentTrackData().trackPieceZ;

    struct Case {
        int order;
        std::string city;
        float start;
    };
    // An order no ordinary city has keeps the current city and answers the current end.
    for (const Case& c : {Case{7, "Start", oldEnd}, Case{1, "Next", oldEnd + 180.0f}}) {
        controller->nextTrackOrder = c.order;
        EXPECT_FLOAT_EQ(controller->ChangeToNextCity(true), c.start);
        EXPECT_EQ(controller->GetCurrentCity()->cityName, c.city);
    }
    EXPECT_TRUE(Logged("7 has not exit!!!"));
    EXPECT_TRUE(GameDataInfo::Instance().isScreenChange);
    const auto& laid = controller->ActiveTrackPieces();
    // The change itself lays the first piece of the new city without waiting for the next laying
    // call.
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->name()[0], 'b');
    EXPECT_FLOAT_EQ(laid[0]->transform()->position().z, oldEnd + 180.0f);
    // Exactly one deactivation for each old piece: 0 would leave it standing in the world, and 2
    // would mean it was cleaned up twice.
    for (TrackPieceEditor* p : before)
        EXPECT_EQ(Counter(p)->deactivations, 1) << p->name();

    // The runner is put 90 into the new city, and laying goes on from there without a gap.
    GameObject* runner = GameObject::Create("runner");
    controller->SetCharacterPosition(runner->transform(), oldEnd + 180.0f);
    // The call receives the new city's start and adds 90 itself: 180 + 90 = 270 beyond the old
    // end.
    EXPECT_FLOAT_EQ(runner->transform()->position().z, oldEnd + 270.0f);
    controller->LayTrackPieces(runner->transform()->position().z);
    EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");
}

// The budget of four also counts the piece's root, which is why only three children come on in the
// first batch.
TEST_F(TrackControllerTest, SwitchesOnFourObjectsAFrameLayer16First) {
    StartCity(Normals("n", 12));
    controller->Restart(false);
    // The piece to watch: children off as authored, three of them on layer 16.
    GameObject* root = GameObject::Create("watched", GameObject::Find("Start")->transform());
    // The root stays off while the children are added, so nothing becomes active before the piece
    // is complete; it is switched on just before laying.
    root->SetActive(false);
    auto* piece = root->AddComponent<TrackPieceEditor>();
    piece->zSize = 400.0f;
    struct Child {
        const char* name;
        float z;
        int layer;
    };
    const Child children[] = {{"a", 30, 16}, {"b", 10, 0}, {"c", 20, 0},  {"d", 5, 16},
                              {"e", 35, 0},  {"f", 36, 0}, {"g", 37, 16}, {"h", 38, 0}};
    for (const Child& c : children) {
        GameObject* go = GameObject::Create(c.name, root->transform());
        go->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, c.z));
        go->SetLayer(c.layer);
        go->SetActive(false);
    }
    root->SetActive(true);
    controller->LayTrackPiece(piece, false);

    // Collects the names in the order of the children, not in the order of switching on, so each
    // expected string is alphabetical and only its length and members matter.
    auto on = [root]() {
        std::string s;
        for (Transform* t : root->transform()->children())
            if (t->gameObject()->activeSelf()) s += t->gameObject()->name();
        return s;
    };
    // Sorted: d a g (layer 16 by z), then the root (z 0), b, c, e, f, h.
    EXPECT_EQ(on(), "adg");
    // The second batch takes b, c, e and f, which leaves h alone for the third.
    Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(on(), "abcdefg");
    Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(on(), "abcdefgh");
}

TEST_F(TrackControllerTest, EntersTheSpecialCityAfterItsGapAndLeavesThroughItsPortal) {
    MakeCity(res, "Start", CityJson("Start", 0, false, {SubSceneJson(0, -1, -1, false)}), Normals("a", 12));
    std::vector<PieceDesc> roof = Normals("r", 12);
    PieceDesc exit;
    exit.name = "exit";
    exit.type = TrackPieceType::CityTransition;
    roof.push_back(exit);
    MakeCity(res, "Roof", CityJson("Roof", 0, true, {SubSceneJson(0, -1, -1, true)}, 0, 400, 1000), roof);
    controller->Restart(false);

    // -1 means not seen yet, and the loop ends as soon as an exit has been laid.
    float enteredAt = -1.0f;
    float exitAt = -1.0f;
    float mainLocalBefore = 0.0f;
    for (float z = 0.0f; z < 3000.0f && exitAt < 0.0f; z += 10.0f) {
        // Read before laying, so that the step in which the special city appears can be told from
        // those before and after it.
        const bool wasSpecial = controller->specialTrack != nullptr;
        // Follows the main length only while the main city is in use, so it freezes at the value
        // from before the entering step.
        if (!wasSpecial) mainLocalBefore = controller->mainTrackData.localTrackPieceZ;
        controller->LayTrackPieces(z);
        if (!wasSpecial && controller->specialTrack != nullptr)
            enteredAt = controller->mainTrackData.localTrackPieceZ;
        for (TrackPieceEditor* p : controller->ActiveTrackPieces())
            if (p->name() == "exit") exitAt = p->transform()->position().z;
        ASSERT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "") << "at z " << z;
    }
    // First entry after the special city's minIntervalLength, at chance 1 while none was shown.
    EXPECT_GT(enteredAt, 400.0f);
    // The length is checked only between pieces, so the entry may come up to one piece of 40 after
    // the 400.
    EXPECT_LE(enteredAt, 400.0f + 40.0f);
    EXPECT_TRUE(GameDataInfo::Instance().HadShowSpecialTrack());
    ASSERT_GT(exitAt, 0.0f);
    // The exit sits at the special city's end on the main data; the main length did not grow meanwhile.
    EXPECT_EQ(controller->specialTrack, nullptr);
    // The special city's own pieces must not count here, whatever their number: the main length
    // ends just 40 above the frozen value.
    EXPECT_FLOAT_EQ(controller->mainTrackData.localTrackPieceZ, mainLocalBefore + 40.0f);
    EXPECT_FLOAT_EQ(controller->mainTrackData.lastPortalZ, controller->mainTrackData.localTrackPieceZ);
}

TEST_F(TrackControllerTest, SkipsUsedOnceSubScenes) {
    Track* track = MakeCity(res, "Start",
                            CityJson("Start", 0, false,
                                     {SubSceneJson(0, -1, -1, false), SubSceneJson(1, 100, 200, false, true),
                                      SubSceneJson(2, -1, -1, false)}),
                            Normals("n", 3));
    EXPECT_FLOAT_EQ(track->trackSpacing, 20.0f);
    // The ids run from 0 to 2, so asking for the one after the last wraps round to the first.
    EXPECT_EQ(track->ChangeToNextSubScene(2), 0);
    track->subScenes[1]->SetValid(false);
    // Starts as true, so a false afterwards can only come from the call.
    bool order = true;
    SubScene* next = track->GetNextSubScene(order);
    EXPECT_FALSE(order);
    EXPECT_EQ(next, track->subScenes[1]);
    EXPECT_EQ(track->currentSubSceneId, 1);
    // A maxLength of -1 is never reached.
    EXPECT_EQ(track->subScenes[0]->maxLength, std::numeric_limits<int>::max());
}

// KeepFirst is a free function without access to the fixture, so it notes the names here; the test
// empties the list before installing it.
std::vector<std::string> decided;

// Keeps each spawn point's first child and notes the order in which the points were asked.
void KeepFirst(SpawnUpgrade* spawn, std::vector<GameObject*>& objects) {
    decided.push_back(spawn->name());
    // Needs each spawn point to have at least one child, which the test below provides.
    objects.push_back(spawn->transform()->GetChild(0)->gameObject());
}

TEST_F(TrackControllerTest, SpawnPointsAreDecidedNearestFirstAfterEverythingElseIsOn) {
    StartCity(Normals("n", 12));
    controller->Restart(false);
    GameObject* root = GameObject::Create("piece", GameObject::Find("Start")->transform());
    root->SetActive(false);
    auto* piece = root->AddComponent<TrackPieceEditor>();
    piece->zSize = 200.0f;
    // Created far point first, so the expected order differs from the order of creation and can
    // only come from sorting by distance.
    for (float z : {150.0f, 40.0f}) {
        GameObject* point =
            GameObject::Create("spawn" + std::to_string(static_cast<int>(z)), root->transform());
        point->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, z));
        for (const char* kind : {"flypackPickup", "gem"})
            GameObject::Create(kind, point->transform());
        point->AddComponent<SpawnUpgrade>();
    }
    // The root and these six make seven objects, four switched on by the laying call and three in
    // the next frame. The spawn points are therefore still undecided after the call and decided
    // after a single tick.
    for (int i = 0; i < 6; ++i)
        GameObject::Create("obstacle" + std::to_string(i), root->transform());
    root->SetActive(true);
    decided.clear();
    SpawnUpgrade::performSelection = KeepFirst;
    controller->LayTrackPiece(piece, false);
    // The walk never visits the spawn points: they are decided once the other objects are on.
    EXPECT_TRUE(decided.empty());
    Engine::Tick(1.0f / 60.0f);
    // The hook is static and would otherwise stay installed for later tests.
    SpawnUpgrade::performSelection = nullptr;
    EXPECT_EQ(decided, (std::vector<std::string>{"spawn40", "spawn150"}));
    // Only the chosen child of each point may be on; the gem, second in both, must be off.
    for (Transform* point : {root->transform()->GetChild(0), root->transform()->GetChild(1)}) {
        EXPECT_TRUE(point->GetChild(0)->gameObject()->activeSelf());
        EXPECT_FALSE(point->GetChild(1)->gameObject()->activeSelf());
    }
}

// Uses a new player's run to have a tutorial piece in front, and so shows both where a marathon
// piece may not go and where it goes first.
TEST_F(TrackControllerTest, MarathonPiecesReplaceDrawsOnTheirSchedule) {
    std::vector<PieceDesc> pieces = Normals("n", 12);
    PieceDesc event;
    event.name = "event";
    event.type = TrackPieceType::Event_Marathon;
    pieces.push_back(event);
    PieceDesc tutorial;
    tutorial.name = "tutorial";
    tutorial.type = TrackPieceType::Tutorial;
    pieces.push_back(tutorial);
    StartCity(pieces);
    MarathonSpinManager& m = MarathonSpinManager::Instance();
    // The manager is one shared object, so it is put back to its defaults here and again at the
    // end.
    m = MarathonSpinManager{};
    m.open = true;
    GameDataInfo::Instance().SetTutorialCompleted(false);
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    m.open = false;
    const auto names = LaidNames();
    // The tutorial's first piece is never replaced; the first ordinary draw after it is.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "tutorial");
    EXPECT_EQ(names[1], "event");
    // Laying places several pieces in one call, yet the event appears once, because the next one
    // is due only at 4000.
    EXPECT_EQ(std::count(names.begin(), names.end(), "event"), 1);
    EXPECT_TRUE(m._isFreshMarathonPiece40);
    EXPECT_FALSE(m._isFreshMarathonPiece90);
    EXPECT_EQ(m.marathonCurrentFreshCollectCount, 1);
    EXPECT_FLOAT_EQ(m.marathonNextFreshDistance, 4000.0f);
    m = MarathonSpinManager{};
}

}  // namespace
