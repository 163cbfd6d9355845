/*
 * Builds planes from a normalised normal and an offset, and intersects them with rays by comparing
 * the distance to the plane with the ray's speed along the normal.
 */
#include "engine/math/Plane.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // A ray from y = 5 straight down to y = 0 has along -1 and toPlane -5, so enter is 5.
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
