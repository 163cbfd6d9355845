/*
 * Answers the geometric questions of physics for capsules and oriented boxes: closest points,
 * separation, overlap, ray hits and swept capsules. A capsule is treated as a segment with a
 * radius, so its tests reduce to segment distances, and boxes are mostly handled in their own
 * axes, where they are symmetric about the origin. The closest-point functions feed
 * CapsuleSeparation, and SweepCapsule calls that repeatedly to advance to a contact. The functions
 * keep no state and work only on their arguments.
 */
#include "engine/physics/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Mostly compared with squared lengths, where 1e-12 stands for a length of 1e-6; below it a value
// is treated as zero and not divided by.
constexpr float kTiny = 1e-12f;

struct V {
    float v[3];
};

// Projects onto the box's axes. FromLocal undoes this only while the three axes are perpendicular
// unit vectors.
V ToLocal(const PhysicsShape& box, const Vector3& p) {
    const Vector3 d = p - box.center;
    return {{Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])}};
}

Vector3 FromLocal(const PhysicsShape& box, const float l[3]) {
    return box.center + box.axis[0] * l[0] + box.axis[1] * l[1] + box.axis[2] * l[2];
}

float Half(const PhysicsShape& box, int i) {
    return i == 0 ? box.half.x : (i == 1 ? box.half.y : box.half.z);
}

// Squared distance from the local point p0 + s * d to the box, and the clamped point.
float LocalPointBoxSq(const float p0[3], const float d[3], float s, const float h[3], float q[3]) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = p0[i] + s * d[i];
        q[i] = std::clamp(x, -h[i], h[i]);
        const float e = x - q[i];
        sum += e * e;
    }
    return sum;
}

// Crosses with up, or with right when v has a large vertical part, to stay clear of a vanishing
// product. A short vertical v such as (0, 0.5, 0) still crosses with up and gives zero, but the
// fallback, right, is perpendicular to it as well.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 c =
        std::fabs(v.y) < 0.9f ? Vector3::Cross(v, Vector3::up()) : Vector3::Cross(v, Vector3::right());
    const float m = c.magnitude();
    return m > kTiny ? c / m : Vector3::right();
}

// Ray against a sphere; the ray starts outside it.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
    const Vector3 m = o - c;
    // With d of unit length the hit solves t*t + 2*b*t + cq = 0, so the leading coefficient is
    // dropped. A centre 5 ahead with radius 1 gives b = -5, cq = 24, disc = 1 and t = 5 - 1 = 4.
    const float b = Vector3::Dot(m, d);
    const float cq = Vector3::Dot(m, m) - r * r;
    // Outside the sphere and heading away from its centre: both roots would lie behind the start.
    if (cq > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cq;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

Vector3 PhysicsGeometry::ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    // A segment with no length is a point; returning here avoids dividing by zero.
    if (len2 <= kTiny) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

float PhysicsGeometry::ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                             const Vector3& q2, Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Segments shorter than about 1e-6 are treated as points, which keeps a and e from being zero
    // where they are divisors below. Capsules that have shrunk to spheres take these branches.
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments denom vanishes and many pairs are equally close, so s starts
            // at 0 and the steps below find the matching t.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // This t is best for the s just found, but may fall off the second segment; then it is
            // clamped and s is solved again for that end. For (0,0,0)-(4,0,0) and (3,3,0)-(2,1,0),
            // s = 0.375 gives t = 1.5, so t becomes 1 and s becomes 8 / 16 = 0.5: the points
            // (2,0,0) and (2,1,0), squared distance 1.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return (c1 - c2).sqrMagnitude();
}

