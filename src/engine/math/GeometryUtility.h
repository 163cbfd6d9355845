#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

/// Frustum tests for culling.
class GeometryUtility {
public:
    /// The six planes of the frustum of a world-to-clip matrix (projection * view), normals pointing
    /// inwards, in the order left, right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    /// Whether the box is inside or crosses every plane (conservative: near corners may pass).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
