#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/widgets/UITweener.h"

/// Tweens the local rotation between two sets of Euler angles (degrees).
class TweenRotation : public UITweener {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    /// Interpolate the two rotations spherically instead of the angles.
    bool quaternionLerp = false;

    engine::Quaternion value() const;
    void SetValue(const engine::Quaternion& q);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }
    void SetCurrentValueToStart() { SetValue(engine::Quaternion::Euler(from)); }
    void SetCurrentValueToEnd() { SetValue(engine::Quaternion::Euler(to)); }

    /// Turns the object to `rot` over `duration` (at once when duration <= 0).
    static TweenRotation* Begin(engine::GameObject* go, float duration, const engine::Quaternion& rot);
};
