#pragma once

#include "engine/core/Behaviour.h"

/// Turns its object half a degree a frame about its own x axis.
class Rotator : public engine::Behaviour {
public:
    void Update() override;
};
