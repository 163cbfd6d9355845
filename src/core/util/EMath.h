#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Arc and Bezier points.
class EMath {
public:
    /// A point on a throw arc: each coordinate moves from start to end with t clamped to 0..1, and y is
    /// raised by 4 * height * (t - t^2) from t itself (outside 0..1 the arc dips below the line).
    static engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end, float height,
                                    float t);
    /// The same arc in 2D.
    static engine::Vector2 Parabola(const engine::Vector2& start, const engine::Vector2& end, float height,
                                    float t);
    /// The quadratic Bezier point at t (not clamped).
    static engine::Vector3 Bezier_2(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, float t);
    /// The cubic Bezier point at t (not clamped).
    static engine::Vector3 Bezier_3(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, const engine::Vector3& p3, float t);
};
