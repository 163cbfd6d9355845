#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class Curve;

/// A marker of an authored curve: its key time, its tangent handles and whether it is smoothed.
class CurvePoint : public engine::Behaviour {
public:
    /// Key time.
    float t = 0.0f;
    bool smoothTangents = true;
    /// Tangent handles, or null.
    engine::Transform* customIn = nullptr;
    engine::Transform* customOut = nullptr;
    float weight = 50.0f;

    /// The curve through the markers under `curvePointsParent`, in hierarchy order, offset by `offset`.
    static Curve CreateCurve(engine::Transform* curvePointsParent, const engine::Vector3& offset);
};
