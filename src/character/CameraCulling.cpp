#include "character/CameraCulling.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void CameraCulling::SetTransparentFXCullingDistance(float value) {
    distances[1] = value;
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetLayerCullDistances(distances);
}
