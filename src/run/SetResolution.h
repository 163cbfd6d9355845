#pragma once

#include "engine/core/Behaviour.h"

/// Fits the render resolution to the screen's aspect at creation.
class SetResolution : public engine::Behaviour {
public:
    /// The wanted render resolution.
    int width = 1280;
    int height = 720;

    /// Keeps the wanted size in the dimension the screen is wider in and fits the other to its aspect.
    void Awake() override;
};
