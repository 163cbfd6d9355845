/*
 * Keeps track laid ahead of the runner and clears it behind, and switches between sub-scenes,
 * cities and special cities on the way. A laying call draws a piece from the candidate set, places
 * it at the end of the track at once and moves the track's distances on; a routine then switches
 * on the piece's objects over several frames. The list of laid pieces is shared with the candidate
 * set, and a laid piece must not be laid again. Those routines hold bare pointers to pieces, so a
 * restart or a city change stops them before it drops the pieces.
 */
#include "track/TrackController.h"

#include <algorithm>
#include <utility>

#include "character/BasePlayer.h"
#include "character/Flypack.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/MarathonSpinManager.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"
#include "run/Record.h"
#include "track/Bridge.h"
#include "track/City.h"
#include "track/Randomizer.h"
#include "track/SelectorOffset.h"
#include "track/SpawnUpgrade.h"
#include "track/SubScene.h"
#include "track/Track.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/CoinPlacer.h"
#include "track/objects/ObjectLine.h"
#include "track/objects/SpawnPool.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

Ref<TrackController> instance;

const bool registered = [] {
    ComponentRegistry::Register<TrackController>("TrackController")
        .Field("roofRate", &TrackController::roofRate);
    return true;
}();

// Objects on this layer sort ahead of all others in Compare, so they are switched on first.
constexpr int kFirstLayer = 16;
// Bounds the random redraws in OrdinaryDraw, which might otherwise keep hitting pieces that are
// still laid.
constexpr int kMaxRedraws = 500;
constexpr int kActivationsPerFrame = 4;
// Free distance between the end of the old track and the first piece of the next city; see
// ChangeCity.
constexpr float kCityGap = 180.0f;

template <class T>
std::vector<T> Borrow(std::vector<std::vector<T>>& spares) {
    // With no spare left the caller gets a new empty list, which costs an allocation but does not
    // fail.
    if (spares.empty()) return {};
    std::vector<T> list = std::move(spares.back());
    spares.pop_back();
    return list;
}

// A routine stopped half-way frees its lists with its frame instead; that only costs their reuse.
template <class T>
void GiveBack(std::vector<std::vector<T>>& spares, std::vector<T>& list) {
    // Clearing keeps the capacity, which is the whole point of handing the list back.
    list.clear();
    spares.push_back(std::move(list));
}

}  // namespace

TrackController::TrackController() {
    activeTrackPieces.reserve(5);
    trackPiecesForDeactivation.reserve(5);
    trackPieces.SetLaidPieces(&activeTrackPieces);
}

TrackController* TrackController::Instance() {
    // Tracks can ask for the controller before its Awake has run, so it is looked up on demand.
    // The result is null when the scene has none, and callers test for that.
    if (!instance) instance = Object::FindObjectOfType<TrackController>(true);
    return instance.Get();
}

void TrackController::Awake() {
    if (!instance) instance = this;
    // A copy's candidate set must leave out the copy's own laid pieces.
    trackPieces.SetLaidPieces(&activeTrackPieces);
    // Room for the busiest laying a run sees (a city's pieces laid at once, each walked by its own
    // routine), made at load rather than at the first such moment in the middle of a run.
    constexpr size_t kPiecesAtOnce = 32;
    // With 512 objects a piece, the shared walk list gets room for 1024, each spare activation
    // list 512 and each spare spawn point list 512 / 8 = 64.
    constexpr size_t kObjectsPerPiece = 512;
    activeTrackPieces.reserve(kPiecesAtOnce);
    trackPiecesForDeactivation.reserve(kPiecesAtOnce);
    objectsToVisit.reserve(kObjectsPerPiece * 2);
    spareActivations.reserve(kPiecesAtOnce);
    spareSpawnPoints.reserve(kPiecesAtOnce);
    // Counting up to a target, instead of adding a fixed number, keeps a repeated Awake from
    // piling up spares.
    while (spareActivations.size() < kPiecesAtOnce) {
        spareActivations.emplace_back().reserve(kObjectsPerPiece);
        spareSpawnPoints.emplace_back().reserve(kObjectsPerPiece / 8);
    }
    // These frames may only be created, not run: both routines use their null argument as soon as
    // their bodies get to work.
    Routine::Prewarm(static_cast<int>(kPiecesAtOnce), [this] { return LayTrackPieceAsync(nullptr, false); });
    Routine::Prewarm(static_cast<int>(kPiecesAtOnce),
                     [this] { return PerformRecursiveRandomizer(nullptr, false); });
    // Tracks also register themselves when they are set up. AddTrack ignores a name it already
    // holds, so the order in which the two happen does not matter.
    for (Track* track : Object::FindObjectsOfType<Track>(true)) {
        AddTrack(track->cityName, track);
    }
}

void TrackController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// The first track under a name stays; a later one with the same name is ignored. The order of
// registration is also the order in which FindTrack searches.
void TrackController::AddTrack(const std::string& cityName, Track* track) {
    for (const auto& [name, t] : trackDict)
        if (name == cityName) return;
    trackDict.emplace_back(cityName, track);
}

void TrackController::RemoveTrack(const std::string& cityName) {
    std::erase_if(trackDict, [&cityName](const auto& e) { return e.first == cityName; });
}

