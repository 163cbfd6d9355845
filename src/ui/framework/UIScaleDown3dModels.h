#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// Shrinks a 3D model on screens by device class when enabled, and on phones moves it by its anchor.
class UIScaleDown3dModels : public engine::Behaviour {
public:
    /// 0, 1 or 2: which of the three phone offsets applies.
    int anchorType = 0;

    void Awake() override;
    void OnEnable() override;

private:
    // The pose as authored: each enabling applies the device's change to it once.
    engine::Vector3 baseScale_ = engine::Vector3::one();
    engine::Vector3 basePosition_;
};
