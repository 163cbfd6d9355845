#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

/// A 3D curve made of three scalar curves over one parameter t, laid out in scenes with CurvePoint
/// markers. Outside its keys it holds its end values.
class Curve {
public:
    engine::AnimationCurve curveX;
    engine::AnimationCurve curveY;
    engine::AnimationCurve curveZ;
    /// The largest and smallest key time added so far (both start at 0).
    float max = 0.0f;
    float min = 0.0f;

    Curve();

    /// Adds a key with flat tangents to each scalar curve.
    void AddKey(float t, const engine::Vector3& value);
    /// Adds a key with the given tangents to each scalar curve.
    void AddKey(float t, const engine::Vector3& value, const engine::Vector3& inTangent,
                const engine::Vector3& outTangent);
    /// Moves key `index` of each scalar curve.
    void MoveKey(int index, float t, const engine::Vector3& value);
    void MoveKey(int index, float t, const engine::Vector3& value, const engine::Vector3& inTangent,
                 const engine::Vector3& outTangent);
    /// The point at t.
    engine::Vector3 Evaluate(float t) const;
    /// Smooths key `index` of each scalar curve.
    void SmoothTangents(int index, float weight);

private:
    void Widen(float t);
};