void TrackController::ForgetTrack(Track* track) {
    std::erase_if(trackDict, [track](const auto& e) { return e.second == track; });
    // Routines may be working on the pieces of the track that goes away, so they are stopped while
    // the pointers still tell whether it was in use.
    if (mainTrack == track || specialTrack == track) StopAllRoutines();
    if (mainTrack == track) mainTrack = nullptr;
    if (specialTrack == track) specialTrack = nullptr;
    if (oldSpecialTrack == track) oldSpecialTrack = nullptr;
    if (tempSpecialTrack == track) tempSpecialTrack = nullptr;
}

void TrackController::ForgetPiece(TrackPieceEditor* piece) {
    if (!IsLaid(piece)) return;
    // Its placing routine may still hold it.
    StopAllRoutines();
    std::erase(activeTrackPieces, piece);
}

bool TrackController::IsLaid(const TrackPieceEditor* piece) const {
    return std::find(activeTrackPieces.begin(), activeTrackPieces.end(), piece) != activeTrackPieces.end();
}

// Returns the first registered track whose city matches, and passes over tracks whose city failed
// to load. The matcher is a plain function pointer, so lambdas given here cannot capture; what
// they compare with comes through ctx, which need only live for the call.
Track* TrackController::FindTrack(bool (*match)(const City&, const void*), const void* ctx) const {
    for (const auto& [name, track] : trackDict) {
        if (track->GetCity() != nullptr && match(*track->GetCity(), ctx)) return track;
    }
    return nullptr;
}

void TrackController::ReportNothingToLay(const std::string& why) {
    // A laying that fails once tends to fail at the next call too, so only the first failure is
    // logged. Laying a piece or restarting the run arms the report again.
    if (reportedNothingToLay) return;
    reportedNothingToLay = true;
    Debug::LogError("No track piece can be laid: " + why);
}

// ---- Laying -------------------------------------------------------------------------------------

void TrackController::LayTrackPieces(float characterZ) {
    if (Track* t = currentTrack()) LayTracksUpTo(characterZ, t->aheadDistance, false, false);
}

void TrackController::LayTransitionPieces(float characterZ) {
    if (Track* t = currentTrack()) LayTracksUpTo(characterZ, t->aheadDistance, false, true);
}

// Lays pieces until the track's end reaches characterZ + ahead. With the runner at 1000, ahead 700
// and the track ending at 1500, the goal is 1700: pieces of 150 bring the end to 1650 and then
// 1800, where the loop stops. Every way round the loop must either move the end forward or return.
void TrackController::LayTracksUpTo(float characterZ, float ahead, bool isJetpack, bool isTransition) {
    if (!trackPieces.CanDeliver()) {
        ReportNothingToLay("the candidate set is empty");
        return;
    }
    if (currentTrack() == nullptr) return;
    // Old pieces are cleared only when new ones are about to be laid, and before the draw, so that
    // a piece just cleared can be drawn again.
    if (currentTrackData().trackPieceZ < characterZ + ahead) CleanupTrackPieces(characterZ);
    int specialCount = 0;
    while (characterZ + ahead > currentTrackData().trackPieceZ) {
        TrackPieceEditor* piece = nullptr;
        // Only the first piece of a run can be the tutorial. The flag is dropped even when no such
        // piece is found, so the next call goes on with an ordinary draw.
        if (firstTrackPiece && !GameDataInfo::Instance().tutorialCompleted()) {
            piece = trackPieces.GetPieceBySpecialTrackPieceType(TrackPieceType::Tutorial);
            firstTrackPiece = false;
            if (piece != nullptr && piece->trackPieceType == TrackPieceType::Tutorial &&
                !piece->CheckPoints.empty())
                SetIsRunningOnTutorialTrack(true);
        } else if (isJetpack || isTransition) {
            piece = isJetpack ? trackPieces.GetJetPakPiece(specialCount)
                              : trackPieces.GetTransitionPiece(specialCount);
            // The count is the position asked for in the special list, so one laying asks for 0,
            // 1, 2 and so on, and the next laying starts at 0 again.
            ++specialCount;
            // A list too short for the flight ends this laying instead of asking for ever.
            if (piece == nullptr) return;
        } else {
            bool enteredSpecial = false;
            piece = OrdinaryDraw(characterZ, enteredSpecial);
            // The candidate set now belongs to the special city. Nothing has been laid yet; the
            // next call lays its first piece.
            if (enteredSpecial) return;
        }
        firstTrackPiece = false;
        if (piece == nullptr) {
            ReportNothingToLay("no candidate");
            return;
        }
        // LayTrackPiece would refuse the piece as well, but the end would then not move and the
        // report below would blame its length.
        if (IsLaid(piece)) {
            ReportNothingToLay(piece->name() + " is drawn again while it is still laid");
            return;
        }
        const float before = currentTrackData().trackPieceZ;
        LayTrackPiece(piece, false);
        // Written as a negated comparison so that a NaN distance also ends the loop.
        if (!(currentTrackData().trackPieceZ > before)) {
            // A piece without length would keep the loop here for ever.
            ReportNothingToLay(piece->name() + " has no length");
            return;
        }
    }
}

