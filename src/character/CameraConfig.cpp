/*
 * Blends two camera set-ups into this one field by field; each field is read before it is written,
 * so either source may be this record.
 */
#include "character/CameraConfig.h"

using namespace engine;

void CameraConfig::Lerp(const CameraConfig& a, const CameraConfig& b, float t) {
    PositionOffset = a.PositionOffset + (b.PositionOffset - a.PositionOffset) * t;
    LookAtOffset = a.LookAtOffset + (b.LookAtOffset - a.LookAtOffset) * t;
    cameraFOV = a.cameraFOV + (b.cameraFOV - a.cameraFOV) * t;
    CameraClamp = a.CameraClamp + (b.CameraClamp - a.CameraClamp) * t;
}
