/*
 * Keeps the active colliders with cached world shapes and bounds, files them in a uniform grid,
 * and answers rays, character moves and trigger overlaps from it. Sync is the one place that
 * refreshes a cached shape, by comparing the transform's matrix with a stored copy. Each fixed
 * step runs SyncAll over all that moved, then FindPairs, which compares this step's contacts with
 * the last step's, then Deliver, which calls the behaviours. Between steps, rays and moves refresh
 * just the colliders in recent_. Move also logs the legs of its path, which the next step sweeps
 * for triggers.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// A step's controller passes kept apart for the trigger sweep; beyond it a pass joins the one before.
constexpr size_t kMoveSegments = 256;

constexpr int64_t kMaxCellsPerCollider = 512;  // bigger colliders go to the list every query tests
constexpr int64_t kMaxCellsPerQuery = 4096;    // bigger queries test every collider instead
constexpr int kMaxRayCells = 8192;
// Far coordinates share the border cells. A range spans at most 2 * 1048575 + 1 = 2097151 cells
// per axis, and the product of three such spans still fits the int64_t cell counts below.
constexpr int kCellLimit = (1 << 20) - 1;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool FiniteBounds(const Bounds& b) {
    return Finite(b.center) && Finite(b.extents);
}

// Floor keeps negative positions in their own cells: -0.5 with a cell size of 1 gives -1, where a
// cast alone would give 0. The clamp comes before the cast because converting an out-of-range
// float to int is undefined; v must not be NaN.
int CellIndex(float v, float cellSize) {
    const float c = std::floor(v / cellSize);
    return static_cast<int>(std::clamp(c, static_cast<float>(-kCellLimit), static_cast<float>(kCellLimit)));
}

// Clips the ray's span [t0, t1] to a box; false when the ray misses it.
bool ClipToBox(const Vector3& o, const Vector3& d, const Bounds& box, float& t0, float& t1) {
    const Vector3 mn = box.min();
    const Vector3 mx = box.max();
    // Plain arrays: every ray comes through here.
    const float lo[3] = {mn.x, mn.y, mn.z};
    const float hi[3] = {mx.x, mx.y, mx.z};
    const float ov[3] = {o.x, o.y, o.z};
    const float dv[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        const float oi = ov[i];
        const float di = dv[i];
        // A ray running along this pair of faces can't enter or leave through them, so it is
        // between them for its whole length or misses. This also avoids dividing by zero.
        if (std::fabs(di) < 1e-12f) {
            if (oi < lo[i] || oi > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - oi) / di;
        float b = (hi[i] - oi) / di;
        if (a > b) std::swap(a, b);
        // The span shrinks to the part inside all the face pairs seen so far: 0..10 against faces
        // met at 4 and 6 becomes 4..6. It is empty once t0 passes t1.
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// Equal distances fall back to the instance ID, so the order of hits doesn't depend on the order
// in which the grid cells were walked.
bool HitBefore(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Room for a busy scene's bookkeeping up front: these lists only grow at a new peak, which would
    // otherwise come in the middle of a run (the first magnet among a field of coins).
    constexpr size_t kColliders = 4096;
    constexpr size_t kPairs = 512;
    entries_.reserve(kColliders);
    large_.reserve(64);
    recent_.reserve(kColliders);
    moved_.reserve(kColliders);
    dynamic_.reserve(64);
    controllers_.reserve(16);
    scratch_.reserve(kPairs);
    pairs_.reserve(kPairs);
    found_.reserve(kPairs);
    exits_.reserve(kPairs);
    enters_.reserve(kPairs);
    passExits_.reserve(kPairs);
    hitScratch_.reserve(kPairs);
    moveSegments_.reserve(kMoveSegments);
    due_.reserve(kColliders);
    // The first SyncAll then builds the union of all bounds from scratch.
    unionStale_ = true;
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    static bool registered = false;
    if (!registered) {
        // Set before AddSystem, so a call to Get from inside it would return the world without
        // registering it twice.
        registered = true;
        Engine::AddSystem(&world);
    }
    return world;
}

// Climbs from the collider's own object through its parents and returns the nearest controller or
// rigidbody; on one object, the component listed first wins. Null means the collider has no body
// and stays out of dynamic_.
Component* PhysicsWorld::FindBody(const Collider* c) {
    for (Transform* t = c->transform(); t != nullptr; t = t->parent()) {
        for (const auto& comp : t->gameObject()->components()) {
            if (comp->IsDestroyPending()) continue;
            if (dynamic_cast<CharacterController*>(comp.get()) != nullptr ||
                dynamic_cast<Rigidbody*>(comp.get()))
                return comp.get();
        }
    }
    return nullptr;
}

// True just for a controller with detectCollisions off. No identity is tested here, so FindPairs
// and Move compare the colliders themselves.
bool PhysicsWorld::SameOrHidden(const Collider* c) {
    return c->controller_ && !static_cast<const CharacterController*>(c)->detectCollisions();
}

// ---- bookkeeping ---------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
    if (c->activeIndex_ >= 0) return;
    c->activeIndex_ = static_cast<int>(entries_.size());
    Entry e{};
    e.transform = c->transform();
    e.collider = c;
    ++e.transform->moveWatchers_;         // Sync below reads it clean; its next change is heard
    std::memset(e.m, 0xff, sizeof(e.m));  // NaN: never equal to a real matrix
    entries_.push_back(e);
    c->syncedVersion_ = c->shapeVersion_ - 1;  // forces a full refresh
    c->bodyEpoch_ = 0;
    c->body_ = nullptr;
    c->bodyController_ = nullptr;
    // With no earlier position to sweep from, the first step tests the collider where it stands.
    c->hasPrevious_ = false;
    c->sweepThisStep_ = false;
    // Sync looks the entry up through activeIndex_, so both must be in place by now. MarkChanged
    // then keeps the newcomer refreshed by queries until the next SyncAll.
    Sync(c);
    MarkChanged(c);
    if (c->controller_) controllers_.push_back(static_cast<CharacterController*>(c));
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->activeIndex_ < 0) return;
    recentFresh_ = false;
    RemoveFromCells(c);
    const size_t index = static_cast<size_t>(c->activeIndex_);
    --entries_[index].transform->moveWatchers_;
    // Reads the entry's old bounds, so it has to run before the entry is overwritten.
    LeaveUnion(entries_[index]);
    // The last entry fills the hole and its collider's index follows: with five entries, removing
    // index 1 moves entry 4 there. If c is itself the last, this writes its own index back, which
    // is why activeIndex_ becomes -1 only afterwards.
    entries_[index] = entries_.back();
    entries_[index].collider->activeIndex_ = static_cast<int>(index);
    entries_.pop_back();
    c->activeIndex_ = -1;
    if (c->recent_) {
        std::erase(recent_, c);
        c->recent_ = false;
    }
    // A matching round number means c is listed in moved_, which saves searching that list for a
    // collider that didn't change this round.
    if (c->changedRound_ == round_) {
        std::erase(moved_, c);
        c->changedRound_ = 0;
    }
    // A non-null body_ stands for membership in dynamic_, a rule Rebody keeps, so it must be read
    // before it is cleared.
    if (c->body_ != nullptr) std::erase(dynamic_, c);
    c->body_ = nullptr;
    c->bodyController_ = nullptr;
    if (c->controller_) std::erase(controllers_, static_cast<CharacterController*>(c));
    // Forgetting the pairs is what makes a disabled collider fire no exit.
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

// Lowers recentFresh_ even when c is already listed, so the next query refreshes the list again.
// The recent_ flag on the collider keeps it from being listed twice.
void PhysicsWorld::MarkChanged(Collider* c) {
    recentFresh_ = false;
    if (c->activeIndex_ < 0 || c->recent_) return;
    c->recent_ = true;
    recent_.push_back(c);
}

// Looks the body up again and touches dynamic_ only when c gains its first body or loses its last;
// swapping one body for another leaves its place in the list alone.
void PhysicsWorld::Rebody(Collider* c, Entry& e) {
    const bool had = c->body_ != nullptr;
    c->body_ = FindBody(c);
    c->bodyController_ = dynamic_cast<CharacterController*>(c->body_);
    c->bodyEpoch_ = bodyEpoch_;
    e.parent = e.transform->parent();
    const bool has = c->body_ != nullptr;
    if (has && !had) dynamic_.push_back(c);
    if (had && !has) std::erase(dynamic_, c);
}

// Refreshes the cached shape, bounds, cells and union if the matrix or the shape version changed,
// and returns whether it did. The collider must be active, as its index is used unchecked.
bool PhysicsWorld::Sync(Collider* c) {
    Entry& e = entries_[static_cast<size_t>(c->activeIndex_)];
    Transform* t = e.transform;
    const Matrix4x4& m = t->localToWorldMatrix();
    // Comes before the early return because reparenting can change the body while the world matrix
    // stays the same.
    if (c->bodyEpoch_ != bodyEpoch_ || e.parent != t->parent()) Rebody(c, e);
    // Comparing bytes lets the 0xff fill from Add count as a change. A 0.0 that became -0.0 merely
    // costs an extra refresh, and a matrix holding NaN still matches its own copy.
    const bool moved = std::memcmp(m.m, e.m, sizeof(e.m)) != 0;
    const bool reshaped = c->syncedVersion_ != c->shapeVersion_;
    if (!moved && !reshaped) return false;
    std::memcpy(e.m, m.m, sizeof(e.m));
    c->syncedVersion_ = c->shapeVersion_;
    c->shape_ = c->ComputeWorldShape();
    c->aabb_ = c->shape_.Aabb();
    // Must see the old finite, lo and hi, which the next lines replace.
    LeaveUnion(e);
    e.finite = FiniteBounds(c->aabb_);
    const Vector3 lo = c->aabb_.min();
    const Vector3 hi = c->aabb_.max();
    e.lo[0] = lo.x, e.lo[1] = lo.y, e.lo[2] = lo.z;
    e.hi[0] = hi.x, e.hi[1] = hi.y, e.hi[2] = hi.z;
    JoinUnion(e);
    UpdateCells(c);
    // Between full refreshes occupied_ can only grow, so a ray doesn't skip a collider's new
    // place; SyncAll makes it tight again. Bounds that aren't finite stay out, as those colliders
    // sit in large_, which rays test separately.
    if (e.finite) {
        if (hasOccupied_) {
            occupied_.Encapsulate(c->aabb_);
        } else {
            occupied_ = c->aabb_;
            hasOccupied_ = true;
        }
    }
    if (c->changedRound_ != round_) {
        c->changedRound_ = round_;
        moved_.push_back(c);
    }
    return true;
}

// Repeated queries cost one comparison as long as the list, the pose counter and the body epoch
// are unchanged. A collider outside recent_ that moves between steps is seen where it was last
// synced, unless MarkChanged puts it on the list.
void PhysicsWorld::SyncRecent() {
    if (recentFresh_ && recentPose_ == State().poseChanges && recentEpoch_ == bodyEpoch_) return;
    for (size_t i = 0; i < recent_.size(); ++i)
        Sync(recent_[i]);
    recentFresh_ = true;
    recentPose_ = State().poseChanges;
    recentEpoch_ = bodyEpoch_;
}

// Bounds strictly inside the union can go without changing it, while bounds that reach a face may
// be what held that face out. With a union of 0..100 on x, losing 40..42 changes nothing, but
// losing 98..100 calls for a rebuild.
void PhysicsWorld::LeaveUnion(const Entry& e) {
    if (!e.finite || unionStale_) return;
    for (int k = 0; k < 3; ++k)
        if (e.lo[k] <= unionLo_[k] || e.hi[k] >= unionHi_[k]) unionStale_ = true;
}

void PhysicsWorld::JoinUnion(const Entry& e) {
    if (!e.finite) return;
    for (int k = 0; k < 3; ++k) {
        unionLo_[k] = std::min(unionLo_[k], e.lo[k]);
        unionHi_[k] = std::max(unionHi_[k], e.hi[k]);
    }
}

void PhysicsWorld::SyncAll() {
    SyncRecent();  // new and reshaped colliders
    // A new epoch can mean a new body for a collider whose transform didn't move, so the list of
    // moved transforms alone wouldn't reach it.
    if (syncedBodyEpoch_ != bodyEpoch_) {
        for (Entry& e : entries_)
            Rebody(e.collider, e);
        syncedBodyEpoch_ = bodyEpoch_;
    }
    // Only the colliders of transforms heard to change can have moved; they are refreshed in the
    // order of the collider list, as a poll of every collider would meet them.
    std::vector<Transform*>& heard = State().movedTransforms;
    due_.clear();
    for (Transform* t : heard) {
        t->moveQueued_ = false;
        int left = t->moveWatchers_;  // its colliders held here; the search ends once all are met
        for (const auto& comp : t->gameObject()->components()) {
            if (left == 0) break;
            const auto* c = dynamic_cast<const Collider*>(comp.get());
            if (c != nullptr && c->activeIndex_ >= 0 &&
                entries_[static_cast<size_t>(c->activeIndex_)].transform == t) {
                due_.push_back(c->activeIndex_);
                --left;
            }
        }
    }
    heard.clear();
    std::sort(due_.begin(), due_.end());
    for (const int i : due_) {
        Entry& e = entries_[static_cast<size_t>(i)];
        const Matrix4x4& m = e.transform->localToWorldMatrix();
        // Colliders that SyncRecent has just refreshed match their stored matrix and are passed
        // over here.
        if (std::memcmp(m.m, e.m, sizeof(e.m)) != 0 || e.parent != e.transform->parent()) Sync(e.collider);
    }
    if (unionStale_) {
        for (int k = 0; k < 3; ++k) {
            unionLo_[k] = std::numeric_limits<float>::infinity();
            unionHi_[k] = -std::numeric_limits<float>::infinity();
        }
        for (const Entry& e : entries_)
            JoinUnion(e);
        unionStale_ = false;
    }
    // With no finite bounds at all, the lower limit is still plus infinity and the upper one minus
    // infinity, so this is false and rays skip the grid.
    hasOccupied_ = unionLo_[0] <= unionHi_[0];
    if (hasOccupied_)
        occupied_.SetMinMax(Vector3(unionLo_[0], unionLo_[1], unionLo_[2]),
                            Vector3(unionHi_[0], unionHi_[1], unionHi_[2]));
    // What changed this round is what queries keep refreshing until the next full refresh.
    for (Collider* c : recent_)
        c->recent_ = false;
    recent_.clear();
    // recent_ was emptied first, so moved_ gets back an empty list that keeps its capacity for the
    // next round.
    recent_.swap(moved_);
    for (Collider* c : recent_)
        c->recent_ = true;
    recentFresh_ = false;
    // Outdates every changedRound_ mark at once, in step with moved_, which the swap has just
    // emptied.
    ++round_;
}

// Turns bounds into an inclusive range of cells. The padding grows with the coordinate, as float
// rounding does: 0.001 + 0.001 = 0.002 at 1000. A ray whose computed point lands just across a
// cell border therefore still finds the collider there. The bounds must be free of NaN.
void PhysicsWorld::CellRange(const Bounds& b, int lo[3], int hi[3]) const {
    const Vector3 mn = b.min();
    const Vector3 mx = b.max();
    for (int i = 0; i < 3; ++i) {
        const float pad = 1e-3f + 1e-6f * std::max(std::fabs(mn[i]), std::fabs(mx[i]));
        lo[i] = CellIndex(mn[i] - pad, cellSize_);
        hi[i] = CellIndex(mx[i] + pad, cellSize_);
    }
}

void PhysicsWorld::RemoveFromCells(Collider* c) {
    if (c->inLarge_) {
        std::erase(large_, c);
        c->inLarge_ = false;
        return;
    }
    for (int x = c->cellLo_[0]; x <= c->cellHi_[0]; ++x)
        for (int y = c->cellLo_[1]; y <= c->cellHi_[1]; ++y)
            for (int z = c->cellLo_[2]; z <= c->cellHi_[2]; ++z)
                grid_.Remove(x, y, z, c);
    // Leaves an empty range, so a second call removes nothing, and UpdateCells can't mistake the
    // old range for the current one.
    c->cellHi_[0] = c->cellLo_[0] - 1;
}

// Files the collider either in grid cells or in large_, never in both. lo and hi stay unset for
// bounds that aren't finite, but that path returns before they are read.
void PhysicsWorld::UpdateCells(Collider* c) {
    int lo[3], hi[3];
    bool large = !FiniteBounds(c->aabb_);
    if (!large) {
        CellRange(c->aabb_, lo, hi);
        // A block of 8 x 8 x 8 = 512 cells still goes into the grid, while 9 x 8 x 8 = 576 goes to
        // large_.
        const int64_t cells = int64_t{hi[0] - lo[0] + 1} * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        large = cells > kMaxCellsPerCollider;
    }
    if (large) {
        if (!c->inLarge_) {
            RemoveFromCells(c);
            large_.push_back(c);
            c->inLarge_ = true;
        }
        return;
    }
    // A move that stays within the same cells needs no change to the grid.
    if (!c->inLarge_ && std::equal(lo, lo + 3, c->cellLo_) && std::equal(hi, hi + 3, c->cellHi_)) return;
    RemoveFromCells(c);
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z)
                grid_.Insert(x, y, z, c);
    std::copy(lo, lo + 3, c->cellLo_);
    std::copy(hi, hi + 3, c->cellHi_);
}

// Calls visit once for each collider whose bounds meet the box, even if it is filed in many cells,
// by marking it with this query's stamp. visit must not start another query: the new marks would
// overwrite these, and a collider could be visited twice.
template <class F>
void PhysicsWorld::Query(const Bounds& box, F&& visit) {
    // When the counter wraps round to 0, the marks are cleared so that one from long ago can't
    // equal a new stamp.
    if (++queryStamp_ == 0) {
        for (Entry& e : entries_)
            e.collider->queryMark_ = 0;
        queryStamp_ = 1;
    }
    const uint32_t stamp = queryStamp_;
    auto consider = [&](Collider* c) {
        if (c->queryMark_ == stamp) return;
        c->queryMark_ = stamp;
        if (c->aabb_.Intersects(box)) visit(c);
    };
    for (size_t i = 0; i < large_.size(); ++i)
        consider(large_[i]);
    // Such a box has no usable cell range, so every collider is tested against it.
    if (!FiniteBounds(box)) {
        for (size_t i = 0; i < entries_.size(); ++i)
            consider(entries_[i].collider);
        return;
    }
    int lo[3], hi[3];
    CellRange(box, lo, hi);
    // 16 x 16 x 16 = 4096 cells are still looked up one by one; 17 x 16 x 16 = 4352 are not, and
    // the whole collider list is tested instead.
    const int64_t cells = int64_t{hi[0] - lo[0] + 1} * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
    if (cells > kMaxCellsPerQuery) {
        for (size_t i = 0; i < entries_.size(); ++i)
            consider(entries_[i].collider);
        return;
    }
    for (int x = lo[0]; x <= hi[0]; ++x) {
        for (int y = lo[1]; y <= hi[1]; ++y) {
            for (int z = lo[2]; z <= hi[2]; ++z) {
                const std::vector<Collider*>* list = grid_.Find(x, y, z);
                if (list == nullptr) continue;
                for (size_t i = 0; i < list->size(); ++i)
                    consider((*list)[i]);
            }
        }
    }
}

namespace {
// Gives the same key for both argument orders by placing the smaller ID in the upper half: 7 with
// 3 and 3 with 7 both give 3 above and 7 below.
uint64_t PairKey(const Collider* x, const Collider* y) {
    const uint32_t a = static_cast<uint32_t>(x->GetInstanceID());
    const uint32_t b = static_cast<uint32_t>(y->GetInstanceID());
    const bool ordered = x->GetInstanceID() < y->GetInstanceID();
    return (static_cast<uint64_t>(ordered ? a : b) << 32) | (ordered ? b : a);
}
}  // namespace

void PhysicsWorld::SetIgnorePair(Collider* a, Collider* b, bool ignore) {
    const uint64_t key = PairKey(a, b);
    // ignoredPairs_ is kept sorted and free of duplicates, which the binary search in IgnoresPair
    // relies on; inserting at this position preserves both.
    auto at = std::lower_bound(ignoredPairs_.begin(), ignoredPairs_.end(), key);
    const bool present = at != ignoredPairs_.end() && *at == key;
    if (ignore && !present) {
        ignoredPairs_.insert(at, key);
        // Erasing a pair doesn't lower these flags, since either collider may have other pairs. A
        // raised flag therefore means only that a search is needed.
        a->ignoresPairs_ = true;
        b->ignoresPairs_ = true;
    } else if (!ignore && present) {
        ignoredPairs_.erase(at);
    }
}

bool PhysicsWorld::IgnoresPair(const Collider* a, const Collider* b) const {
    if (ignoredPairs_.empty() || !a->ignoresPairs_ || !b->ignoresPairs_) return false;
    return std::binary_search(ignoredPairs_.begin(), ignoredPairs_.end(), PairKey(a, b));
}

void PhysicsWorld::ForgetIgnoredPairs(const Collider* c) {
    const uint32_t id = static_cast<uint32_t>(c->GetInstanceID());
    // The ID may sit in either half of the key. Erasing keeps the remaining keys in order.
    std::erase_if(ignoredPairs_, [id](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
    });
}

void PhysicsWorld::SetIgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                        std::to_string(b));
        return;
    }
    if (ignore) {
        // Both directions are written, so a lookup may take the layers in either order: ignoring 3
        // and 5 sets bit 5 in ignore_[3] and bit 3 in ignore_[5].
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

// ---- triggers ------------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep() {
    SyncAll();
    // A capsule carried by a controller is swept along the path its moves took since the last step,
    // so a fast runner meets every trigger it passed; anything else (or a placed capsule) is tested
    // where it stands.
    for (Collider* c : dynamic_) {
        c->sweepThisStep_ = false;
        const Vector3 center = c->shape_.center;
        if (c->bodyController_ != nullptr && c->shape_.kind == PhysicsShape::Kind::Capsule &&
            c->hasPrevious_) {
            const Vector3 moved = center - c->previousCenter_;
            const Vector3 path = c->bodyController_->movedSinceStep_;
            const float len = path.magnitude();
            // The sweep needs the real displacement to match what Move reported. A capsule that
            // walked 2 units but now stands 50 away was placed there, and the difference of 48 is
            // far beyond the tolerance of 0.002.
            if (len > 1e-6f && (moved - path).magnitude() <= 1e-3f * std::max(1.0f, len)) {
                c->sweepThisStep_ = true;
                c->sweepDelta_ = moved;
            }
        }
        c->previousCenter_ = center;
        c->hasPrevious_ = true;
    }
    // Cleared after the loop above, because several capsules can share one controller and each of
    // them reads the sum.
    for (CharacterController* cc : controllers_)
        cc->movedSinceStep_ = Vector3::zero();
    FindPairs();
    // Emptied before the callbacks run, so a Move made inside one is logged for the next step.
    moveSegments_.clear();
    Deliver();
}

// Gathers in found_ the pairs that overlap now or were touched on the way, then walks it alongside
// pairs_, the overlaps left by the last step, to sort out who entered and who left.
void PhysicsWorld::FindPairs() {
    found_.clear();
    for (size_t di = 0; di < dynamic_.size(); ++di) {
        Collider* d = dynamic_[di];
        // A controller with detectCollisions off finds no pairs, so those it held since the last
        // step become exits below.
        if (SameOrHidden(d)) continue;
        Bounds box = d->aabb_;
        // Whether the capsule is swept pass by pass: only when the passes lead to where it stands.
        bool byPasses = false;
        if (d->sweepThisStep_) {
            Bounds at = d->aabb_;
            // Steps the bounds back to where the capsule stood at the last step; the loop then
            // replays each leg, so the query box covers the whole route and not just its two ends.
            at.center -= d->sweepDelta_;
            box.Encapsulate(at);
            Vector3 sum = Vector3::zero();
            for (const MoveSegment& m : moveSegments_) {
                if (m.controller != d->bodyController_) continue;
                at.center += m.delta;
                sum += m.delta;
                box.Encapsulate(at);
            }
            const float len = d->sweepDelta_.magnitude();
            // A move of 0.3 up, 1 forward and 0.3 down ends 1 forward, though the capsule
            // travelled 0.3 higher than a straight line. The legs are swept if they add up to the
            // displacement, otherwise the straight line is.
            byPasses = (sum - d->sweepDelta_).magnitude() <= 1e-3f * std::max(1.0f, len);
        }
        const int layerD = d->gameObject()->layer();
        Query(box, [&](Collider* c) {
            if (c == d || (c->body_ != nullptr && c->body_ == d->body_)) return;
            if (!d->isTrigger_ && !c->isTrigger_) return;
            if (IgnoresLayerCollision(layerD, c->gameObject()->layer())) return;
            if (IgnoresPair(d, c) || SameOrHidden(c)) return;
            if (c->body_ != nullptr) {
                // Two bodies: the pair is found once, from the swept side when there is one.
                const bool fromOther = c->sweepThisStep_ != d->sweepThisStep_
                                           ? c->sweepThisStep_
                                           : c->GetInstanceID() < d->GetInstanceID();
                // If both or neither are swept, the smaller ID reports the pair: for IDs 4 and 9,
                // it is recorded while 4 is being handled.
                if (fromOther) return;
            }
            const bool now = PhysicsGeometry::Overlap(d->shape_, c->shape_);
            bool touched = now;
            if (!now && d->sweepThisStep_) {
                // Pass by pass from where the capsule stood at the last step.
                Vector3 from = -d->sweepDelta_;
                for (const MoveSegment& m : moveSegments_) {
                    if (!byPasses || m.controller != d->bodyController_ || touched) continue;
                    touched = PhysicsGeometry::SweepCapsule(d->shape_.Translated(from), m.delta, c->shape_,
                                                            0.0f, true)
                                  .hit;
                    from += m.delta;
                }
                if (!byPasses) {
                    const PhysicsShape before = d->shape_.Translated(-d->sweepDelta_);
                    touched =
                        PhysicsGeometry::SweepCapsule(before, d->sweepDelta_, c->shape_, 0.0f, true).hit;
                }
            }
            if (!touched) return;
            Collider* lo = d->GetInstanceID() < c->GetInstanceID() ? d : c;
            Collider* hi = lo == d ? c : d;
            const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(lo->GetInstanceID())) << 32) |
                                 static_cast<uint32_t>(hi->GetInstanceID());
            found_.push_back({key, lo, hi, now});
        });
    }
    // The merge below needs both lists in key order. Callbacks also go out by ID this way,
    // whatever the order of dynamic_.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

    exits_.clear();
    enters_.clear();
    passExits_.clear();
    auto delivery = [](const Pair& p, bool enter) {
        return Delivery{p.a, p.b, p.a->Slot(), p.a->Generation(), p.b->Slot(), p.b->Generation(), enter};
    };
    size_t i = 0;
    size_t j = 0;
    // If pairs_ holds keys 3 and 5 and found_ holds 5 and 8, then 3 exits, 8 enters, and 5 goes on
    // without a callback if it still overlaps.
    while (i < pairs_.size() || j < found_.size()) {
        if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
            exits_.push_back(delivery(pairs_[i], false));
            ++i;
        } else if (i == pairs_.size() || found_[j].key < pairs_[i].key) {
            enters_.push_back(delivery(found_[j], true));
            // Entered and left within one step: the exit goes to a list of its own, which Deliver
            // sends after the enters.
            if (!found_[j].now) passExits_.push_back(delivery(found_[j], false));
            ++j;
        } else {
            if (!found_[j].now) exits_.push_back(delivery(found_[j], false));
            ++i;
            ++j;
        }
    }
    // Pairs merely passed through are dropped, having had their exit. Copying from the sorted
    // found_ leaves pairs_ sorted for the next step's merge.
    pairs_.clear();
    for (const Pair& p : found_)
        if (p.now) pairs_.push_back(p);
}

void PhysicsWorld::SendTrigger(GameObject* go, Collider* other, bool enter) {
    // Every behaviour hears it, enabled or not, as common engines do (so a callback can enable one).
    const auto& components = go->components();
    // An index and a fresh size on each turn keep the loop valid when a callback adds components;
    // one added at the end hears this event too.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* comp = components[i].get();
        if (comp->IsDestroyPending() || comp->Type() == nullptr || !comp->Type()->isBehaviour) continue;
        auto* b = static_cast<Behaviour*>(comp);
        if (enter) {
            b->OnTriggerEnter(other);
        } else {
            b->OnTriggerExit(other);
        }
    }
}

void PhysicsWorld::Deliver() {
    auto alive = [](const Delivery& d) {
        // The slot and generation are looked up before either pointer is followed, as an earlier
        // callback may have destroyed the collider. A disabled one is ruled out by its
        // activeIndex_ of -1.
        return Object::Lookup(d.slotA, d.genA) == d.a && Object::Lookup(d.slotB, d.genB) == d.b &&
               d.a->activeIndex_ >= 0 && d.b->activeIndex_ >= 0;
    };
    for (std::vector<Delivery>* list : {&exits_, &enters_, &passExits_}) {
        for (size_t k = 0; k < list->size(); ++k) {
            // Working on a copy means that a callback leading to OnReset, which clears these
            // lists, just ends the loop.
            const Delivery d = (*list)[k];
            if (!alive(d)) continue;
            SendTrigger(d.a->gameObject(), d.b, d.enter);
            // The first callback may have disabled or destroyed either collider, in which case the
            // second side isn't told.
            if (!alive(d)) continue;
            SendTrigger(d.b->gameObject(), d.a, d.enter);
        }
    }
}

// ---- queries ------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           bool hitTriggers, RaycastHit& hit) {
    // The list comes back sorted, so its front is the nearest hit; on a miss, hit is left as it
    // was.
    RayQuery(origin, direction, maxDistance, layerMask, hitTriggers, true, hitScratch_);
    if (hitScratch_.empty()) return false;
    hit = hitScratch_.front();
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              int layerMask, bool hitTriggers, std::vector<RaycastHit>& out) {
    RayQuery(origin, direction, maxDistance, layerMask, hitTriggers, false, out);
}

void PhysicsWorld::RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                            bool hitTriggers, bool closestOnly, std::vector<RaycastHit>& out) {
    out.clear();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (!(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction)) return;
    const float len = direction.magnitude();
    if (!(len > 1e-12f)) return;
    // With a unit direction, distances are world units: a direction of (0, 0, 5) with a limit of
    // 10 reaches 10 units, not 50.
    const Vector3 dir = direction / len;
    SyncRecent();
    if (++queryStamp_ == 0) {
        for (Entry& e : entries_)
            e.collider->queryMark_ = 0;
        queryStamp_ = 1;
    }
    const uint32_t stamp = queryStamp_;
    float best = maxDistance;
    auto test = [&](Collider* c) {
        if (c->queryMark_ == stamp) return;
        c->queryMark_ = stamp;
        if ((layerMask >> c->gameObject()->layer() & 1) == 0) return;
        if (c->isTrigger_ && !hitTriggers) return;
        if (SameOrHidden(c)) return;
        float distance = 0.0f;
        Vector3 normal;
        // When only the closest hit is wanted, each hit shortens the reach for the colliders that
        // follow.
        if (!PhysicsGeometry::Raycast(c->shape_, origin, dir, closestOnly ? best : maxDistance, distance,
                                      normal))
            return;
        RaycastHit h;
        h.collider = c;
        h.distance = distance;
        h.point = origin + dir * distance;
        h.normal = normal;
        out.push_back(h);
        best = std::min(best, distance);
    };
    // These aren't in the grid, and the test against occupied_ below may skip the walk altogether,
    // so they are tested on their own first.
    for (size_t i = 0; i < large_.size(); ++i)
        test(large_[i]);
    float t0 = 0.0f;
    float t1 = maxDistance;
    if (hasOccupied_ && ClipToBox(origin, dir, occupied_, t0, t1)) {
        // Walk the grid cells the ray crosses, in order (colliders sit in cells padded for rounding).
        const Vector3 start = origin + dir * t0;
        const float p[3] = {start.x, start.y, start.z};
        const float along[3] = {dir.x, dir.y, dir.z};
        int cell[3], step[3];
        float tMax[3], tDelta[3];
        for (int i = 0; i < 3; ++i) {
            cell[i] = CellIndex(p[i], cellSize_);
            const float di = along[i];
            if (di > 1e-12f) {
                step[i] = 1;
                // tMax is the distance along the ray to the next cell border on this axis, and
                // tDelta the distance between borders. With cells of 4, a start at 5 and a slope
                // of 0.5, the border at 8 is 6 away and the following ones 8 apart.
                tMax[i] = t0 + ((static_cast<float>(cell[i]) + 1.0f) * cellSize_ - p[i]) / di;
                tDelta[i] = cellSize_ / di;
            } else if (di < -1e-12f) {
                step[i] = -1;
                tMax[i] = t0 + (static_cast<float>(cell[i]) * cellSize_ - p[i]) / di;
                tDelta[i] = -cellSize_ / di;
            } else {
                step[i] = 0;
                // An axis the ray doesn't advance along is given no border, so the walk won't step
                // along it.
                tMax[i] = std::numeric_limits<float>::infinity();
                tDelta[i] = std::numeric_limits<float>::infinity();
            }
        }
        for (int visited = 0;; ++visited) {
            // A walk this long gives up on cells and tests every collider; those already met are
            // skipped by their mark.
            if (visited > kMaxRayCells) {
                for (size_t i = 0; i < entries_.size(); ++i)
                    test(entries_[i].collider);
                break;
            }
            if (const std::vector<Collider*>* list = grid_.Find(cell[0], cell[1], cell[2])) {
                for (size_t i = 0; i < list->size(); ++i)
                    test((*list)[i]);
            }
            // The nearest border decides the next cell: distances of 6, 2 and 9 step along y.
            const int axis = tMax[0] < tMax[1] ? (tMax[0] < tMax[2] ? 0 : 2) : (tMax[1] < tMax[2] ? 1 : 2);
            const float entry = tMax[axis];
            if (!(entry <= t1)) break;
            // The margin allows for rounding at borders: with a hit at 7.2, a cell entered at
            // 7.205 is still searched, one entered at 7.3 is not.
            if (closestOnly && !out.empty() && best + 0.01f < entry) break;  // nothing further is nearer
            cell[axis] += step[axis];
            tMax[axis] += tDelta[axis];
        }
    }
    std::sort(out.begin(), out.end(), HitBefore);
}

// ---- character controller -------------------------------------------------------------------------

namespace {

// Up ends at the first contact, Side slides along what it meets, and Down ends on walkable ground
// but slides down anything steeper.
enum class Pass { Up, Side, Down };

}  // namespace

// Pushes the capsule out of overlaps, then moves it up, sideways and down in that order, and
// writes the result to the transform, the flags and the grid. The upward leg includes the step
// height, which the downward leg takes back, and that is how steps are climbed. An inactive
// controller or a motion that isn't finite changes nothing.
CollisionFlags PhysicsWorld::Move(CharacterController* cc, const Vector3& motion) {
    if (cc->activeIndex_ < 0) {
        Debug::LogWarning("CharacterController.Move called on an inactive controller: " + cc->name());
        return CollisionFlags::None;
    }
    if (!Finite(motion)) {
        Debug::LogError("CharacterController.Move: the motion is not a finite vector (" + cc->name() + ")");
        return CollisionFlags::None;
    }
    SyncRecent();
    Sync(cc);
    Transform* t = cc->transform();
    const Vector3 startPos = t->position();
    const PhysicsShape shape = cc->ComputeWorldShape();
    const Vector3 offset = shape.center - startPos;
    const float skin = cc->skinWidth();
    const float stepLimit = std::min(cc->stepOffset(), cc->height());
    const Vector3 side(motion.x, 0.0f, motion.z);
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);
    // The lift is for a controller that its previous Move left grounded and that now moves
    // sideways.
    const float stepUp =
        (cc->isGrounded_ && side.sqrMagnitude() > 1e-12f && stepLimit > 0.0f) ? stepLimit : 0.0f;
    // The slope limit in degrees becomes a least upward part of the normal: 45 degrees gives
    // 0.707, while flat ground has 1.
    const float walkable = std::cos(cc->slopeLimit() * 0.017453292f);

    // The solids the whole move might meet.
    const float reach = motion.magnitude() + 2.0f * stepUp + skin + 0.01f;
    Bounds box = shape.Aabb();
    box.Expand(2.0f * reach);
    scratch_.clear();
    const int layer = cc->gameObject()->layer();
    Query(box, [&](Collider* c) {
        // Colliders carried by this controller move along with it and would otherwise block it.
        if (c == cc || c->body_ == cc || c->isTrigger_) return;
        if (IgnoresLayerCollision(layer, c->gameObject()->layer()) || IgnoresPair(cc, c) || SameOrHidden(c))
            return;
        scratch_.push_back(c);
    });

    Vector3 center = shape.center;
    auto capsuleAt = [&](const Vector3& c) { return shape.Translated(c - shape.center); };

    // Recover from overlaps left by placement or by solids that moved into the capsule.
    for (int round = 0; round < 4; ++round) {
        bool pushed = false;
        for (Collider* o : scratch_) {
            const Separation s = PhysicsGeometry::CapsuleSeparation(capsuleAt(center), o->shape_);
            if (s.distance < -1e-4f) {
                // Leaves a gap of one skin: an overlap of 0.05 with a skin of 0.08 moves the
                // capsule by 0.13. One push may cause another overlap, hence the repeated rounds.
                center += s.normal * (skin - s.distance);
                pushed = true;
            }
        }
        if (!pushed) break;
    }

    CollisionFlags flags = CollisionFlags::None;
    // One pass of sweeps; sideways passes slide along what they touch, vertical ones stop there.
    auto slide = [&](Vector3 remaining, Pass pass, Vector3& lastNormal) -> bool {
        bool blocked = false;
        bool hasPrevious = false;
        Vector3 previous;
        for (int iteration = 0; iteration < 4; ++iteration) {
            const float len = remaining.magnitude();
            if (len < 1e-6f) break;
            SweepHit best;
            int bestId = 0;
            const PhysicsShape capsule = capsuleAt(center);
            for (Collider* o : scratch_) {
                const SweepHit h = PhysicsGeometry::SweepCapsule(capsule, remaining, o->shape_, skin, false);
                if (!h.hit) continue;
                // The earliest contact wins, and equal ones go to the smaller ID, so the order of
                // scratch_ doesn't affect the result.
                if (!best.hit || h.fraction < best.fraction ||
                    (h.fraction == best.fraction && o->GetInstanceID() < bestId)) {
                    best = h;
                    bestId = o->GetInstanceID();
                }
            }
            if (!best.hit) {
                center += remaining;
                break;
            }
            center += remaining * best.fraction;
            blocked = true;
            lastNormal = best.normal;
            const Vector3 n = best.normal;
            const bool canWalk = n.y >= walkable;
            // Vertical legs set no flags here; Move derives theirs once the leg is done.
            if (pass == Pass::Side) {
                if (canWalk) {
                    flags |= CollisionFlags::Below;
                } else if (n.y <= -walkable) {
                    flags |= CollisionFlags::Above;
                } else {
                    flags |= CollisionFlags::Sides;
                }
            }
            if (pass == Pass::Up || (pass == Pass::Down && canWalk)) break;
            Vector3 rest = remaining * (1.0f - best.fraction);
            Vector3 plane = n;
            if (pass == Pass::Side && n.y > 0.0f && !canWalk) {
                // Too steep to climb: it stops a sideways move like a wall.
                const Vector3 flat(n.x, 0.0f, n.z);
                const float m = flat.magnitude();
                // Take a normal of (-0.8, 0.6, 0) with a limit of 45 degrees. Sliding (1, 0, 0)
                // along the slope itself would leave (0.36, 0.48, 0) and so climb; against the
                // flattened (-1, 0, 0) nothing is left.
                if (m > 1e-4f) plane = flat / m;
            }
            const float into = Vector3::Dot(rest, plane);
            if (into < 0.0f) rest -= plane * into;
            if (hasPrevious && Vector3::Dot(rest, previous) < 0.0f) {
                // Pinned between two surfaces: only the crease between them is left.
                Vector3 crease = Vector3::Cross(previous, plane);
                const float m = crease.magnitude();
                // Surfaces that are nearly parallel have no usable crease, so the slide ends
                // there.
                rest = m > 1e-6f ? crease / m * Vector3::Dot(rest, crease / m) : Vector3::zero();
            }
            previous = plane;
            hasPrevious = true;
            remaining = rest;
        }
        return blocked;
    };

    Vector3 normal;
    float climbed = 0.0f;
    Vector3 passStart = shape.center;
    auto passDone = [&] {
        // The legs, the initial push included, add up to the capsule's whole displacement, which
        // FindPairs checks before it sweeps them one by one.
        AddMoveSegment(cc, center - passStart);
        passStart = center;
    };
    passDone();  // the push out of an overlap
    if (up + stepUp > 0.0f) {
        const float before = center.y;
        slide(Vector3(0.0f, up + stepUp, 0.0f), Pass::Up, normal);
        const float rose = center.y - before;
        if (up > 0.0f && rose < up - 1e-4f) flags |= CollisionFlags::Above;
        // Just the lift really gained is taken back later: if a ceiling stops a step of 0.3 after
        // 0.1, this is 0.1.
        climbed = std::max(0.0f, rose - up);
        passDone();
    }
    if (side.sqrMagnitude() > 0.0f) {
        slide(side, Pass::Side, normal);
        passDone();
    }
    if (down + climbed > 0.0f) {
        if (slide(Vector3(0.0f, -(down + climbed), 0.0f), Pass::Down, normal)) {
            // The last contact decides, and one that faces upward counts as Below even if it is
            // steeper than the slope limit.
            flags |= normal.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
        }
        passDone();
    }

    const Vector3 endPos = center - offset;
    t->SetPosition(endPos);
    // Added up, as a controller may move several times between two steps.
    cc->movedSinceStep_ += endPos - startPos;
    cc->collisionFlags_ = flags;
    cc->isGrounded_ = HasFlag(flags, CollisionFlags::Below);
    // Updates the cached shape and cells at once, so that later queries find the controller at its
    // new place before the next step.
    Sync(cc);
    MarkChanged(cc);
    return flags;
}

void PhysicsWorld::AddMoveSegment(const CharacterController* cc, const Vector3& delta) {
    if (delta.sqrMagnitude() <= 0.0f) return;
    if (moveSegments_.size() < kMoveSegments) {
        moveSegments_.push_back({cc, delta});
        return;
    }
    // Full: the pass joins this controller's last one (a straight line over both).
    for (size_t i = moveSegments_.size(); i-- > 0;) {
        if (moveSegments_[i].controller == cc) {
            // Joining the legs preserves their sum, which FindPairs compares with the
            // displacement.
            moveSegments_[i].delta += delta;
            return;
        }
    }
}

void PhysicsWorld::OnReset() {
    for (Entry& e : entries_) {
        // A later Remove then returns at once, so the watcher count that Add raised has to be
        // given back here.
        e.collider->activeIndex_ = -1;
        --e.transform->moveWatchers_;
    }
    entries_.clear();
    moved_.clear();
    large_.clear();
    recent_.clear();
    dynamic_.clear();
    controllers_.clear();
    scratch_.clear();
    pairs_.clear();
    found_.clear();
    ignoredPairs_.clear();
    exits_.clear();
    enters_.clear();
    passExits_.clear();
    moveSegments_.clear();
    grid_.Clear();
    hasOccupied_ = false;
    unionStale_ = true;
    recentFresh_ = false;
    std::fill(ignore_, ignore_ + 32, 0u);
    queriesHitTriggers = false;
    ++bodyEpoch_;
    // Moves on from the marks of the round whose moved_ list was just cleared.
    ++round_;
}

}  // namespace engine::detail