// Picks the next piece of normal running. It moves the candidate set forward with the current
// change flags, draws, replaces a piece that is still laid, and then lets a special city or the
// marathon event take over. A null result with `entered` set means that a special city began;
// without it, nothing could be drawn.
TrackPieceEditor* TrackController::OrdinaryDraw(float characterZ, bool& entered) {
    entered = false;
    bool changeEnvEnable = false, forceChangeEnv = false, changeCityEnable = false, forceChangeCity = false;
    ComputeChangeFlags(changeEnvEnable, forceChangeEnv, changeCityEnable, forceChangeCity);
    trackPieces.MoveForward(currentTrackData().localTrackPieceZ, changeEnvEnable, forceChangeEnv,
                            changeCityEnable, forceChangeCity);
    TrackPieceEditor* piece = trackPieces.GetRandomActive();
    if (piece != nullptr && piece->trackPieceType == TrackPieceType::SubsceneTransition) {
        bool order = true;
        SubScene* next = currentTrack()->GetNextSubScene(order);
        // Used-up sub-scenes lie ahead, so the drawn transition would lead into one of them. The
        // draw is repeated from the sub-scene GetNextSubScene stopped at.
        if (!order && next != nullptr) {
            trackPieces.SetTrackPieces(next);
            trackPieces.Initialize(0.0f, false);
            piece = trackPieces.GetRandomActive();
        }
    }
    for (int redraws = 0; piece != nullptr && IsLaid(piece) && redraws < kMaxRedraws; ++redraws)
        piece = trackPieces.GetRandomActive();
    // Taking a piece that is still laid would pull it from under the runner and switch it on twice.
    if (piece != nullptr && IsLaid(piece)) piece = trackPieces.FirstNotIn(activeTrackPieces);
    if (piece == nullptr) return nullptr;

    const City* city = currentTrack()->GetCity();
    // A special city is entered only from an ordinary one. The piece drawn above is then dropped,
    // as it came from the main city's candidates.
    if (specialTrack == nullptr && city != nullptr && !city->special) {
        if (TryEnterSpecialCity()) {
            entered = true;
            return nullptr;
        }
    }
    // The switch back comes before the transition piece is laid, so that this piece already counts
    // towards the main track, whose end has just been moved to the special track's end.
    if (specialTrack != nullptr && piece->trackPieceType == TrackPieceType::CityTransition)
        LeaveSpecialCity();
    return MarathonPiece(piece, characterZ);
}

void TrackController::ComputeChangeFlags(bool& changeEnvEnable, bool& forceChangeEnv, bool& changeCityEnable,
                                         bool& forceChangeCity) {
    Track* track = currentTrack();
    const SubScene* s = track->CurrentSubScene();
    const City* c = track->GetCity();
    const TrackData& d = currentTrackData();
    // The flags keep the caller's false, so without a sub-scene or a city no change is offered.
    if (s == nullptr || c == nullptr) return;
    const float z = d.localTrackPieceZ;
    const float subRun = z - d.lastSubsceneZ;
    const float cityRun = z - d.lastCityZ;
    const float portalRun = z - d.lastPortalZ;
    // With aheadDistance 700 a flypack spawn holds back sub-scene changes for the next 770 units.
    const bool flypackClear = z - lastFlypackSpawnZ >= 1.1f * track->aheadDistance;
    const float minLength = static_cast<float>(s->minLength);
    const float maxLength = static_cast<float>(s->maxLength);
    // The test against maxLength matters when minLength is unlimited: with no minimum and a
    // maximum of 2000, a change is offered, and at once forced, after 2000. With 1000 and 2000, a
    // run of 1500 offers it without forcing it.
    changeEnvEnable = (subRun > minLength || subRun > maxLength) && flypackClear;
    forceChangeEnv = subRun > maxLength && flypackClear;
    changeCityEnable = false;
    forceChangeCity = false;
    // A special city is left as soon as its minimum interval since the last portal has passed. An
    // ordinary one has two steps: with intervals 3000 and 6000, a portal run of 4000 allows the
    // change and one of 6500 forces it.
    if (s->allowCityEnd && cityRun > static_cast<float>(c->minLength)) {
        if (c->special) {
            forceChangeCity = portalRun > static_cast<float>(c->minIntervalLength);
        } else {
            changeCityEnable = portalRun > static_cast<float>(c->minIntervalLength);
            forceChangeCity = portalRun > static_cast<float>(c->maxIntervalLength);
        }
        // A forced city change wins over a sub-scene change, so that the two are not asked for
        // together.
        if (forceChangeCity) {
            changeCityEnable = true;
            changeEnvEnable = false;
            forceChangeEnv = false;
        }
    }
}

// Needs a main track with a loaded city; OrdinaryDraw tests that before calling. Distance rules
// are checked first and the random chance last, so a random number is drawn only when entry is
// otherwise possible.
bool TrackController::TryEnterSpecialCity() {
    const TrackData& d = currentTrackData();
    const float ahead = currentTrack()->aheadDistance;
    // With aheadDistance 700 the track's end must be more than 700 past the last flypack spawn and
    // more than 210 past the last spring jump spawn.
    if (!(d.trackPieceZ > lastFlypackSpawnZ + ahead && d.trackPieceZ > lastSpringJumpSpawnZ + 0.3f * ahead))
        return false;
    // The special city that shares the main city's order is looked up once and kept. Restart and
    // ChangeCity clear it, because another main city has another partner.
    if (tempSpecialTrack == nullptr) {
        const int order = mainTrack->GetCity()->order;
        tempSpecialTrack = FindTrack(
            [](const City& c, const void* o) { return c.special && c.order == *static_cast<const int*>(o); },
            &order);
    }
    if (tempSpecialTrack == nullptr) return false;
    const City* special = tempSpecialTrack->GetCity();
    // The first entry after a restart or city change needs only the minimum interval; once
    // allowSpecial has counted an entry, the maximum applies.
    const float gap =
        static_cast<float>(allowSpecial == 0 ? special->minIntervalLength : special->maxIntervalLength);
    if (!(d.localTrackPieceZ > d.lastSpecialZ + gap)) return false;
    // Until a special city has been shown the chance is 1; after that it is roofRate.
    const float chance = GameDataInfo::Instance().HadShowSpecialTrack() ? roofRate : 1.0f;
    if (!(chance > Random::value())) return false;
    return ChangeToSpecialCity(tempSpecialTrack);
}

