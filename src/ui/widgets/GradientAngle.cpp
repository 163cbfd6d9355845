/*
 * Recolours a mesh by projecting its vertices onto a sloped line through the centre of the mesh's
 * bounds. ModifyMesh turns the angle into a slope and two end points, then blends the two colours
 * by each vertex's distance from the first end point. GetProjectivePoint serves the end points and
 * the vertices alike, all relative to that centre.
 */
#include "ui/widgets/GradientAngle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/collections/ListPool.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"
#include "ui/widgets/MeshColors.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<GradientAngle>("GradientAngle")
        .Field("startColor", &GradientAngle::startColor)
        .Field("endColor", &GradientAngle::endColor)
        .Field("angle", &GradientAngle::angle)
        .Field("offset", &GradientAngle::offset);
    return true;
}();
}  // namespace

// Intersects the line with its perpendicular through pOut; the equation is multiplied through by
// k, so the divisor k * k + 1 is never below 1. With k = 1, pLine (0, 0) and pOut (2, 0), the
// result is (1, 1).
Vector2 GradientAngle::GetProjectivePoint(const Vector2& pLine, float k, const Vector2& pOut) {
    if (k == 0.0f) return Vector2(pOut.x, pLine.y);
    const float x = (k * (pOut.y - pLine.y) + pOut.x + k * k * pLine.x) / (k * k + 1.0f);
    return Vector2(x, k * (x - pLine.x) + pLine.y);
}

void GradientAngle::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>* verts = Kro::ListPool<UIVertex>::Get();
    vh.GetUIVertexStream(*verts);
    // front() below needs a vertex, and the pooled list has to go back on this exit too.
    if (verts->empty()) {
        Kro::ListPool<UIVertex>::Release(verts);
        return;
    }
    float minX = verts->front().position.x, maxX = minX;
    float minY = verts->front().position.y, maxY = minY;
    for (const UIVertex& v : *verts) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float cx = (minX + maxX) * 0.5f;
    const float cy = (minY + maxY) * 0.5f;
    const float w = (maxX - minX) * 0.5f;
    const float h = (maxY - minY) * 0.5f;

    const int q = static_cast<int>(angle / 90.0f);  // truncated; remainders keep q's sign
    float r = angle - 90.0f * static_cast<float>(q);
    if (q % 2 == 1) r = 90.0f - r;
    const float k = std::tan(r * Mathf::Deg2Rad);
    const float a = q % 2 == 1 ? w : -w;
    const float b = q % 2 == 1 ? -w : w;
    const Vector2 origin(0.0f, 0.0f);
    const Vector2 p1 = GetProjectivePoint(origin, k, Vector2(b, h));
    const Vector2 p2 = GetProjectivePoint(origin, k, Vector2(a, -h));
    const float length = (p1 - p2).magnitude();
    // At 0 and 180 degrees k is 0 and p1 is (w, 0), so only this exchange tells them apart: the
    // blend starts at the right edge with startColor at 0 and with endColor at 180.
    const bool swap = q % 4 == 2 || q % 4 == 3;
    const Color32& from = swap ? endColor : startColor;
    const Color32& to = swap ? startColor : endColor;
    for (UIVertex& v : *verts) {
        float t = 0.0f;
        // A mesh without extent along the gradient takes the start colour.
        if (length > 0.0f) {
            const Vector2 p = GetProjectivePoint(origin, k, Vector2(v.position.x - cx, v.position.y - cy));
            // Keeping only the fraction makes the blend repeat: a share of 0.75 with offset 0.5
            // gives 1.25, so t = 0.25. The sign of offset makes no difference.
            const float d = (p - p1).magnitude() / length + std::abs(offset);
            t = Mathf::Clamp01(d - std::trunc(d));
        }
        v.color = MeshColors::Lerp(from, to, t);
        v.uv2 = Vector4();
        v.uv3 = Vector4();
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(*verts);
    Kro::ListPool<UIVertex>::Release(verts);
}

}  // namespace Kro::UI
