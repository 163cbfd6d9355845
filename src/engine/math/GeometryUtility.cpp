#include "engine/math/GeometryUtility.h"

namespace engine {

namespace {
// Plane (a, b, c, d) with a x + b y + c z + d >= 0 inside, scaled to a unit normal.
Plane FromCoefficients(const Vector4& p) {
    Plane plane;
    const Vector3 n{p.x, p.y, p.z};
    const float length = n.magnitude();
    if (length == 0.0f) return plane;
    plane.normal = n / length;
    plane.distance = p.w / length;
    return plane;
}
}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToProjection) {
    // A clip-space point is inside when -w <= x, y, z <= w; each bound is a row combination.
    const Vector4 r0 = worldToProjection.GetRow(0);
    const Vector4 r1 = worldToProjection.GetRow(1);
    const Vector4 r2 = worldToProjection.GetRow(2);
    const Vector4 r3 = worldToProjection.GetRow(3);
    return {FromCoefficients(r3 + r0), FromCoefficients(r3 - r0), FromCoefficients(r3 + r1),
            FromCoefficients(r3 - r1), FromCoefficients(r3 + r2), FromCoefficients(r3 - r2)};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // Distance of the box corner furthest along the normal.
        const Vector3& e = bounds.extents;
        const float reach = Mathf::Abs(plane.normal.x) * e.x + Mathf::Abs(plane.normal.y) * e.y +
                            Mathf::Abs(plane.normal.z) * e.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
