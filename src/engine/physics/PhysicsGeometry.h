#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsShape.h"

namespace engine::detail {

/// How far apart two shapes are and which way pushes the first away from the second.
struct Separation {
    /// Signed distance between the surfaces (negative when they overlap).
    float distance = 0.0f;
    /// Unit direction from the second shape towards the first.
    Vector3 normal = Vector3::up();
};

/// The first contact of a capsule moved along a straight path.
struct SweepHit {
    /// Whether the capsule touches the other shape on the way.
    bool hit = false;
    /// The part of the path (0..1) covered before the contact.
    float fraction = 1.0f;
    /// The contact normal, from the other shape towards the capsule.
    Vector3 normal;
};

/// Exact distance, overlap, ray and sweep tests between boxes and capsules. Sweeps advance along the
/// path by Newton steps on the distance, which is convex along a straight path, so they never step
/// past the first contact: nothing tunnels, however long the move.
class PhysicsGeometry {
public:
    /// The point of segment [a, b] nearest to p.
    static Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
    /// Squared distance between segments [p1, q1] and [p2, q2], with the nearest points.
    static float ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                       const Vector3& q2, Vector3& c1, Vector3& c2);
    /// Squared distance between segment [a, b] and a box shape, with the nearest points.
    static float ClosestSegmentBox(const Vector3& a, const Vector3& b, const PhysicsShape& box,
                                   Vector3& onSegment, Vector3& onBox);
    /// Signed distance from a capsule to another shape, and the direction pushing the capsule out.
    static Separation CapsuleSeparation(const PhysicsShape& capsule, const PhysicsShape& other);
    /// Whether two shapes overlap or touch.
    static bool Overlap(const PhysicsShape& a, const PhysicsShape& b);
    /// Where a ray (unit direction) enters the shape within maxDistance; a ray starting inside misses.
    static bool Raycast(const PhysicsShape& shape, const Vector3& origin, const Vector3& direction,
                        float maxDistance, float& distance, Vector3& normal);
    /// Moves a capsule along `move` until its surface comes within `skin` of `other`. A capsule already
    /// that close is stopped at once only while it moves closer (so it can slide along or leave a
    /// surface); with `overlapMode` any touch on the way counts, including one at the start.
    static SweepHit SweepCapsule(const PhysicsShape& capsule, const Vector3& move, const PhysicsShape& other,
                                 float skin, bool overlapMode);
};

}  // namespace engine::detail
