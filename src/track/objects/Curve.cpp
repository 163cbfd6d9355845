/*
 * Each operation on the 3D curve is passed on to three scalar curves, one per axis. Keys are added
 * to all three at the same time value, so one index names the same point in each; changing a
 * single axis curve directly would break that match.
 */
#include "track/objects/Curve.h"

#include <algorithm>

using namespace engine;

Curve::Curve() {
    // Both ends are clamped on all three axes, so no axis runs on past its last key.
    for (AnimationCurve* c : {&curveX, &curveY, &curveZ})
        c->preWrapMode = c->postWrapMode = WrapMode::ClampForever;
}

void Curve::Widen(float t) {
    // Since both limits start at 0, keys at 2 and 5 give a range of 0 to 5, not 2 to 5.
    max = std::max(max, t);
    min = std::min(min, t);
}

void Curve::AddKey(float t, const Vector3& value) {
    curveX.AddKey(t, value.x);
    curveY.AddKey(t, value.y);
    curveZ.AddKey(t, value.z);
    Widen(t);
}

void Curve::AddKey(float t, const Vector3& value, const Vector3& inTangent, const Vector3& outTangent) {
    curveX.AddKey(Keyframe(t, value.x, inTangent.x, outTangent.x));
    curveY.AddKey(Keyframe(t, value.y, inTangent.y, outTangent.y));
    curveZ.AddKey(Keyframe(t, value.z, inTangent.z, outTangent.z));
    Widen(t);
}

void Curve::MoveKey(int index, float t, const Vector3& value) {
    curveX.MoveKey(index, Keyframe(t, value.x));
    curveY.MoveKey(index, Keyframe(t, value.y));
    curveZ.MoveKey(index, Keyframe(t, value.z));
}

void Curve::MoveKey(int index, float t, const Vector3& value, const Vector3& inTangent,
                    const Vector3& outTangent) {
    curveX.MoveKey(index, Keyframe(t, value.x, inTangent.x, outTangent.x));
    curveY.MoveKey(index, Keyframe(t, value.y, inTangent.y, outTangent.y));
    curveZ.MoveKey(index, Keyframe(t, value.z, inTangent.z, outTangent.z));
}

Vector3 Curve::Evaluate(float t) const {
    return Vector3(curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t));
}

void Curve::SmoothTangents(int index, float weight) {
    curveX.SmoothTangents(index, weight);
    curveY.SmoothTangents(index, weight);
    curveZ.SmoothTangents(index, weight);
}