bool TrackController::ChangeToSpecialCity(Track* track) {
    if (track == nullptr) return false;
    specialTrack = track;
    oldSpecialTrack = nullptr;
    track->Restart();
    track->SetTrackPosition();
    specialTrackData.Reset();
    // The special track takes over at the z where the main track ends, so the pieces join without
    // a gap. This must follow the reset, which would wipe it.
    specialTrackData.trackPieceZ = mainTrackData.trackPieceZ;
    // The next TryEnterSpecialCity measures its interval from here.
    mainTrackData.lastSpecialZ = mainTrackData.localTrackPieceZ;
    trackPieces.SetTrackPieces(track->DefaultSubscene());
    trackPieces.Initialize(0.0f, false);
    GameDataInfo::Instance().SetHadShowSpecialTrack(true);
    ++allowSpecial;
    return true;
}

void TrackController::LeaveSpecialCity() {
    lastFlypackSpawnZ = 0.0f;
    lastSpringJumpSpawnZ = 0.0f;
    // Kept so that Restart can still reset the sub-scenes of the special city just left.
    oldSpecialTrack = specialTrack;
    specialTrack = nullptr;
    // The city and portal distances in ComputeChangeFlags count anew from the return, so the main
    // city is not left again at once.
    mainTrackData.lastCityZ = mainTrackData.localTrackPieceZ;
    mainTrackData.lastPortalZ = mainTrackData.localTrackPieceZ;
    // The main track goes on where the special track ended; its old end lies under pieces already
    // laid.
    mainTrackData.trackPieceZ = specialTrackData.trackPieceZ;
    trackPieces.Initialize();
    if (mainTrack != nullptr) trackPieces.SetTrackPieces(mainTrack->CurrentSubScene());
}

// Swaps the drawn piece for the event piece when one is due, in three single stages and then a
// repeating one. Replaced at runner z 1000, the next is due from 5000; at 5200 the one after is
// due from 12200; at 12300 the loop distance becomes 12200 + 25000 = 37200, and each later swap
// adds another 25000.
TrackPieceEditor* TrackController::MarathonPiece(TrackPieceEditor* drawn, float characterZ) {
    MarathonSpinManager& m = MarathonSpinManager::Instance();
    if (!m.IsOpen() || drawn->cantReplaceByMarathon) return drawn;
    if (m.marathonNextFreshDistance > characterZ) return drawn;
    const bool loop = m._isFreshMarathonPiece40 && m._isFreshMarathonPiece90 && m._isFreshMarathonPiece150;
    if (loop && !(characterZ > m.marathonNextFreshDistanceLoop)) return drawn;
    TrackPieceEditor* event = trackPieces.GetEventMarathonPiece();
    // This check comes before any stage is marked, so a missing or still laid event piece does not
    // use up the stage; a later draw tries again.
    if (event == nullptr || IsLaid(event)) return drawn;
    const int r = Random::Range(0, 10);
    if (!m._isFreshMarathonPiece40) {
        m._isFreshMarathonPiece40 = true;
        m.marathonCurrentFreshCollectCount = 1;
        m.marathonNextFreshDistance = characterZ + 4000.0f;
    } else if (!m._isFreshMarathonPiece90) {
        m._isFreshMarathonPiece90 = true;
        m.marathonCurrentFreshCollectCount = r <= 5 ? 1 : 3;
        m.marathonNextFreshDistance = characterZ + 7000.0f;
    } else if (!m._isFreshMarathonPiece150) {
        m._isFreshMarathonPiece150 = true;
        m.marathonNextFreshDistanceLoop = m.marathonNextFreshDistance + 25000.0f;
        m.marathonCurrentFreshCollectCount = r <= 6 ? 3 : 5;
    } else {
        m.marathonNextFreshDistanceLoop += 25000.0f;
        m.marathonCurrentFreshCollectCount = r <= 4 ? 3 : 5;
    }
    return event;
}

void TrackController::LayTrackPiece(TrackPieceEditor* piece, bool race) {
    // Null is accepted because the landing and transition end pieces are passed on straight from
    // their lookup.
    if (piece == nullptr) return;
    if (IsLaid(piece)) {
        Debug::LogError(piece->name() + " is still laid and is not laid again");
        return;
    }
    // Placing is immediate and moves the track's end, so the caller can go on laying in the same
    // step while the routine is still switching on this piece's objects.
    PlacePiece(piece, race);
    reportedNothingToLay = false;
    StartRoutine(LayTrackPieceAsync(piece, race));
}

