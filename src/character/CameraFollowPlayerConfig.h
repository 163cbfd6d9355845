#pragma once

#include "character/CameraConfig.h"

/// The follow camera's set-ups per mode.
class CameraFollowPlayerConfig {
public:
    CameraConfig BoundConfig;
    CameraConfig FlyingConfig;
    CameraConfig NormalConfig;
    CameraConfig OverdriveConfig;
    CameraConfig SpringConfig;
    CameraConfig TunnelCenterConfig;
    CameraConfig WallConfig;

    /// A new record of zeroed set-ups.
    static CameraFollowPlayerConfig GetNewCameraFollowPlayerConfig() { return {}; }
    /// Copies the normal, flying, spring, tunnel-centre and overdrive set-ups of `other`.
    void ApplyNewConfig(const CameraFollowPlayerConfig& other) {
        NormalConfig = other.NormalConfig;
        FlyingConfig = other.FlyingConfig;
        SpringConfig = other.SpringConfig;
        TunnelCenterConfig = other.TunnelCenterConfig;
        OverdriveConfig = other.OverdriveConfig;
    }
};
