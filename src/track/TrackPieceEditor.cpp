/*
 * Readies a piece of track when it wakes, hides and restores its obstacles during a run, and
 * answers questions about its extent and checkpoints. Waking sorts the checkpoints by z, which the
 * lookups rely on, and reserves the lists used mid-run. Hiding lowers an obstacle far below the
 * track and records its local position, from which it is restored singly or together with the
 * others.
 */
#include "track/TrackPieceEditor.h"

#include "track/objects/ObjectJumpCurve.h"

#include <algorithm>
#include <limits>

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "character/Helmet.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"
#include "track/Randomizer.h"
#include "track/Track.h"
#include "track/TrackController.h"
#include "track/objects/FlagObject.h"
#include "track/objects/HideRoof_run.h"
#include "track/objects/ObjectJumpCurve.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

constexpr int kNeverHiddenLayer = 16;
constexpr float kHiddenHeight = -1000.0f;

// Returns false only when the value is not a list; a bad entry is reported and skipped, and a
// missing or wrongly typed field keeps its default.
bool ReadCheckPoints(TrackPieceEditor& piece, const SceneJson& v, LoadContext& ctx) {
    if (!v.is_array()) {
        ctx.Error("expected a list of checkpoints");
        return false;
    }
    piece.CheckPoints.clear();
    for (const SceneJson& e : v) {
        if (!e.is_object()) {
            ctx.Error("a checkpoint is not an object");
            continue;
        }
        TrackCheckPoint cp;
        if (e.contains("TrackNumber") && e["TrackNumber"].is_number_integer())
            cp.TrackNumber = e["TrackNumber"];
        if (e.contains("y") && e["y"].is_number()) cp.y = e["y"];
        if (e.contains("Z") && e["Z"].is_number()) cp.Z = e["Z"];
        piece.CheckPoints.push_back(cp);
    }
    return true;
}

const bool registered = [] {
    ComponentRegistry::Register<TrackPieceEditor>("TrackPieceEditor")
        .Field("key", &TrackPieceEditor::key)
        .Field("subscene", &TrackPieceEditor::subscene)
        .Field("trackPieceType", &TrackPieceEditor::trackPieceType)
        .Field("zSize", &TrackPieceEditor::zSize)
        .Field("probability", &TrackPieceEditor::probability)
        .Field("zMinimum", &TrackPieceEditor::zMinimum)
        .Field("zMaximumActive", &TrackPieceEditor::zMaximumActive)
        .Field("zMaximum", &TrackPieceEditor::zMaximum)
        .Custom("CheckPoints", ReadCheckPoints)
        .Field("isThiefPiece", &TrackPieceEditor::isThiefPiece)
        .Field("thiefPieceSpace", &TrackPieceEditor::thiefPieceSpace)
        .Field("isNoBridgePiece", &TrackPieceEditor::isNoBridgePiece)
        .Field("playableDirector", &TrackPieceEditor::playableDirector)
        .Field("camera", &TrackPieceEditor::camera)
        .Field("cantReplaceByMarathon", &TrackPieceEditor::cantReplaceByMarathon);
    return true;
}();

}  // namespace

void TrackPieceEditor::Awake() {
    hasInited = false;
    objects = gameObject()->GetComponentsInChildren<TrackObject>(true);
    // With no active maximum the window never closes, since the test against zMaximum then holds
    // for any ordinary distance.
    if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();
    if (Track* track = transform()->root()->gameObject()->GetComponent<Track>()) {
        owner = track;
        track->AddToChunks(this);
    }
    for (Randomizer* r : gameObject()->GetComponentsInChildren<Randomizer>(true))
        r->InitializeRandomizer();
    // The lookups return the first match of their scan, which is the nearest checkpoint only when
    // Z ascends.
    std::stable_sort(CheckPoints.begin(), CheckPoints.end(),
                     [](const TrackCheckPoint& a, const TrackCheckPoint& b) { return a.Z < b.Z; });
    OrderObjects();
    // Obstacles are hidden as the piece is laid, in the middle of a run: their list has room now.
    ReserveHiddenObstacles();
    // An arc in a variant first shown mid-run wakes then: its room is made now.
    for (ObjectJumpCurve* arc : gameObject()->GetComponentsInChildren<ObjectJumpCurve>(true))
        arc->ReserveCoins();
}