void TrackController::PlacePiece(TrackPieceEditor* piece, bool race) {
    if (!piece->hasInited) piece->Init();
    TrackData& d = currentTrackData();
    // A piece starts exactly where the last one ended: with the end at 1500 and a zSize of 150 it
    // stands at 1500 and the next at 1650.
    piece->transform()->SetPosition(Vector3(0.0f, 0.0f, d.trackPieceZ));
    d.trackPieceZ += piece->zSize;
    d.localTrackPieceZ += piece->zSize;
    activeTrackPieces.push_back(piece);
    if (!race) {
        // The distances already include this piece, so the new sub-scene and portal distances
        // count from the end of the transition piece, not from its start.
        if (piece->trackPieceType == TrackPieceType::SubsceneTransition && currentTrack() != nullptr) {
            ChangeSubscene(currentTrack()->ChangeToNextSubScene(piece->subscene));
        } else if (piece->trackPieceType == TrackPieceType::CityTransition) {
            currentTrackData().lastPortalZ = currentTrackData().localTrackPieceZ;
        }
        if (piece->trackPieceType == TrackPieceType::Jetpacklanding) {
            // The pickups are placed from the piece's z, so this has to follow the positioning
            // above.
            if (Flypack* flypack = Flypack::Instance())
                flypack->PlacePickups(piece->transform()->position().z);
        }
    }
    piece->RestoreHiddenObstacles();
}

void TrackController::ChangeSubscene(int subId) {
    Track* track = currentTrack();
    if (track == nullptr) return;
    SubScene* sub = track->GetSubSceneByName(subId);
    if (sub == nullptr) return;
    // A once-only sub-scene is used up on entry. GetNextSubScene then skips it until
    // ChangeToNextCity makes it valid again.
    if (sub->once) sub->SetValid(false);
    currentTrackData().lastSubsceneZ = currentTrackData().localTrackPieceZ;
    trackPieces.SetTrackPieces(sub);
    trackPieces.Initialize(0.0f, false);
}

void TrackController::LayRacePieces(float characterZ) {
    Track* track = currentTrack();
    if (track == nullptr) return;
    if (mainTrackData.localTrackPieceZ > track->aheadDistance + characterZ) return;
    while (mainTrackData.localTrackPieceZ < track->aheadDistance + characterZ) {
        TrackPieceEditor* piece = trackPieces.GetRacePiece();
        if (piece == nullptr) return;
        // A piece that is still laid is passed over and the next one asked for, so the loop relies
        // on GetRacePiece moving on with each call. No cleaning up happens here, as race pieces
        // stay until the finish.
        if (!IsLaid(piece)) LayTrackPiece(piece, false);
    }
}

float TrackController::LayJetpackPieces(float characterZ, float flyLength) {
    LayTracksUpTo(characterZ, flyLength, true, false);
    // The end is read before the landing piece is laid, so the result is the distance to the start
    // of the landing. From 1000 with pieces up to 3100 it is 2100. It can be shorter than
    // flyLength when the jetpack list runs out.
    const float end = currentTrackData().trackPieceZ;
    TrackPieceEditor* landing = trackPieces.GetPieceBySpecialTrackPieceType(TrackPieceType::Jetpacklanding);
    LayTrackPiece(landing, false);
    return end - characterZ;
}

void TrackController::LayTransitionEndPeice() {
    LayTrackPiece(trackPieces.GetPieceBySpecialTrackPieceType(TrackPieceType::TransitionEnd), false);
}

// Works like LayTracksUpTo with pieces from GetNormalPieces only: no clearing behind, no special
// city and no marathon event.
void TrackController::LayNormalPieces(float characterZ, float ahead) {
    while (characterZ + ahead > currentTrackData().localTrackPieceZ) {
        TrackPieceEditor* piece = trackPieces.GetNormalPieces(characterZ);
        if (piece == nullptr || IsLaid(piece)) {
            ReportNothingToLay("no normal piece is free at " + std::to_string(characterZ));
            return;
        }
        const float before = currentTrackData().localTrackPieceZ;
        LayTrackPiece(piece, false);
        // A piece that adds no length would repeat this loop without end.
        if (!(currentTrackData().localTrackPieceZ > before)) return;
    }
}

void TrackController::LayEmptyPieces(float characterZ, float removeDistance) {
    // Lays nothing itself: it records the stretch and removes obstacles from pieces already laid.
    // From 500 with a removeDistance of 300, the stretch is 500 to 800 and the pieces are told to
    // clear up to 800.
    emptyFrom = characterZ;
    emptyTo = characterZ + removeDistance;
    RemovePieceObstacles(characterZ + removeDistance);
}

void TrackController::RemovePieceObstacles(float z) {
    for (TrackPieceEditor* piece : activeTrackPieces)
        piece->DeactivateObstacles(z);
}

void TrackController::CleanupTrackPieces(float characterZ) {
    Track* track = currentTrack();
    if (track == nullptr) return;
    // With cleanUpDistance 2000 and the runner at 5000 the limit is 3000: a piece from 2800 to
    // 2950 goes, while one ending exactly at 3000 stays.
    const float limit = characterZ - track->cleanUpDistance;
    for (TrackPieceEditor* piece : activeTrackPieces) {
        if (piece->transform()->position().z + piece->zSize < limit)
            trackPiecesForDeactivation.push_back(piece);
    }
    // The pieces are collected first because erasing from activeTrackPieces while walking it would
    // invalidate the walk.
    for (TrackPieceEditor* piece : trackPiecesForDeactivation) {
        // The tutorial piece too: its coins must go back to their pool.
        piece->Deactivate();
        std::erase(activeTrackPieces, piece);
    }
    trackPiecesForDeactivation.clear();
}

void TrackController::DeactivateAll() {
    // The list itself is left alone, so the pieces still count as laid until the caller clears it,
    // as Restart and ChangeCity do.
    for (TrackPieceEditor* piece : activeTrackPieces)
        piece->Deactivate();
}

