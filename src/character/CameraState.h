#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// A camera pose with its field of view.
struct CameraState {
    engine::Vector3 Position;
    engine::Quaternion Rotation = engine::Quaternion::identity();
    float FieldOfView = 60.0f;

    /// The camera's world pose and field of view; zero, identity and 60 without a camera.
    static CameraState FromCamera(const engine::Camera* camera);
    /// The transform's world pose with field of view 60; zero, identity and 60 without one.
    static CameraState FromTransform(const engine::Transform* transform);
    /// Sets the camera object's pose and the field of view (always 66 on an iPad).
    void ApplyToCamera(engine::Camera* camera);
    /// Sets the transform's world pose only.
    void ApplyToObject(engine::Transform* transform) const;
};
