#pragma once

#include "engine/core/Behaviour.h"

/// A cloud sprite that always faces the camera; it turns only while a camera sees it.
class Cloud : public engine::Behaviour {
public:
    /// The main camera's transform, taken at creation.
    engine::Transform* cameraTransform = nullptr;

    void Awake() override;
    void Update() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
};