float PhysicsGeometry::ClosestSegmentBox(const Vector3& a, const Vector3& b, const PhysicsShape& box,
                                         Vector3& onSegment, Vector3& onBox) {
    // In the box's frame the squared distance along the segment is a convex piecewise quadratic whose
    // pieces change where the segment crosses a face plane; each piece is minimised in closed form.
    const V la = ToLocal(box, a);
    const V lb = ToLocal(box, b);
    const float* p0 = la.v;
    const float d[3] = {lb.v[0] - la.v[0], lb.v[1] - la.v[1], lb.v[2] - la.v[2]};
    const float h[3] = {box.half.x, box.half.y, box.half.z};

    // Room for both ends of the segment plus two face planes on each of three axes, which is the
    // most that can be added.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0.0f;
    breaks[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment that does not move along this axis crosses neither of its planes, and the
        // division below would fail.
        if (std::fabs(d[i]) <= kTiny) continue;
        for (float bound : {-h[i], h[i]}) {
            const float s = (bound - p0[i]) / d[i];
            if (s > 0.0f && s < 1.0f) breaks[n++] = s;
        }
    }
    for (int i = 1; i < n; ++i) {  // a handful of values: insertion sort
        const float v = breaks[i];
        int j = i - 1;
        for (; j >= 0 && breaks[j] > v; --j)
            breaks[j + 1] = breaks[j];
        breaks[j + 1] = v;
    }

    float best = std::numeric_limits<float>::infinity();
    float bestS = 0.0f;
    float bestQ[3] = {0, 0, 0};
    for (int k = 0; k + 1 < n; ++k) {
        const float lo = breaks[k];
        const float hi = breaks[k + 1];
        // Within a piece the segment stays on one side of each face plane, so testing the midpoint
        // settles which faces count for the whole piece.
        const float mid = 0.5f * (lo + hi);
        float num = 0.0f;
        float den = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = p0[i] + mid * d[i];
            float bound;
            if (x < -h[i]) {
                bound = -h[i];
            } else if (x > h[i]) {
                bound = h[i];
            } else {
                // Between the two faces this axis adds nothing to the distance.
                continue;
            }
            num += (p0[i] - bound) * d[i];
            den += d[i] * d[i];
        }
        // Sets the derivative of the squared distance to zero and keeps the result inside the
        // piece. Along x from -3 to 5 against half size 1, with y and z at 0, the first piece is
        // 0..0.25 with num = -16 and den = 64, so s = 0.25, where the segment meets x = -1. When
        // den is zero the distance is constant over the piece and the midpoint serves.
        const float s = den > kTiny ? std::clamp(-num / den, lo, hi) : mid;
        float q[3];
        const float g = LocalPointBoxSq(p0, d, s, h, q);
        // The strict comparison keeps the earliest of equally close pieces.
        if (g < best) {
            best = g;
            bestS = s;
            bestQ[0] = q[0];
            bestQ[1] = q[1];
            bestQ[2] = q[2];
        }
    }
    onSegment = a + (b - a) * bestS;
    onBox = FromLocal(box, bestQ);
    return best;
}

// The normal points from the other shape towards the capsule. The distance is the gap between the
// surfaces and turns negative when they overlap, so moving the capsule along the normal increases
// it.
Separation PhysicsGeometry::CapsuleSeparation(const PhysicsShape& capsule, const PhysicsShape& other) {
    Separation out;
    if (other.kind == PhysicsShape::Kind::Capsule) {
        Vector3 c1, c2;
        const float d2 = ClosestSegmentSegment(capsule.a, capsule.b, other.a, other.b, c1, c2);
        const float dist = std::sqrt(d2);
        // Once the core segments meet, the difference of the closest points gives no usable
        // direction. The line between the centres takes over, and if those coincide too, any
        // direction across the other capsule.
        if (dist > 1e-6f) {
            out.normal = (c1 - c2) / dist;
        } else {
            const Vector3 between = capsule.center - other.center;
            const float m = between.magnitude();
            out.normal = m > 1e-6f ? between / m : AnyPerpendicular(other.b - other.a);
        }
        out.distance = dist - capsule.radius - other.radius;
        return out;
    }
    Vector3 onSeg, onBox;
    const float d2 = ClosestSegmentBox(capsule.a, capsule.b, other, onSeg, onBox);
    const float dist = std::sqrt(d2);
    if (dist > 1e-6f) {
        out.normal = (onSeg - onBox) / dist;
        out.distance = dist - capsule.radius;
        return out;
    }
    // The segment itself reaches into the box: push out through the nearest face.
    const V l = ToLocal(other, onSeg);
    int axis = 0;
    float depth = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Depth below the nearer face of this axis; the smallest one wins. For half sizes (1, 2,
        // 3) and the local point (0.5, 0, -2.75) the depths are 0.5, 2 and 0.25, so the push goes
        // along the negative third axis and, with radius 0.5, the distance is -0.75.
        const float di = Half(other, i) - std::fabs(l.v[i]);
        if (di < depth) {
            depth = di;
            axis = i;
        }
    }
    out.normal = other.axis[axis] * (l.v[axis] >= 0.0f ? 1.0f : -1.0f);
    // The point may lie a hair outside the box through rounding, which would make the depth
    // negative; the clamp stops that from shrinking the overlap.
    out.distance = -std::max(0.0f, depth) - capsule.radius;
    return out;
}