void TrackController::DeactivateTrackPieces() {
    StopAllRoutines();
    DeactivateAll();
}

// ---- Runs and cities ----------------------------------------------------------------------------

void TrackController::Restart(bool race) {
    // Placing routines still in progress would switch on objects of pieces no longer laid.
    StopAllRoutines();
    // All three tracks are reset while their pointers are still set; the special ones are dropped
    // just below.
    if (mainTrack != nullptr) mainTrack->Restart();
    if (specialTrack != nullptr) specialTrack->Restart();
    if (oldSpecialTrack != nullptr) oldSpecialTrack->Restart();
    // The start city may have another order than the last city, so the special partner must be
    // looked up again.
    tempSpecialTrack = nullptr;
    specialTrack = nullptr;
    oldSpecialTrack = nullptr;
    mainTrackData.Reset();
    lastFlypackSpawnZ = 0.0f;
    lastSpringJumpSpawnZ = 0.0f;
    allowSpecial = 0;
    SetStartCity(race);
    DeactivateAll();
    // DeactivateAll walks this list, so it can be emptied only afterwards.
    activeTrackPieces.clear();
    firstTrackPiece = true;
    reportedNothingToLay = false;
}

// Makes in advance what laying a whole race sub-scene uses. Several object lines can share a pool,
// so their counts are summed per pool before warming: lines of 10 and 15 objects on one pool ask
// for 25 in one call, where separate calls would not give the total.
void TrackController::PrepareRacePieces(const SubScene* subScene) {
    if (subScene == nullptr) return;
    std::vector<std::pair<SpawnPool*, int>> needs;
    size_t pieceCount = 0;
    for (const auto& [type, pieces] : subScene->TrackPieces()) {
        pieceCount += pieces.size();
        for (TrackPieceEditor* piece : pieces) {
            if (piece == nullptr) continue;
            piece->ReserveHiddenObstacles();
            for (const ObjectLine* line : piece->gameObject()->GetComponentsInChildren<ObjectLine>(true)) {
                SpawnPool* pool = line->pool != nullptr ? line->pool : CoinPlacer::FindPool(line->poolName);
                if (pool == nullptr) continue;
                auto it = std::find_if(needs.begin(), needs.end(),
                                       [pool](const auto& n) { return n.first == pool; });
                // Insertion can move the list's memory, so the iterator is taken afresh from its
                // result.
                if (it == needs.end()) it = needs.insert(needs.end(), {pool, 0});
                it->second += line->ObjectCount();
            }
        }
    }
    for (const auto& [pool, count] : needs)
        pool->Prewarm(count);
    activeTrackPieces.reserve(pieceCount);
}

// Chooses the first city: by scene name for a race or in debug mode, otherwise the ordinary city
// with order 0. When none matches, mainTrack and the candidate set keep their previous values.
void TrackController::SetStartCity(bool race) {
    const GlobalInit* init = GlobalInit::Instance();
    Track* start = nullptr;
    if (race) {
        const std::string name = init != nullptr ? init->raceSceneName : "Race";
        start = FindTrack(
            [](const City& c, const void* n) { return c.sceneName == *static_cast<const std::string*>(n); },
            &name);
    } else if (init != nullptr && init->debug) {
        start = FindTrack(
            [](const City& c, const void* n) { return c.sceneName == *static_cast<const std::string*>(n); },
            &init->citySceneName_Debug);
    } else {
        start = FindTrack([](const City& c, const void*) { return c.order == 0 && !c.special; }, nullptr);
    }
    if (start == nullptr) {
        Debug::LogError("The Cities's orders do not have 0!!!");
        return;
    }
    mainTrack = start;
    Shader::SetGlobalVector("_Distort", start->GetCity()->distort);
    const Record* record = Record::Instance();
    // In a race the race index is the sub-scene's key; without a record the race uses key 0.
    SubScene* subScene = race ? start->GetSubSceneByName(record != nullptr ? record->currentRaceIndex : 0)
                              : start->DefaultSubscene();
    trackPieces.SetTrackPieces(subScene);
    // A race track is laid whole and kept until the finish: what laying it needs is made now, while
    // the race is being matched, so that the race itself allocates nothing.
    if (race) PrepareRacePieces(subScene);
    allowSpecial = 0;
    start->ChangeBackgroundMusic(true);
    trackPieces.Initialize(0.0f, race);
}

float TrackController::ChangeToNextCity(bool isContinue) {
    if (mainTrack != nullptr) {
        // Once-only sub-scenes of the city being left become valid again, so that a later visit
        // can use them.
        for (auto& [key, sub] : mainTrack->subScenes)
            if (sub->once) sub->SetValid(true);
    }
    const int order = nextTrackOrder;
    Track* next = FindTrack(
        [](const City& c, const void* o) { return !c.special && c.order == *static_cast<const int*>(o); },
        &order);
    GameDataInfo::Instance().isScreenChange = true;
    if (next == nullptr) {
        Debug::LogError(std::to_string(nextTrackOrder) + " has not exit!!!");
        // Without a matching city the run stays where it is, and the caller gets the main track's
        // present end.
        return mainTrackData.trackPieceZ;
    }
    return ChangeCity(next, isContinue);
}

