#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

/// Trails its parent's turning: the world rotation closes a share of the gap each frame.
class LagRotation : public engine::Behaviour {
public:
    float speed = 10.0f;
    bool ignoreTimeScale = false;
    engine::Transform* mTrans = nullptr;
    engine::Quaternion mRelative = engine::Quaternion::identity();
    engine::Quaternion mAbsolute = engine::Quaternion::identity();

    void Start() override;
    void Update() override;
    /// Snaps onto the goal.
    void OnRepositionEnd() { Interpolate(1000.0f); }

private:
    void Interpolate(float delta);
};
