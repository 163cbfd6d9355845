#pragma once

#include <array>

#include "engine/core/Behaviour.h"

/// Per-layer culling distances of the camera on the same object (0 means the far plane), and a
/// developer overlay that switches the camera's clear mode (only in builds with the developer tools).
class CameraCulling : public engine::Behaviour {
public:
    std::array<float, 32> distances{};

    /// Sets the distance of layer 1 and gives the whole table to the camera.
    void SetTransparentFXCullingDistance(float value);
    /// Draws the overlay each frame.
    void LateUpdate() override { OnGUI(); }
    /// Two buttons: "Disable Camera2" clears to a solid colour, "Enable Camera2" to depth only.
    void OnGUI();
};