// Makes another city the main track, lays its first piece and returns the z where that piece
// starts. Whatever is needed from the old city is read first, and its routines are stopped before
// its pieces are switched off.
float TrackController::ChangeCity(Track* track, bool isContinue) {
    if (track == nullptr) return currentTrackData().trackPieceZ;
    // Read while the old track is still current, which may be a special one whose end lies further
    // on than the main track's.
    const float oldZ = currentTrackData().trackPieceZ;
    const bool leftTheMine =
        mainTrack != nullptr && mainTrack->GetCity() != nullptr && mainTrack->GetCity()->cityName == "Mine";
    if (mainTrack != nullptr) mainTrack->Restart();
    if (specialTrack != nullptr) specialTrack->Restart();
    specialTrack = nullptr;
    mainTrack = track;
    tempSpecialTrack = nullptr;
    if (track->GetCity() != nullptr) Shader::SetGlobalVector("_Distort", track->GetCity()->distort);
    // SetSkyBg takes the city from mainTrack, so it must follow the assignment above.
    SetSkyBg(leftTheMine ? 0.0f : 1.0f);
    TrackData& d = mainTrackData;
    if (isContinue) {
        // Going on from 5000, the change distances count from 5000 and the first piece stands at
        // 5180. Otherwise the first piece stands at 180 and the track's root is moved to its own
        // place.
        d.lastCityZ = d.lastSubsceneZ = d.lastPortalZ = oldZ;
        d.trackPieceZ = d.localTrackPieceZ = d.lastSpecialZ = oldZ + kCityGap;
    } else {
        d.lastCityZ = d.lastSubsceneZ = d.lastPortalZ = kCityGap;
        d.trackPieceZ = d.localTrackPieceZ = d.lastSpecialZ = kCityGap;
        track->SetTrackPosition();
    }
    StopAllRoutines();
    DeactivateAll();
    lastFlypackSpawnZ = 0.0f;
    lastSpringJumpSpawnZ = 0.0f;
    allowSpecial = 0;
    activeTrackPieces.clear();
    trackPieces.SetTrackPieces(track->DefaultSubscene());
    trackPieces.Initialize(1.0f, false);
    // Taken before laying, because LayTrackPiece moves trackPieceZ to the end of the first piece.
    const float start = d.trackPieceZ;
    TrackPieceEditor* first = trackPieces.GetRandomActive();
    if (first != nullptr)
        LayTrackPiece(first, false);
    else
        ReportNothingToLay(track->cityName + " has no first piece");
    track->ChangeBackgroundMusic(false);
    return start;
}

// ---- Questions ----------------------------------------------------------------------------------

SubScene* TrackController::GetCurrentSubScene() const {
    Track* t = currentTrack();
    return t != nullptr ? t->CurrentSubScene() : nullptr;
}

City* TrackController::GetCurrentCity() const {
    Track* t = currentTrack();
    return t != nullptr ? t->GetCity() : nullptr;
}

bool TrackController::AllowFlypack() const {
    const SubScene* s = GetCurrentSubScene();
    return s != nullptr && s->allowFlypack;
}

bool TrackController::CanLayFlight() const {
    return trackPieces.HasFlightPieces();
}

int TrackController::NumberOfTracks() const {
    Track* t = currentTrack();
    return t != nullptr ? t->numberOfTracks : 3;
}

Vector3 TrackController::GetPosition(float x, float z) const {
    Track* t = currentTrack();
    // x counts from the left marker. Without a track the marker is taken to be at -20, so x = 20
    // gives world x 0, the middle of three lanes 20 apart.
    return t != nullptr ? t->GetPosition(x, z) : Vector3(x - 20.0f, 0.68f, z);
}

float TrackController::GetTrackX(int trackIndex) const {
    Track* t = currentTrack();
    // Without a track, lanes keep the default spacing so that they match GetPosition's fallback.
    return t != nullptr ? t->GetTrackX(trackIndex) : GetTrackSpacing() * static_cast<float>(trackIndex);
}

float TrackController::GetTrackSpacing() const {
    Track* t = currentTrack();
    return t != nullptr ? t->trackSpacing : 20.0f;
}

float TrackController::GetLastCheckPoint(float characterZ) {
    // Only the tutorial piece is asked. Outside the tutorial, or once that piece is no longer
    // laid, the answer is 0.
    if (IsRunningOnTutorialTrack()) {
        for (TrackPieceEditor* piece : activeTrackPieces)
            if (piece->trackPieceType == TrackPieceType::Tutorial)
                return piece->GetLastCheckPoint(characterZ);
    }
    Debug::Log("No checkpoints in track");
    return 0.0f;
}

// The first laid piece that has a check point ahead answers, in the order of laying. `out` is
// meaningful only when the result is true.
bool TrackController::GetNextCheckPoint(float characterZ, TrackCheckPoint& out) const {
    for (TrackPieceEditor* piece : activeTrackPieces) {
        if (!piece->CheckPoints.empty() && piece->GetNextCheckPoint(characterZ, out)) return true;
    }
    return false;
}

void TrackController::SetCharacterPosition(BasePlayer* character, float over) {
    if (character == nullptr) return;
    // The player keeps its own track coordinates, so z is updated there first and the transform is
    // derived from it; with over = 100 the player stands at track z 190.
    character->z = over + 90.0f;
    character->transform()->SetPosition(GetPosition(character->x, character->z));
}

void TrackController::SetCharacterPosition(Transform* character, float over) {
    if (character == nullptr) return;
    // A bare transform knows only its world x, so the offset from the left marker is worked out
    // first. World x 0 with the marker at -20 gives 20, and GetPosition turns that back into 0, so
    // the sideways place is kept.
    const float across = character->position().x - GetPosition(0.0f, 0.0f).x;
    character->SetPosition(GetPosition(across, over + 90.0f));
}

