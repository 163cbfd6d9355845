/*
 * Drives the laying of track pieces through cities that lack something it needs, such as a
 * tutorial or landing piece, enough free pieces or a piece with a length. The fixture seeds the
 * random numbers, marks the tutorial as completed and makes a controller. A test then builds a
 * city from piece descriptions, restarts the controller and lays pieces for one or more runner
 * positions; one test drives a TrackPieceController directly instead. Results are read from the
 * active pieces, from trackPieceZ as the end of the laid track, from the captured log and from
 * counters on the pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "track/SubScene.h"
#include "track/TrackTestUtil.h"

using namespace engine;
using namespace tracktest;

namespace {

// GoogleTest makes a new fixture object for each test, so res and controller are not shared. The
// random state and the tutorial flag are global, which is why SetUp sets them again every time.
class TrackFaultsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(3);
        // The two tests that need an unfinished tutorial flip this flag back after their city is
        // made and before they call Restart.
        GameDataInfo::Instance().SetTutorialCompleted(true);
        controller = MakeController();
    }

    // Makes a city with the single sub-scene 0, passing -1 for both change limits where the
    // forced-change test passes 100 and 300. The look-ahead and the clean-up distance can be set
    // per test.
    Track* StartCity(const std::vector<PieceDesc>& pieces, float ahead = 200.0f, float cleanUp = 50.0f) {
        return MakeCity(res, "Start", CityJson("Start", 0, false, {SubSceneJson(0, -1, -1, false)}), pieces,
                        ahead, cleanUp);
    }

    static bool Has(const std::vector<TrackPieceEditor*>& v, TrackPieceType type) {
        return std::any_of(v.begin(), v.end(),
                           [type](TrackPieceEditor* p) { return p->trackPieceType == type; });
    }

    testsupport::ResourceFolder res;
    TrackController* controller = nullptr;
};

TEST_F(TrackFaultsTest, ADrawOfAMissingKindLogsAndLaysANormalPiece) {
    StartCity(Normals("n", 12));
    // A new player in a city without a tutorial piece.
    GameDataInfo::Instance().SetTutorialCompleted(false);
    // Comes after the flag is flipped, so the restart and the first lay both see an unfinished
    // tutorial.
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    EXPECT_TRUE(Logged("No track piece to draw for the kind Tutorial"));
    // The normal piece laid in place of the missing one must not make the run count as a tutorial.
    EXPECT_FALSE(controller->IsRunningOnTutorialTrack());
    EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");
    EXPECT_GE(controller->currentTrackData().trackPieceZ, 200.0f);

    // A landing after a flight in a sub-scene without landing pieces.
    Debug::ClearCaptured();
    controller->LayJetpackPieces(0.0f, 100.0f);
    EXPECT_TRUE(Logged("No track piece to draw for the kind Jetpacklanding"));
    EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");

    // After either fallback the normal pieces are drawn again and the track goes on.
    for (float z = 0.0f; z < 5000.0f; z += 20.0f) {
        controller->LayTrackPieces(z);
        // Half of the look-ahead of 200 is left as slack: with the runner at 4980 the track has to
        // reach beyond 5080.
        ASSERT_GT(controller->currentTrackData().trackPieceZ, z + 100.0f) << "at " << z;
    }
    EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");
}

TEST_F(TrackFaultsTest, ALandingDrawnAsAFallbackIsNeverAPieceStillLaid) {
    // Seven normal pieces and no landing piece: five are laid ahead of the runner, two are free.
    StartCity(Normals("n", 7));
    // With one seed a draw could hit a free piece by luck, so twenty are tried. The seed is set
    // before Restart, so the first lay varies with it too.
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        controller->Restart(false);
        controller->LayTrackPieces(0.0f);
        const size_t before = controller->ActiveTrackPieces().size();
        // The premise of the test: if all seven pieces were laid, no free one would be left to
        // land on.
        ASSERT_EQ(before, 5u);
        Debug::ClearCaptured();
        controller->LayJetpackPieces(0.0f, 100.0f);
        EXPECT_TRUE(Logged("No track piece to draw for the kind Jetpacklanding"));
        EXPECT_FALSE(Logged("is not laid again"));
        EXPECT_EQ(controller->ActiveTrackPieces().size(), before + 1) << "a free piece lands the flight";
        EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");
    }
}

TEST_F(TrackFaultsTest, AFlightCanBeLaidOnlyFromASubSceneWithJetpackAndLandingPieces) {
    // Sub-scene 0 has normal pieces only, 1 adds a jetpack piece, 2 a landing piece, 3 both.
    std::vector<PieceDesc> pieces;
    std::vector<std::string> subs;
    for (int sub = 0; sub < 4; ++sub) {
        subs.push_back(SubSceneJson(sub, -1, -1, false));
        for (PieceDesc p : Normals("n" + std::to_string(sub) + "_", 6, 40.0f, sub))
            pieces.push_back(p);
        for (TrackPieceType type : {TrackPieceType::Jetpack, TrackPieceType::Jetpacklanding}) {
            // Bit 1 of sub asks for a jetpack piece and bit 2 for a landing piece. For sub = 2, 2
            // & 1 is 0, so the jetpack piece is skipped, while 2 & 2 is not 0 and the landing
            // piece is added.
            if ((sub & (type == TrackPieceType::Jetpack ? 1 : 2)) == 0) continue;
            PieceDesc flight;
            flight.name = (type == TrackPieceType::Jetpack ? "jet" : "landing") + std::to_string(sub);
            flight.type = type;
            flight.subscene = sub;
            pieces.push_back(flight);
        }
    }
    MakeCity(res, "Start", CityJson("Start", 0, false, subs), pieces);
    controller->Restart(false);
    for (int sub = 0; sub < 4; ++sub) {
        controller->ChangeSubscene(sub);
        EXPECT_EQ(controller->CanLayFlight(), sub == 3) << "sub-scene " << sub;
    }
}

TEST_F(TrackFaultsTest, AForcedChangeWithoutItsTransitionPieceLaysNormalPiecesOn) {
    // The sub-scene must change from 300 on, and no piece can take the track there.
    MakeCity(res, "Start", CityJson("Start", 0, false, {SubSceneJson(0, 100, 300, false)}), Normals("n", 12),
             200.0f, 50.0f);
    controller->Restart(false);
    for (float z = 0.0f; z < 5000.0f; z += 20.0f) {
        controller->LayTrackPieces(z);
        // Passing 300 without a way out must not stall the laying: with the runner at 300, track
        // beyond 400 is still required.
        ASSERT_GT(controller->currentTrackData().trackPieceZ, z + 100.0f) << "at " << z;
    }
    EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");
    // Logged once for the sub-scene, not at every piece.
    int logged = 0;
    for (const LogEntry& e : Debug::Captured())
        logged += e.text.find("No track piece to draw") != std::string::npos ? 1 : 0;
    // Of the 250 calls, 235 have the runner at 300 or beyond, so a line written per failed draw
    // would show up here many times.
    EXPECT_EQ(logged, 1);
}

TEST_F(TrackFaultsTest, AFlightLongerThanItsJetpackPiecesEndsTheirLaying) {
    std::vector<PieceDesc> pieces = Normals("n", 12);
    for (int i = 0; i < 2; ++i) {
        PieceDesc jet;
        jet.name = "jet" + std::to_string(i);
        jet.type = TrackPieceType::Jetpack;
        jet.zSize = 100.0f;
        // The minimums 0 and 1 differ so that the pair has an order; the checks below expect jet0
        // before jet1.
        jet.zMinimum = static_cast<float>(i);
        pieces.push_back(jet);
    }
    PieceDesc landing;
    landing.name = "landing";
    landing.type = TrackPieceType::Jetpacklanding;
    pieces.push_back(landing);
    StartCity(pieces);
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    const float end = controller->currentTrackData().trackPieceZ;
    const float toLanding = controller->LayJetpackPieces(0.0f, 5000.0f);
    EXPECT_TRUE(Logged("Illegal TrackChunk used in jetpack mode. Index=2"));
    // The flight starts at the end of the laid track, not at the runner. jet0 reaches end + 100
    // and jet1 end + 200; the draw with index 2 finds no piece, so the landing begins there
    // although 5000 was asked for.
    EXPECT_FLOAT_EQ(toLanding, end + 200.0f);
    const auto& laid = controller->ActiveTrackPieces();
    EXPECT_EQ(laid.back()->name(), "landing");
    EXPECT_EQ(laid[laid.size() - 3]->name(), "jet0");
    EXPECT_EQ(ContiguityFault(laid), "");
}

TEST_F(TrackFaultsTest, APieceStillLaidIsNeverLaidAgain) {
    // Two pieces cannot fill a look-ahead of ten.
    StartCity(Normals("n", 2, 40.0f), 400.0f, 50.0f);
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    const auto& laid = controller->ActiveTrackPieces();
    // The look-ahead of 400 would take ten pieces of 40. The two that exist end at 80, and the
    // laying gives up rather than move the first one from under the runner.
    EXPECT_EQ(laid.size(), 2u);
    EXPECT_EQ(ContiguityFault(laid), "");
    EXPECT_TRUE(Logged("No track piece can be laid"));
    for (TrackPieceEditor* p : laid) {
        Engine::Tick(1.0f / 60.0f);
        // A piece laid a second time would be activated twice.
        EXPECT_EQ(Counter(p)->activations, 1) << p->name();
    }
    // Once the runner has left them behind they are laid again.
    controller->LayTrackPieces(200.0f);
    EXPECT_EQ(ContiguityFault(controller->ActiveTrackPieces()), "");
    // Both pieces are well behind a runner at 200, yet the track continues from its old end, 40 +
    // 40 = 80, and not from the runner.
    EXPECT_FLOAT_EQ(controller->ActiveTrackPieces().front()->transform()->position().z, 80.0f);
}

TEST_F(TrackFaultsTest, TheTutorialPieceIsDeactivatedAtCleanUp) {
    std::vector<PieceDesc> pieces = Normals("n", 12);
    PieceDesc tutorial;
    tutorial.name = "tutorial";
    tutorial.type = TrackPieceType::Tutorial;
    tutorial.zSize = 100.0f;
    tutorial.checkPoints = {{1, 0.0f, 0.0f}};
    pieces.push_back(tutorial);
    StartCity(pieces);
    GameDataInfo::Instance().SetTutorialCompleted(false);
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    TrackPieceEditor* first = controller->ActiveTrackPieces().front();
    ASSERT_EQ(first->name(), "tutorial");
    // The tutorial piece covers 0 to 100, so at the last step, z = 380, its end is 280 behind the
    // runner, far more than the clean-up distance of 50.
    for (float z = 0.0f; z < 400.0f; z += 20.0f)
        controller->LayTrackPieces(z);
    EXPECT_EQ(
        std::count(controller->ActiveTrackPieces().begin(), controller->ActiveTrackPieces().end(), first), 0);
    // Later lays run the clean-up again and must not deactivate the same piece twice.
    EXPECT_EQ(Counter(first)->deactivations, 1);
}

TEST_F(TrackFaultsTest, RestartStopsThePlacingRoutines) {
    std::vector<PieceDesc> pieces = Normals("n", 12);
    for (PieceDesc& p : pieces)
        p.items = 2;
    StartCity(pieces);
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    // Held as a copy, so that the pieces of the first lay can still be checked after Restart.
    std::vector<TrackPieceEditor*> laid = controller->ActiveTrackPieces();
    // A piece's first track object starts in the lay frame, the second one a frame later.
    controller->Restart(false);
    // Five frames are more than the second object would need, so a count of 0 shows that its
    // routine was stopped and is not just late.
    Engine::Run(5);
    for (TrackPieceEditor* p : laid) {
        EXPECT_EQ(Counter(p, 0)->activations, 1) << p->name();
        EXPECT_EQ(Counter(p, 1)->activations, 0) << p->name();
    }
}

TEST_F(TrackFaultsTest, AHeldBackThiefPieceDoesNotBlockThePiecesAfterIt) {
    std::vector<PieceDesc> pieces = Normals("n", 1);
    PieceDesc thief;
    thief.name = "thief";
    thief.thief = true;
    thief.zMinimum = 100.0f;
    PieceDesc after;
    after.name = "after";
    after.zMinimum = 200.0f;
    pieces.push_back(thief);
    pieces.push_back(after);
    Track* track = StartCity(pieces);
    TrackPieceController set;
    set.SetTrackPieces(track->DefaultSubscene());
    set.Initialize(0.0f, false);
    // The thief flag does not change the type: the piece is filed among the normal ones, at index
    // 1 as the second piece given.
    TrackPieceEditor* thiefPiece = track->DefaultSubscene()->TrackPieces().at(TrackPieceType::Normal)[1];
    ASSERT_EQ(thiefPiece->name(), "thief");
    thiefPiece->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    thiefPiece->OnRunnerReachedThiefPiece();
    // Once reached, the piece is held back for 15000 from where it stands: 50 + 15000 = 15050.
    EXPECT_FLOAT_EQ(thiefPiece->zMinimum, 15050.0f);

    auto names = [&set]() {
        std::vector<std::string> out;
        for (TrackPieceEditor* p : set.activeTrackPieces)
            out.push_back(p->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    // At 250 the thief waits for 15050, while the piece listed behind it has passed its minimum of
    // 200. A scan that stopped at the first piece not yet due would leave that one out.
    set.MoveForward(250.0f, false, false, false, false);
    EXPECT_EQ(names(), (std::vector<std::string>{"after", "n0"}));
    // A distance equal to the minimum already counts as reached.
    set.MoveForward(15050.0f, false, false, false, false);
    EXPECT_EQ(names(), (std::vector<std::string>{"after", "n0", "thief"}));
}

TEST_F(TrackFaultsTest, AnEmptyCandidateSetLaysNothingAndSaysSo) {
    PieceDesc jet;
    jet.name = "jet";
    jet.type = TrackPieceType::Jetpack;
    // A jetpack piece is no candidate for normal laying, so this city leaves nothing to draw from.
    StartCity({jet});
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    EXPECT_TRUE(controller->ActiveTrackPieces().empty());
    EXPECT_TRUE(Logged("No track piece can be laid: the candidate set is empty"));
}

TEST_F(TrackFaultsTest, APieceWithoutLengthEndsTheLayingWithALogLine) {
    StartCity(Normals("flat", 3, 0.0f));
    controller->Restart(false);
    controller->LayTrackPieces(0.0f);
    EXPECT_TRUE(Logged("has no length"));
    // A length of 0 brings the track no closer to the look-ahead of 200, so repeating the lay
    // could go on forever. The first flat piece stays and no other follows.
    EXPECT_EQ(controller->ActiveTrackPieces().size(), 1u);
}

}  // namespace