void TrackPieceEditor::OnDestroy() {
    // The generator holds raw pointers to its pieces, so it must drop this one before the memory
    // goes.
    if (TrackController* tc = TrackController::Instance()) tc->ForgetPiece(this);
    if (Track* track = owner.Get()) track->RemoveFromChunks(this);
}

void TrackPieceEditor::OrderObjects() {
    // One sort by world z is enough: moving the whole piece along the track shifts its objects
    // alike and keeps their order.
    if (objectsOrdered) return;
    std::stable_sort(objects.begin(), objects.end(), [](TrackObject* a, TrackObject* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    objectsOrdered = true;
}

void TrackPieceEditor::Init() {
    // Set before the early returns, so a piece without a timeline or without a runner also counts
    // as initialised.
    hasInited = true;
    if (playableDirector == nullptr || !playableDirector->playableAsset()) return;
    const Character* runner = Character::Instance();
    CharacterModel* model = runner != nullptr ? runner->characterModel : nullptr;
    if (model == nullptr) return;
    // The runner's model plays its clips through its animation component when it has no animator.
    Object* animator = model->GetComponentInChildren<Animator>(true);
    if (animator == nullptr) animator = model->GetAnimation();
    if (animator == nullptr) return;
    const TimelineAsset& asset = *playableDirector->playableAsset();
    for (int i = 0; i < asset.trackCount(); ++i) {
        const TimelineTrack* track = asset.track(i);
        // The runner is not part of the piece, so its animator is bound at run time to the
        // animation tracks named Character.
        if (track != nullptr && track->type() == TrackType::Animation && track->name() == "Character")
            playableDirector->SetGenericBinding(track, animator);
    }
}

void TrackPieceEditor::Deactivate() {
    for (TrackObject* o : objects)
        o->Deactivate();
    if (playableDirector != nullptr) {
        playableDirector->Stop();
        if (camera != nullptr) camera->SetEnabled(false);
    }
}

bool TrackPieceEditor::IsHidden(const Transform* t) const {
    return std::any_of(hiddenObstacles.begin(), hiddenObstacles.end(),
                       [t](const HiddenPlace& h) { return h.key == t; });
}

void TrackPieceEditor::ReserveHiddenObstacles() {
    // The obstacles are its flagged objects and the roofs that hide themselves; a few more for the
    // obstacles the runner hides on its own.
    hiddenObstacles.reserve(gameObject()->GetComponentsInChildren<FlagObject>(true).size() +
                            gameObject()->GetComponentsInChildren<HideRoof_run>(true).size() + 4);
}

void TrackPieceEditor::Hide(Transform* t) {
    // Only the first hide records the place. For an obstacle at y 2, a second record would hold
    // -1000 and restoring from it would leave the obstacle down there.
    if (!IsHidden(t)) hiddenObstacles.push_back(HiddenPlace{t, t, t->localPosition()});
    const Vector3 p = t->localPosition();
    t->SetLocalPosition(Vector3(p.x, kHiddenHeight, p.z));
}

void TrackPieceEditor::DeactivateObstacle(Transform* t) {
    if (t == nullptr || t->gameObject()->layer() == kNeverHiddenLayer) return;
    Hide(t);
}

void TrackPieceEditor::ActivateObstacle(Transform* t) {
    if (t == nullptr || t->gameObject()->layer() == kNeverHiddenLayer) return;
    auto it = std::find_if(hiddenObstacles.begin(), hiddenObstacles.end(),
                           [t](const HiddenPlace& h) { return h.key == t; });
    if (it == hiddenObstacles.end()) return;
    t->SetLocalPosition(it->localPosition);
    hiddenObstacles.erase(it);
}

void TrackPieceEditor::DeactivateObstacles(float maxZ) {
    DeactivateObstaclesIn(transform(), maxZ);
}

void TrackPieceEditor::DeactivateObstaclesIn(Transform* parent, float maxZ) {
    for (Transform* child : parent->children()) {
        GameObject* go = child->gameObject();
        // A flagged object is moved as a whole with its children, so the walk goes deeper only
        // below unflagged ones.
        if (go->GetComponent<FlagObject>() == nullptr) {
            DeactivateObstaclesIn(child, maxZ);
            continue;
        }
        const Collider* c = go->GetComponent<Collider>();
        // The near edge decides: a collider from z 95 to 110 is hidden for maxZ 100 although its
        // centre lies beyond.
        const float leading = c != nullptr ? c->bounds().min().z : child->position().z;
        if (leading < maxZ && go->layer() != kNeverHiddenLayer && !CheckFly(child)) Hide(child);
    }
}

bool TrackPieceEditor::IsHiddenObstacle(const Transform* t) {
    const TrackPieceEditor* piece = t != nullptr ? t->GetComponentInParent<TrackPieceEditor>() : nullptr;
    if (piece == nullptr || piece->hiddenObstacles.empty()) return false;
    // A hidden parent takes its children down with it, so each ancestor below the piece is checked
    // too.
    for (const Transform* a = t; a != nullptr && a != piece->transform(); a = a->parent())
        if (piece->IsHidden(a)) return true;
    return false;
}

void TrackPieceEditor::RestoreHiddenObstacles() {
    for (HiddenPlace& place : hiddenObstacles) {
        if (Transform* live = place.handle.Get()) live->SetLocalPosition(place.localPosition);
    }
    // Clearing keeps the capacity, so the room reserved in Awake lasts for the next time the piece
    // is laid.
    hiddenObstacles.clear();
}

bool TrackPieceEditor::CheckFly(Transform* t) const {
    const Helmet* helmet = Helmet::Instance();
    if (t == nullptr || helmet == nullptr || helmet->FlyObjects.empty()) return false;
    if (std::find(helmet->FlyObjects.begin(), helmet->FlyObjects.end(), t) != helmet->FlyObjects.end())
        return true;
    // Hiding lowers the whole subtree, so one listed descendant is enough to keep the parent in
    // place.
    for (Transform* child : t->children())
        if (CheckFly(child)) return true;
    return false;
}

bool TrackPieceEditor::CheckIfOnTrackPiece(float z) const {
    const float start = transform()->position().z;
    // Half-open, so a seam belongs to one piece: with start 100 and zSize 50, z 100 is on it and
    // 150 is not.
    return start <= z && z < start + zSize;
}

float TrackPieceEditor::GetLastCheckPoint(float characterZ) const {
    if (CheckPoints.empty()) return 0.0f;
    // Compares with the checkpoints' own Z, without the piece's start. The loop stops at index 1,
    // as an unsigned index would wrap below 0, and the first checkpoint answers for anything
    // earlier. With checkpoints at 0, 40 and 90, 50 gives 40.
    for (size_t i = CheckPoints.size() - 1; i >= 1; --i) {
        if (CheckPoints[i].Z <= characterZ) return CheckPoints[i].Z;
    }
    return CheckPoints.front().Z;
}

const TrackCheckPoint* TrackPieceEditor::GetLastCheckPoint_Number(float characterZ) const {
    if (CheckPoints.empty()) return nullptr;
    const float start = transform()->position().z;
    for (size_t i = CheckPoints.size() - 1; i >= 1; --i) {
        // Here characterZ is a world z, so start is added. The returned pointer refers into
        // CheckPoints and holds only while that list is unchanged.
        if (start + CheckPoints[i].Z <= characterZ) return &CheckPoints[i];
    }
    return &CheckPoints.front();
}

bool TrackPieceEditor::GetNextCheckPoint(float characterZ, TrackCheckPoint& out) const {
    const float start = transform()->position().z;
    for (const TrackCheckPoint& cp : CheckPoints) {
        if (start + cp.Z >= characterZ) {
            // The copy carries a world z, and 0 in place of the track number: start 300 and Z 40
            // give 340.
            out = TrackCheckPoint{0, cp.y, start + cp.Z};
            return true;
        }
    }
    return false;
}

void TrackPieceEditor::OnRunnerReachedThiefPiece() {
    // Delays the piece's next admission: start 1200 and thiefPieceSpace 500 give a zMinimum of
    // 1700. This can break the source list's order by zMinimum, which is why TrackPieceController
    // holds thief pieces back.
    if (isThiefPiece) zMinimum = transform()->position().z + thiefPieceSpace;
}
