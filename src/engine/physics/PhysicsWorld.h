#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialHashGrid.h"

namespace engine {
class Collider;
class CharacterController;
class GameObject;
class Component;
}  // namespace engine

namespace engine::detail {

/// The physics scene: the enabled colliders, a uniform grid over them, the layer collision matrix
/// and the trigger pairs of the last fixed step. Colliders are brought up to date with their
/// transforms at each fixed step; between steps, queries also refresh the colliders that moved in the
/// last step or were enabled or reshaped since, so moving things and new things are seen at once.
class PhysicsWorld : public EngineSystem {
public:
    /// The scene (registered with the frame loop on first use).
    static PhysicsWorld& Get();

    /// A collider became enabled on an active object.
    void Add(Collider* c);
    /// A collider was disabled, deactivated or destroyed: forget it and its pairs.
    void Remove(Collider* c);
    /// A collider's shape parameters changed.
    void MarkChanged(Collider* c);
    /// A rigidbody or controller appeared or went away: bodies are looked up again.
    void BodiesChanged() { ++bodyEpoch_; }
    /// The body (rigidbody or controller component) of a collider, looked up now.
    static Component* FindBody(const Collider* c);

    /// Brings every collider up to date with its transform.
    void SyncAll();
    /// Closest hit along a ray; false when nothing is hit.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 bool hitTriggers, RaycastHit& hit);
    /// Every hit along a ray, nearest first, written to out (cleared first).
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    bool hitTriggers, std::vector<RaycastHit>& out);
    /// The swept move of a controller.
    CollisionFlags Move(CharacterController* cc, const Vector3& motion);

    /// Layer collision matrix.
    void SetIgnoreLayerCollision(int a, int b, bool ignore);
    bool IgnoresLayerCollision(int a, int b) const { return (ignore_[a] >> b & 1u) != 0; }
    /// Pairs of colliders that ignore each other whatever their layers.
    void SetIgnorePair(Collider* a, Collider* b, bool ignore);
    bool IgnoresPair(const Collider* a, const Collider* b) const;
    /// A collider goes away: its ignored pairs with it.
    void ForgetIgnoredPairs(const Collider* c);
    /// Default trigger setting of queries.
    bool queriesHitTriggers = false;

    /// Counters for tests and benchmarks.
    int activeCount() const { return static_cast<int>(entries_.size()); }
    int pairCount() const { return static_cast<int>(pairs_.size()); }

    void OnFixedStep() override;
    void OnReset() override;

private:
    struct Pair {
        uint64_t key;
        Collider* a;  // lower instance id
        Collider* b;
        bool now;  // still overlapping at the end of the step
    };
    // One enabled collider, with what the per-step poll reads kept together in one array.
    struct Entry {
        Transform* transform;
        Transform* parent;  // when the body was last looked up
        Collider* collider;
        float m[16];  // the world matrix the shape was last built from
        float lo[3], hi[3];
        bool finite;
    };
    struct Delivery {
        Collider* a;
        Collider* b;
        uint32_t slotA, genA, slotB, genB;
        bool enter;
    };

    PhysicsWorld();
    bool Sync(Collider* c);
    void Rebody(Collider* c, Entry& e);
    void SyncRecent();
    void UpdateCells(Collider* c);
    void RemoveFromCells(Collider* c);
    void CellRange(const Bounds& b, int lo[3], int hi[3]) const;
    template <class F>
    void Query(const Bounds& box, F&& visit);
    void RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                  bool hitTriggers, bool closestOnly, std::vector<RaycastHit>& out);
    void FindPairs();
    void Deliver();
    static void SendTrigger(GameObject* go, Collider* other, bool enter);
    static bool SameOrHidden(const Collider* c);

    SpatialHashGrid grid_;
    float cellSize_ = 32.0f;
    std::vector<Entry> entries_;
    std::vector<Collider*> large_;    // too big for the grid: tested by every query
    std::vector<Collider*> recent_;   // refreshed before queries: moved last step, new or reshaped
    std::vector<Collider*> moved_;    // changed since the last full refresh
    std::vector<Collider*> dynamic_;  // colliders with a body, this step
    std::vector<CharacterController*> controllers_;
    // The passes of this step's controller moves, in order: a carried trigger capsule is swept along
    // them, not along the straight line from its last place, which cuts the corners a runner went round.
    struct MoveSegment {
        const CharacterController* controller;
        Vector3 delta;
    };
    std::vector<MoveSegment> moveSegments_;
    void AddMoveSegment(const CharacterController* cc, const Vector3& delta);
    std::vector<Collider*> scratch_;
    std::vector<Pair> pairs_;  // overlapping at the end of the last step, sorted by key
    std::vector<Pair> found_;
    std::vector<Delivery> exits_, enters_, passExits_;
    std::vector<RaycastHit> hitScratch_;
    std::vector<uint64_t> ignoredPairs_;  // sorted keys of collider pairs that ignore each other
    Bounds occupied_;
    bool hasOccupied_ = false;
    // The exact union of the colliders' boxes, kept as they move; a box that leaves a face of it may
    // shrink it, and the next step computes it again from every collider.
    float unionLo_[3] = {};
    float unionHi_[3] = {};
    bool unionStale_ = false;
    void LeaveUnion(const Entry& e);
    void JoinUnion(const Entry& e);
    std::vector<int> due_;  // entries whose transforms moved, this step
    // The recent colliders were refreshed and nothing has moved, been reshaped or changed its body
    // since: a query between steps need not look at them again.
    bool recentFresh_ = false;
    uint64_t recentPose_ = 0;
    uint32_t recentEpoch_ = 0;
    uint32_t ignore_[32] = {};
    uint32_t bodyEpoch_ = 1;
    uint32_t syncedBodyEpoch_ = 1;
    uint32_t round_ = 1;
    uint32_t queryStamp_ = 0;
};

}  // namespace engine::detail
