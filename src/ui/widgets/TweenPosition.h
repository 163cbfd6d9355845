#pragma once

#include "engine/math/Vector3.h"
#include "ui/widgets/UITweener.h"

/// Tweens the rectangle's anchored 3D position (the local position of an object without one).
class TweenPosition : public UITweener {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    engine::Vector3 value() const;
    void SetValue(const engine::Vector3& v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    /// Moves the object to `pos` over `duration` (at once when duration <= 0).
    static TweenPosition* Begin(engine::GameObject* go, float duration, const engine::Vector3& pos);
};
