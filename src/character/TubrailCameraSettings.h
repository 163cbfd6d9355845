/*
 * Holds data only: look-at and position y-offset curves for ascending and for descending, plus one
 * center camera configuration for going down and one for going up.
 */
#pragma once

#include "character/CameraConfig.h"
#include "engine/math/AnimationCurve.h"

/// The follow camera's stair set-ups of underground stations.
class TubrailCameraSettings {
public:
    engine::AnimationCurve AscendLookAtYoffsetAC;
    engine::AnimationCurve AscendPositionYoffsetAC;
    engine::AnimationCurve DescendLookAtYoffsetAC;
    engine::AnimationCurve DescendPositionYoffsetAC;
    CameraConfig TubrailDownCenterCameraConfig;
    CameraConfig TubrailUpCenterCameraConfig;
};
