/*
 * Computes points on curves from the arguments alone, with no shared state. The arcs add a
 * vertical lift to a straight line, and the Bezier curves blend neighbouring points repeatedly
 * until one is left.
 */
#include "core/util/EMath.h"

#include "engine/math/Mathf.h"

using engine::Vector2;
using engine::Vector3;

Vector3 EMath::Parabola(const Vector3& start, const Vector3& end, float height, float t) {
    const float c = engine::Mathf::Clamp01(t);
    Vector3 p = start + (end - start) * c;
    // With height 2 the lift is 1.5 at t = 0.25 and peaks at 2 at t = 0.5.
    p.y += 4.0f * height * (t - t * t);
    return p;
}

Vector2 EMath::Parabola(const Vector2& start, const Vector2& end, float height, float t) {
    const float c = engine::Mathf::Clamp01(t);
    Vector2 p = start + (end - start) * c;
    p.y += 4.0f * height * (t - t * t);
    return p;
}

Vector3 EMath::Bezier_2(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float u = 1.0f - t;
    const Vector3 a = p0 * u + p1 * t;
    const Vector3 b = p1 * u + p2 * t;
    return a * u + b * t;
}

Vector3 EMath::Bezier_3(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    const Vector3 a = p0 * u + p1 * t;
    const Vector3 b = p1 * u + p2 * t;
    const Vector3 c = p2 * u + p3 * t;
    // Three blends have become two; one more gives the point. At t = 0 the result is p0, at t = 1
    // it is p3.
    const Vector3 d = a * u + b * t;
    const Vector3 e = b * u + c * t;
    return d * u + e * t;
}
