/*
 * Builds a curve by walking a marker hierarchy depth first, adding one key per marker with
 * tangents taken from its handles. A running index ties each new key to its smoothing step.
 */
#include "track/objects/CurvePoint.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/objects/Curve.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<CurvePoint>("CurvePoint")
        .Field("t", &CurvePoint::t)
        .Field("smoothTangents", &CurvePoint::smoothTangents)
        .Field("customIn", &CurvePoint::customIn)
        .Field("customOut", &CurvePoint::customOut)
        .Field("weight", &CurvePoint::weight);
    return true;
}();

// The index is passed by reference so that numbering continues across nested levels; it matches a
// key's place only if key times rise along the walk.
void AddPoints(const Transform* parent, const Vector3& offset, Curve& curve, int& index) {
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        if (const CurvePoint* p = child->GetComponent<CurvePoint>()) {
            const Vector3 at = child->position();
            // The in handle is mirrored through the marker: on an unrotated, unscaled marker, a
            // handle at (0, 0, -1) with weight 50 gives the tangent (0, 0, 50).
            const Vector3 in = p->customIn != nullptr
                                   ? (child->TransformPoint(-p->customIn->localPosition()) - at) * p->weight
                                   : Vector3::zero();
            const Vector3 out = p->customOut != nullptr
                                    ? (child->TransformPoint(p->customOut->localPosition()) - at) * p->weight
                                    : Vector3::zero();
            curve.AddKey(p->t, offset + child->localPosition(), in, out);
            // Smoothing follows AddKey because the key must exist first.
            if (p->smoothTangents) curve.SmoothTangents(index, p->weight);
            ++index;
        }
        AddPoints(child, offset, curve, index);
    }
}

}  // namespace

Curve CurvePoint::CreateCurve(Transform* curvePointsParent, const Vector3& offset) {
    Curve curve;
    int index = 0;
    // A null parent gives a curve without keys.
    if (curvePointsParent != nullptr) AddPoints(curvePointsParent, offset, curve, index);
    return curve;
}
