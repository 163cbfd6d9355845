#pragma once

#include "engine/math/Vector3.h"
#include "ui/widgets/UITweener.h"

/// Tweens the local scale.
class TweenScale : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::one();
    engine::Vector3 to = engine::Vector3::one();

    engine::Vector3 value() const;
    void SetValue(const engine::Vector3& v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    /// From the current scale to a uniform scale of `rate`.
    void SetStartToCurrentValue(float rate);
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    /// Scales the object to `scale` over `duration` (at once when duration <= 0).
    static TweenScale* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);
};