// Shapes that just touch count as overlapping in all three cases. The capsule tests compare
// squared distances and so need no square root.
bool PhysicsGeometry::Overlap(const PhysicsShape& a, const PhysicsShape& b) {
    using Kind = PhysicsShape::Kind;
    if (a.kind == Kind::Capsule && b.kind == Kind::Capsule) {
        Vector3 c1, c2;
        const float r = a.radius + b.radius;
        return ClosestSegmentSegment(a.a, a.b, b.a, b.b, c1, c2) <= r * r;
    }
    if (a.kind == Kind::Capsule || b.kind == Kind::Capsule) {
        const PhysicsShape& cap = a.kind == Kind::Capsule ? a : b;
        const PhysicsShape& box = a.kind == Kind::Capsule ? b : a;
        Vector3 p, q;
        return ClosestSegmentBox(cap.a, cap.b, box, p, q) <= cap.radius * cap.radius;
    }
    // Two oriented boxes: separating axis test over the 15 candidate axes.
    float R[3][3];
    float AbsR[3][3];
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            // When edges of the two boxes are parallel, their cross product is nearly zero and
            // that axis compares rounding noise with rounding noise. The small addition widens the
            // projected radii so that noise is not taken for a gap.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    }
    const Vector3 tw = b.center - a.center;
    const float t[3] = {Vector3::Dot(tw, a.axis[0]), Vector3::Dot(tw, a.axis[1]),
                        Vector3::Dot(tw, a.axis[2])};
    // The face axes of a, then of b, then the nine edge cross products; one axis with a gap proves
    // the boxes apart, so each loop can return at once.
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // Projects onto the cross product of a's axis i and b's axis j. That axis is not
            // normalised, which is harmless because ra, rb and tt all carry the same factor.
            const float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            const float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            const float tt = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tt) > ra + rb) return false;
        }
    }
    return true;
}

// The direction must have unit length: the sphere tests rely on it, and distance is a length only
// then. A ray that starts inside the shape does not hit it.
bool PhysicsGeometry::Raycast(const PhysicsShape& shape, const Vector3& origin, const Vector3& direction,
                              float maxDistance, float& distance, Vector3& normal) {
    if (shape.kind == PhysicsShape::Kind::Box) {
        const V o = ToLocal(shape, origin);
        const float dl[3] = {Vector3::Dot(direction, shape.axis[0]), Vector3::Dot(direction, shape.axis[1]),
                             Vector3::Dot(direction, shape.axis[2])};
        float tmin = -std::numeric_limits<float>::infinity();
        float tmax = std::numeric_limits<float>::infinity();
        int axis = -1;
        float sign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            const float h = Half(shape, i);
            // A ray parallel to this pair of faces either misses the box outright or is not
            // limited by them.
            if (std::fabs(dl[i]) <= kTiny) {
                if (o.v[i] < -h || o.v[i] > h) return false;
                continue;
            }
            float t1 = (-h - o.v[i]) / dl[i];
            float t2 = (h - o.v[i]) / dl[i];
            float s = -1.0f;  // entering through the -h face
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1.0f;
            }
            // The ray is inside the box from the last entry to the first exit, and the face
            // entered last supplies the normal. From x = -5 heading along +x at half size 1, it
            // enters at 4 and leaves at 6, with the normal facing -x.
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = s;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return false;  // inside, behind or too far
        distance = tmin;
        normal = shape.axis[axis] * sign;
        return true;
    }
    const float r = shape.radius;
    const Vector3 nearest = ClosestPointOnSegment(origin, shape.a, shape.b);
    if ((origin - nearest).sqrMagnitude() <= r * r) return false;  // starts inside
    float best = std::numeric_limits<float>::infinity();
    float t = 0.0f;
    // The capsule is the union of two end spheres and a cylinder, so from outside the earliest
    // entry into any of them is the hit. A sphere surface buried in the cylinder does no harm,
    // since the ray has entered another part sooner.
    if (RaySphere(origin, direction, shape.a, r, t)) best = std::min(best, t);
    if (RaySphere(origin, direction, shape.b, r, t)) best = std::min(best, t);
    const Vector3 ab = shape.b - shape.a;
    const float len = ab.magnitude();
    if (len > 1e-6f) {
        const Vector3 u = ab / len;
        const Vector3 m = origin - shape.a;
        // Removing the parts along the axis leaves a ray against a circle of radius r. A ray
        // parallel to the axis has no part left across it, so only the end spheres can decide.
        const Vector3 md = m - u * Vector3::Dot(m, u);
        const Vector3 dd = direction - u * Vector3::Dot(direction, u);
        const float qa = Vector3::Dot(dd, dd);
        const float qb = Vector3::Dot(md, dd);
        const float qc = Vector3::Dot(md, md) - r * r;
        if (qa > kTiny) {
            const float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                const float tc = (-qb - std::sqrt(disc)) / qa;
                if (tc >= 0.0f) {
                    // The quadratic describes an endless cylinder; hits beyond either end are
                    // discarded and left to the spheres.
                    const float s = Vector3::Dot(m + direction * tc, u);
                    if (s >= 0.0f && s <= len) best = std::min(best, tc);
                }
            }
        }
    }
    if (!(best <= maxDistance)) return false;
    distance = best;
    const Vector3 p = origin + direction * best;
    const Vector3 out = p - ClosestPointOnSegment(p, shape.a, shape.b);
    const float m = out.magnitude();
    normal = m > kTiny ? out / m : -direction;
    return true;
}