void TrackController::SetSkyBg(float rate) {
    if (mainTrack == nullptr) return;
    if (InitAssets* assets = InitAssets::Instance()) assets->SetDifferentSky(mainTrack->GetCity(), rate);
}

bool TrackController::IsLowPriority(const GameObject* obj) {
    return obj->layer() != kFirstLayer;
}

bool TrackController::Compare(const TrackObject* x, const TrackObject* y) {
    return x->transform()->position().z < y->transform()->position().z;
}

// Objects on the first layer come before all others, whatever their z; within each of the two
// groups the smaller z comes first.
bool TrackController::Compare(const SceneObjectWrapper& x, const SceneObjectWrapper& y) {
    const int xLayer = x.gameObject->layer();
    const int yLayer = y.gameObject->layer();
    if ((xLayer == kFirstLayer) != (yLayer == kFirstLayer)) return xLayer == kFirstLayer;
    return x.z < y.z;
}

// ---- Activation ---------------------------------------------------------------------------------

Routine TrackController::PerformRecursiveRandomizer(GameObject* parent, bool sortSpawnUpgrades) {
    // Walks the piece breadth first, gathers the objects to switch on, sorts them and activates a
    // few per frame. Spawn upgrades are set aside and resolved at the end. The lists are borrowed
    // per routine, because several pieces can be in progress at once and each keeps its lists
    // across frames.
    std::vector<SceneObjectWrapper> activation = Borrow(spareActivations);
    std::vector<SelectorWrapper> spawnPoints = Borrow(spareSpawnPoints);
    // The walk ends within this step, so the shared scratch list is never held across frames.
    objectsToVisit.clear();
    objectsToVisit.push_back(parent);
    // The walk goes by index because the list grows, and may move in memory, while it is being
    // read.
    for (size_t head = 0; head < objectsToVisit.size(); ++head) {
        GameObject* o = objectsToVisit[head];
        if (sortSpawnUpgrades) {
            if (SpawnUpgrade* spawn = o->GetComponent<SpawnUpgrade>()) {
                spawnPoints.push_back(
                    {o, o->transform()->position().z, spawn, static_cast<int>(spawnPoints.size())});
                // Neither the spawn upgrade nor anything below it is walked here; its own
                // randomizer decides later what is switched on.
                continue;
            }
        }
        // The offset is chosen before z is read, so that the sort sees the object where it will
        // stand.
        if (SelectorOffset* offset = o->GetComponent<SelectorOffset>()) offset->ChooseRandomOffset();
        activation.push_back({o, o->transform()->position().z, static_cast<int>(activation.size())});
        // A randomizer is handed the list in place of its children being added, so children it
        // does not pick are neither walked nor switched on here.
        if (Randomizer* r = o->GetComponent<Randomizer>()) {
            r->PerformRandomizer(objectsToVisit);
        } else {
            for (Transform* child : o->transform()->children())
                objectsToVisit.push_back(child->gameObject());
        }
    }
    objectsToVisit.clear();
    // A stable order by walk place, without the buffer a stable sort allocates.
    const auto inWalkOrder = [](const auto& x, const auto& y) {
        if (Compare(x, y)) return true;
        // Objects equal in layer and z keep their walk order: of visits 3 and 7, number 3 goes
        // first.
        return !Compare(y, x) && x.visit < y.visit;
    };
    std::sort(activation.begin(), activation.end(), inWalkOrder);
    for (size_t i = 0; i < activation.size(); ++i) {
        activation[i].gameObject->SetActive(true);
        // Ten objects take three frames, waiting after the 4th and 8th. The second test saves a
        // useless wait when the last object completes a group: eight objects wait only once.
        if ((i + 1) % kActivationsPerFrame == 0 && i + 1 < activation.size()) co_await NextFrame{};
    }
    if (!spawnPoints.empty()) {
        std::sort(spawnPoints.begin(), spawnPoints.end(), inWalkOrder);
        // The shared list is used again for the objects the spawn upgrades pick. No wait may be
        // put between here and the clear below, or another piece's routine could overwrite it.
        objectsToVisit.clear();
        for (const SelectorWrapper& s : spawnPoints)
            s.Selector->PerformRandomizer(objectsToVisit);
        for (GameObject* o : objectsToVisit)
            o->SetActive(true);
        objectsToVisit.clear();
    }
    GiveBack(spareActivations, activation);
    GiveBack(spareSpawnPoints, spawnPoints);
}

Routine TrackController::LayTrackPieceAsync(TrackPieceEditor* trackPiece, bool) {
    // Must finish first: only after the random choices is it settled which objects of the piece
    // are active.
    co_await PerformRecursiveRandomizer(trackPiece->gameObject(), true);
    trackPiece->OrderObjects();
    // The loop stays inside this list across frames, so neither the list nor the piece may change
    // or go away while the routine waits. ForgetPiece stops the routines for that reason.
    for (TrackObject* o : trackPiece->objects) {
        // Objects the randomizers left out are passed over without costing a frame; each active
        // one takes a frame of its own.
        if (!o->gameObject()->activeInHierarchy()) continue;
        o->Activate();
        co_await NextFrame{};
    }
    if (Bridge* bridge = trackPiece->GetComponent<Bridge>()) bridge->Reset();
}
