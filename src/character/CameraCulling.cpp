/*
 * Writes one slot of the distance table and pushes the whole array to the camera, which is looked
 * up on each call rather than kept.
 */
#include "character/CameraCulling.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#if TUBRAIL_DEV_TOOLS
#include "core/dev/DevGui.h"
#endif

void CameraCulling::SetTransparentFXCullingDistance(float value) {
    // The value is stored before the camera is looked up, so it stays in the table even when the
    // object has no camera.
    distances[1] = value;
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetLayerCullDistances(distances);
}

void CameraCulling::OnGUI() {
#if TUBRAIL_DEV_TOOLS
    DevGui::Begin();
    auto* camera = GetComponent<engine::Camera>();
    if (DevGui::Button(engine::Rect(200.0f, 200.0f, 200.0f, 200.0f), "Disable Camera2") && camera != nullptr)
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    if (DevGui::Button(engine::Rect(200.0f, 400.0f, 200.0f, 200.0f), "Enable Camera2") && camera != nullptr)
        camera->SetClearFlags(engine::CameraClearFlags::Depth);
#endif
}