// Advances the capsule by repeated distance queries until the gap is down to skin. The fraction is
// the share of move covered, 0..1, and without a hit the result keeps its defaults.
SweepHit PhysicsGeometry::SweepCapsule(const PhysicsShape& capsule, const Vector3& move,
                                       const PhysicsShape& other, float skin, bool overlapMode) {
    SweepHit out;
    const float len = move.magnitude();
    const Separation start = CapsuleSeparation(capsule, other);
    // In overlap mode a capsule that already touches is a hit at once, whichever way it moves,
    // even for a move of no length. Otherwise only motion into the surface is blocked, so a
    // capsule that starts too close can still leave.
    if (overlapMode && start.distance <= 0.0f) {
        out.hit = true;
        out.fraction = 0.0f;
        out.normal = start.normal;
        return out;
    }
    if (len <= 1e-7f) return out;
    // Contact is accepted within 5 percent of the skin, 0.004 for a skin of 0.08. The floor takes
    // over for skins below 0.002, so that rounding does not keep the loop from finishing.
    const float tolerance = std::max(1e-4f, skin * 0.05f);
    const float approach = 1e-5f * len;  // slower than this into a surface counts as sliding along it
    float t = 0.0f;
    Separation s = start;
    for (int iteration = 0; iteration < 32; ++iteration) {
        const float f = s.distance - skin;
        const float rate = Vector3::Dot(move, s.normal);  // how fast the distance changes along the path
        if (f <= tolerance) {
            // A grazing approach is no block in a plain sweep, but in overlap mode reaching the
            // surface along the way is enough.
            if (rate < -approach || (overlapMode && t > 0.0f)) {
                out.hit = true;
                out.fraction = t;
                out.normal = s.normal;
            }
            return out;
        }
        if (rate >= -approach) return out;  // moving away or along: the convex distance never shrinks
        // The remaining gap divided by the closing speed. With a distance of 2.5, skin 0.5 and a
        // move of length 8 straight at a wall, f = 2 and rate = -8, so t = 0.25; the next query
        // finds f = 0 and reports a hit there.
        t += f / -rate;                     // the tangent never overshoots a convex function's root
        // The skin would be reached only past the end of the move.
        if (t > 1.0f) return out;
        s = CapsuleSeparation(capsule.Translated(move * t), other);
    }
    out.hit = true;  // not converged: stopping here is safe, it lies before the contact
    out.fraction = t;
    out.normal = s.normal;
    return out;
}

}  // namespace engine::detail
