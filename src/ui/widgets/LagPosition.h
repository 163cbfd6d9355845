#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// Trails its parent's movement: each axis closes a share of the gap to where its parent puts it.
class LagPosition : public engine::Behaviour {
public:
    engine::Vector3 speed{10.0f, 10.0f, 10.0f};
    bool ignoreTimeScale = false;
    engine::Transform* mTrans = nullptr;
    /// The local position recorded at start.
    engine::Vector3 mRelative;
    /// The world position it stands at.
    engine::Vector3 mAbsolute;
    bool mStarted = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    /// Snaps onto the goal.
    void OnRepositionEnd() { Interpolate(1000.0f); }

private:
    void ResetPosition();
    void Interpolate(float delta);
};
