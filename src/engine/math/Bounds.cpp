#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: clip the ray's parameter range against each pair of faces.
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tEnter = Mathf::NegativeInfinity;
    float tExit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction()[axis];
        if (Mathf::Abs(d) < 1e-12f) {
            // Parallel to this slab: either always inside it or never.
            if (o < lo[axis] || o > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tEnter = Mathf::Max(tEnter, t0);
        tExit = Mathf::Min(tExit, t1);
        if (tEnter > tExit) {
            distance = 0.0f;
            return false;
        }
    }
    if (tExit < 0.0f) {
        distance = 0.0f;
        return false;
    }
    // Every axis parallel and inside (a zero direction): the origin itself is the hit.
    distance = tEnter == Mathf::NegativeInfinity ? 0.0f : tEnter;
    return true;
}

}  // namespace engine
