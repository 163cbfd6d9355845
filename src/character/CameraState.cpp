/*
 * Copies a pose and field of view out of a camera or transform and back again; a null argument
 * yields the defaults or does nothing.
 */
#include "character/CameraState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

CameraState CameraState::FromCamera(const Camera* camera) {
    CameraState s;
    if (camera == nullptr) return s;
    s.Position = camera->transform()->position();
    s.Rotation = camera->transform()->rotation();
    s.FieldOfView = camera->fieldOfView();
    return s;
}

CameraState CameraState::FromTransform(const Transform* transform) {
    CameraState s;
    if (transform == nullptr) return s;
    s.Position = transform->position();
    s.Rotation = transform->rotation();
    return s;
}

void CameraState::ApplyToCamera(Camera* camera) {
    if (camera == nullptr) return;
    ApplyToObject(camera->transform());
    const UIScreenController* ui = UIScreenController::Instance();
    // The iPad value is written into the record itself, which is why this method is not const: a
    // state holding 60 holds 66 afterwards, for later readers too.
    if (ui != nullptr && ui->curDeviceType == UIScreenController::DeviceType::iPad) FieldOfView = 66.0f;
    camera->SetFieldOfView(FieldOfView);
}

void CameraState::ApplyToObject(Transform* transform) const {
    if (transform == nullptr) return;
    transform->SetPosition(Position);
    transform->SetRotation(Rotation);
}
